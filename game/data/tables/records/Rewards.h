// The fixed rewards of the global tables.
#pragma once

#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

// A one-time gift: for the first purchase, or for the test phase.
struct FirstRecharge {
    int money = 0, coin = 0;
    int chip = 0; // lottery tickets
    std::vector<ObjectCount> items;
    EquipInfo equip; // of template 0 when there is none
};

struct xmlLessonAward {
    int part = 0, step = 0;
    int money = 0, coin = 0, wish = 0;
};

// By player level.
struct xmlLevelGift {
    int id = 0, money = 0, coin = 0;
};

// By the last stage of a map.
using xmlStageFinshReward = xmlLevelGift;

enum class LoginRewardType { Coin = 1, Money = 2, Equip = 3, Box = 4, SecondBox = 5 };

struct xmlLoginReward {
    int id = 0, day = 0, num = 0;
    LoginRewardType type = LoginRewardType::Coin;
};

} // namespace velmora
