// The last fight, from its reply until the next one's.
#pragma once

#include "game/core/Engine.h"
#include "game/data/player/fight/BattleInfo.h"

namespace velmora {

class FightProxy : public Singleton<FightProxy> {
public:
    int bossId = 0; // set by the screen before it asks for a boss fight; see `xmlBossInfo`
    BattleInfo battle;
};

} // namespace velmora
