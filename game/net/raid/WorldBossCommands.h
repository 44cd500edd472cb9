// The world boss: one foe for all players at set hours, its rankings, and the wait between two attacks.
#pragma once

#include "engine/base/Json.h"

namespace velmora {

void getWorldBoss();
void fightWroldBoss();
// Attacks at once, for money.
void fightWorldBossAdv();
// Ends the wait before the next attack, for money.
void resetWBCDTime();

namespace net {

// The boss, the player's damage and the two rankings, from a reply's "data".
void _readWorldBossInfo(const engine::Json& data);
// The fight record of a world-boss fight.
void _readFightWorldBossRound(const engine::Json& data);

} // namespace net
} // namespace velmora
