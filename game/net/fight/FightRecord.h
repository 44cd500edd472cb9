// The two wire forms of a fight that the server computed, read into the fight record of `FightProxy`.
// The side form serves boss, elite, arena, raid and world-boss fights; the monster form one monster in a tower.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/fight/BattleInfo.h"

namespace velmora::net {

using engine::Json;

// Clears the record and reads "win", "round", "heros" and "enemys"; the lives and looks are the caller's.
BattleInfo& readSideFight(const Json& fight, FightKind kind);
// Clears the record and reads "win" and the rounds and lives of "round". The kind stays.
BattleInfo& readMonsterFight(const Json& fight);

// The other side as that boss of the tables.
void setBossLooks(FightTarget& side, int bossId);
void setLooks(FightTarget& side, std::string avatarPic, std::string bigPic, std::string name);

} // namespace velmora::net
