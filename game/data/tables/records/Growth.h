// The rows by which a player grows: technology, training, proficiency, suits, VIP perks and tasks.
// A `level` is the player level that opens the feature.
#pragma once

#include <array>
#include <string>

#include "game/data/tables/NumberList.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

struct xmlTechInfo {
    int level = 0;
    std::array<NumberList, 3> costs; // attack, defence, life: points by current level, and so many levels
    NumberList value;                // the whole bonus, by level - 1
};

struct xmlTrainInfo {
    int level = 0;
    NumberList cost; // by training mode
};

struct xmlProficiencyInfo {
    int level = 0;
    int start = 0;    // percent added to the slot's level
    int up = 0;       // percent a level
    NumberList value; // the four numbers of the price formula
};

// Turns an orange piece into a piece of a suit.
struct O2GInfo {
    int src = 0, coin = 0;
    std::vector<ObjectCount> items;
    int evolveLevel = 0, enhanceLevel = 0; // of the result
};

// What one VIP level adds to the daily allowances; never negative.
struct xmlVipInfo {
    int pay = 0; // the total payment that reaches the level
    int pvptimes = 0;
    int intensify = 0; // percent on the enhance chance
    int buymoney = 0, buyenergy = 0, lottery = 0, dungeonbuylife = 0;
    int trainGold = 0, trainCrown = 0; // above 0 opens that training mode
    int elite = 0, clearouttimes = 0, buyclearouttimes = 0, identify = 0;
    int energy = 0, power = 0; // on the caps; the table has no column for them
};

// From 1 up; picks a task's frame, target and reward.
using TaskQuality = int;

struct xmlTaskQualityInfo {
    int expparam = 0, coinparam = 0, techparam = 0, diamondparam = 0;
};

struct xmlTaskInfo {
    int id = 0;
    std::string type;
    int level = 0;
    NumberList count; // the target, by quality - 1
};

struct TaskSettings {
    int refreshTime = 0;
    int refreshTimes = 0, finishTimes = 0; // a day: free refreshes, and finished tasks
    int refreshMoney = 0;
};

} // namespace velmora
