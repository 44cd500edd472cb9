// The game's settings and its small tables: growth, VIP perks, rewards, tasks, lessons, help and events.
#pragma once

#include "game/data/tables/StaticBase.h"
#include "game/data/tables/records/Activity.h"
#include "game/data/tables/records/GlobalSettings.h"
#include "game/data/tables/records/Growth.h"
#include "game/data/tables/records/Lessons.h"
#include "game/data/tables/records/Rewards.h"

namespace velmora {

class StaticGlobal : public Singleton<StaticGlobal>, public StaticBase, public GlobalSettings {
public:
    void parse(bool shipped) override;

    // A file that opens replaces all broadcasts or events of its kind. Broadcasts are never shipped.
    void parseBroadcastForAll(bool shipped);
    void parseBroadcast(bool shipped);
    void parseEventForAll(bool shipped);
    void parseEvent(bool shipped);

    // This server's events hide those for all servers that have the same id.
    const xmlActivity* getActivity(int id) const;
    std::vector<xmlActivity> getAllActivity() const;

    const xmlPartInfo* getPartInfo(int part) const;
    const xmlStepInfo* getStepInfo(int part, int step) const;
    bool hasStep(int part, int step) const { return getStepInfo(part, step) != nullptr; }
    const xmlLessonAward* getLessonAward(int part, int step) const;
    // Empty for an unknown id.
    const xmlHelpInfo& getHelpInfo(HelpID id) { return helps[id]; }
    // All zeros for level 0.
    xmlVipInfo getVipInfo(int vipLevel) const;

    int friendListMax = 0; // starts as `init.friendmax`; then the server's
    // The server has told its own cap, which no table read after it replaces.
    void setServerFriendListMax(int max) {
        friendListMax = max;
        mServerFriendListMax = true;
    }
    LimitUpgrade buyfriendmax, buyequipagemax;

    xmlTechInfo tech;
    xmlTrainInfo train;
    xmlProficiencyInfo proficiency;
    std::map<int, O2GInfo> orangeToGreen; // by `src`
    std::vector<xmlVipInfo> vips;         // by VIP level - 1

    FirstRecharge firstRecharge;
    std::map<int, FirstRecharge> betaRewards;
    std::map<int, xmlLessonAward> lessonAwards;
    std::map<int, xmlLevelGift> levelGifts;
    std::map<int, xmlStageFinshReward> dungeonRewards;
    std::map<int, xmlLoginReward> loginRewards;
    std::map<int, int> creditDayCoins; // by place in the day's honour ranking

    TaskSettings task;
    std::map<TaskQuality, xmlTaskQualityInfo> taskQualities;
    std::map<int, xmlTaskInfo> tasks;

    std::map<int, xmlPartInfo> lessons;
    std::map<HelpID, xmlHelpInfo> helps;
    std::map<int, xmlActivity> events, eventsForAll;

private:
    bool mServerFriendListMax = false;

    void _parseGlobal(bool shipped);
    void _parseTech(bool shipped);
    void _parseTrain(bool shipped);
    void _parseProficiency(bool shipped);
    void _parseVip(bool shipped);
    void _parseLesson(bool shipped);
    void _parseLoginReward(bool shipped);
    void _parseTask(bool shipped);
    void _parseHelp(bool shipped);
    void _parseClient(bool shipped);
};

} // namespace velmora
