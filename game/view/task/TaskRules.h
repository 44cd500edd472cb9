// What the task screens decide without a scene: the parts of a reward line, the message after a paid task, and the
// order and scrolling of the daily goals.
#pragma once

#include <string>
#include <vector>

#include "game/data/player/global/Tasks.h"

namespace velmora {

namespace tasks {

// One piece of a reward line: a picture, or a label of text.
struct LinePart {
    std::string picture, text;
    float gapAfter = 0; // to the next piece
};

// Experience, coins, skill points and gems, in that order, each only when it is there.
std::vector<LinePart> rewardLine(const TaskReward& reward);
// "Reward: Coins 1,200, EXP 50"; empty when the reward is empty.
std::string rewardMessage(const TaskReward& reward);

// The goals as the daily list stacks them from the bottom: the finished and expired, the open, then the claimable.
std::vector<DailyTask> dailyOrder(const std::vector<DailyTask>& goals);

// The list's content height for that many rows.
float dailyContentHeight(int rows);
// Where a rebuilt list scrolls: to its top, unless the player had scrolled into it.
float dailyOffset(float viewHeight, float contentHeight, float remembered);

} // namespace tasks
} // namespace velmora
