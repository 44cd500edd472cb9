// The tasks of the world map, and the daily ones.
#pragma once

#include "game/data/player/global/MultiReward.h"
#include "game/data/tables/records/Growth.h"

namespace velmora {

struct TaskReward {
    int coin = 0, money = 0, tech = 0, exp = 0;
};

struct TaskInfo {
    static constexpr int kNone = -1;

    int id = kNone; // its row in the task table, which is also its kind
    TaskQuality quality = 0;
    int flag = 0; // 1 when the server has seen the goal reached
    TaskReward rewards;
    int p1 = 0, p2 = 0; // the kind's parameters

    // The count that the quality asks for; 0 for an id or quality that Task.xml lacks.
    int getMax() const;
    // Progress as the panel shows it, and whether the task can be handed in; both by the kind's rule.
    int getCur() const;
    bool finish() const;
    std::string getTaskDesc() const;
};

// Hours of the server's day: from `start` up to, but without, `end`.
bool isServerHourIn(int start, int end);

struct DailyTask {
    int type = 14;
    int progress = 0, target = 0;
    int showStart = 0, showEnd = 0;
    int claimStart = 0, claimEnd = 0;
    bool claimed = false;
    MultiReward reward;

    // A timed task is claimed by being there in its hours; any other, by reaching the target.
    bool isTimed() const { return type >= 11 && type <= 13; }
    bool canDisplay() const { return !isTimed() || isServerHourIn(showStart, showEnd); }
    bool canClaim() const { return isTimed() ? isServerHourIn(claimStart, claimEnd) : progress >= target; }
    bool expired() const;
    std::string getIconName() const;
    std::string getDesc() const;
};

} // namespace velmora
