// The server's clock and what runs by it: tasks, events and the world boss. Also the last reward and the server's
// links.
#pragma once

#include <ctime>

#include "game/core/Engine.h"
#include "game/data/player/global/ActivityResult.h"
#include "game/data/player/global/Tasks.h"
#include "game/data/player/global/WorldBossInfo.h"
#include "game/data/player/shop/Offers.h"

namespace velmora {

enum class DailyTaskState { NoneOpen = 0, Open = 1, Claimable = 2 };

class GlobalProxy : public Singleton<GlobalProxy> {
public:
    // Dates are in the server's zone.
    std::tm getTM(std::int64_t time) const;
    std::tm getServerTM() const { return getTM(serverTime); }
    std::string getTimeStr(std::int64_t time) const;
    std::string getServerTimeStr() const { return getTimeStr(serverTime); }
    // "3 Days"; a `maxDays` of 0 is no limit.
    std::string getPassedTimeStr(std::int64_t time, int maxDays) const;
    // From `start` up to, but without, `end`. False when either is no date.
    bool isTimeInRange(const std::string& start, const std::string& end) const;

    bool hasActivity(int id) const;
    bool hasStage14(int stageId) const;
    bool hasStage15(int stageId) const;
    bool hasStage16(int stageId) const;

    DailyTaskState getUnClaimedDailyTaskCount() const;
    // At the player's level.
    TaskReward getTaskReward(TaskQuality quality) const;

    std::int64_t serverTime = 0; // `replyTime` and the seconds since
    std::int64_t replyTime = 0;  // the server's time in the last reply
    std::int64_t receivedAt = 0; // the local time at which that arrived
    int timeOffset = 0;          // the server's zone, in seconds east of UTC
    int curServer = -1;          // the server that the account last used

    std::vector<TaskInfo> tasks; // on offer
    TaskInfo curTask;
    int curRefreshTaskTimes = 0, curFinishTaskTimes = 0;                                // today
    float taskRefreshTime = 0;                                                          // seconds until new offers
    int taskRewardCoin = 0, taskRewardMoney = 0, taskRewardTech = 0, taskRewardExp = 0; // of the last task
    std::vector<DailyTask> dailyTasks;
    MultiReward reward; // the last one received

    std::vector<ActivityInfo> activityTimes;
    std::vector<int> stages14, stages15, stages16; // the stages that take part in the hourly events
    ActivityResult activityResult;
    bool eventNew = false; // new events have arrived that the player has not looked at

    std::string rateUrl, storeUrl, maintainUrl, updateUrl, facebookUrl, facebookPic;
    bool maintenance = false;
    bool offerwall = false;
    bool o2genable = false; // orange pieces can be turned into suit pieces

    WorldBossInfo boss;
    float bossLifePercent = 0;             // what remains, as the server sent it
    int wbHurtCount = 0, wbHurt = 0;       // the player's hits and damage
    std::int64_t wbNextFightTime = 0;      // local time
    std::vector<std::int64_t> wbOpenTimes; // server times
    int wbOpenTimeLen = 0;
    std::vector<WorldBossHistory> wbRank, wbRankOld;
    int wbCoin = 0;           // medals
    bool wbCoinKnown = false; // an answer has told them: only a few do, the temple's list first
    std::vector<PvpBuyItemInfo> wbShop;
    std::int64_t wbShopRefreshTime = 0; // local time
};

} // namespace velmora
