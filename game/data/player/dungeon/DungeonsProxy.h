// The player's progress through the stages and their modes: elite, mop-up, raids and special stages.
// A float named …Time is a countdown in seconds, lowered once a second.
#pragma once

#include <map>

#include "game/core/Engine.h"
#include "game/data/player/dungeon/TowerInfo.h"

namespace velmora {

class DungeonsProxy : public Singleton<DungeonsProxy> {
public:
    static std::string getStageName(int stageId);
    // A stage has one name in every mode.
    static std::string getStageName(TowerMode /*mode*/, int stageId) { return getStageName(stageId); }
    static std::string getNodeName(int node);
    std::string getCurNodeName() const { return getNodeName(tower.node); }
    std::string getCurStageName() const;
    // In a special run, the special stage's row.
    const xmlStageInfo* getCurStageInfo() const;
    const xmlNodeInfo& getCurNodeInfo() const;

    bool hasEliteStageFinish(int id) const;
    bool hasDungeonReward(int stageId) const;
    // The last stage of the current map; -1 when all maps are done.
    int getNextDungeonReward() const;
    // The rewards of finished maps that are still unclaimed.
    std::vector<int> getDungeonRewardList() const;
    int getNumSpecial(int id) const;

    int getEliteTimes() const;
    bool canEliteRefresh() const { return eliteResetCount < getEliteTimes(); }
    int getEliteCost() const;

    static bool isClearOutOpen();
    static int getNumClearOut();
    static int getBuyClearOutTimes();
    int getRetainBuyClearOutTimes() const;
    int getBuyClearOutTimesCost() const;

    // Good until the list next changes.
    const RaidBoss* getRaidBoss(int stageId) const;
    const RaidBoss* getRaidBossByNode(int node) const;
    RaidFighter* getRaidFighter(int stageId);
    // Two goblins may wait on one stage; the server's index tells them apart.
    RaidFighter* getRaidFighterByIndex(int index);
    void clearRaidBoss() { raidBosses.clear(); }
    void clearRaidFighter() { raidFighters.clear(); }
    void clearRaidHelper() { raidHelpers.clear(); }

    bool canSkipAnimation() const { return animStage == 1 || anim == 1; }
    bool isSkipAnimation() const { return canSkipAnimation() && getAnimEnabled(); }

    // Switches of the device, the same for every account.
    static bool getAnimEnabled();
    static void saveAnimEnabled(bool enabled);
    static bool isSkipCaption();
    static bool isEatHPTip();
    static void saveEatHPTip(bool shown);
    static bool isArrowTip();
    static void saveArrowTip(bool shown);

    void setCacheMapPoint(int x, int y);
    void getCacheMapPoint(int& x, int& y) const;
    void resetCacheMapPoint() { setCacheMapPoint(-1, -1); }

    TowerInfo tower;
    TowerCurAward curAward;
    std::vector<FriendInfo> helperList; // lowest level first

    int dungeonMax = 0;              // the newest playable stage
    int shownDungeonMax = 0;         // the same, as the world map last showed it
    std::vector<int> dungeonRewards; // claimed, by stage id
    std::map<int, int> specialTimes; // runs today, by special id
    int cacheMapX = -1, cacheMapY = -1;
    int lessonFights = 0; // guided fights that the tutorial has played

    int eliteMax = 0;
    std::vector<int> eliteList; // finished since the last refresh
    int eliteResetCount = 0;    // refreshes made today
    float eliteRefreshTime = 0;

    std::map<int, RaidBoss> raidBosses;    // by stage id
    std::vector<RaidFighter> raidFighters; // the dead first
    int goblinFightListCount = 0;          // their number, known before the list is
    std::vector<RaidHistory> raidHistory;  // most damage first
    std::vector<RaidHelper> raidHelpers;   // highest level first
    float goblinRefreshTime = 0;

    int clearoutTimes = 0;    // mop-ups left today
    int buyClearoutTimes = 0; // and those bought today
    float clearoutRefreshTime = 0;
    std::vector<AutoRunResult> autoRunResults;

    int animStage = 0, anim = 0; // 1 when quick battles are allowed: on this stage, and for good
    int freeAnimTimes = 0;
    float freeAnimTime = 0;
};

} // namespace velmora
