// A bundle of rewards.
#pragma once

#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

struct MultiReward {
    int coin = 0, money = 0, exp = 0;
    int energyFull = 0; // above 0 refills the energy; of a daily task, the energy given
    int freeDraw = 0;   // lottery tickets
    int pvpCoin = 0;    // for the honour shop
    int wbCoin = 0;     // world-boss medals
    std::vector<PropInfo> props;
    std::vector<EquipInfo> equips;

    void clear() { *this = {}; }
    // All of it in one line.
    std::string getRewardStr() const;
};

} // namespace velmora
