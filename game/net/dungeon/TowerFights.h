// The fight replies of a tower run, normal or special: they write the fight record, the run's life and its loot.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/dungeon/TowerInfo.h"
#include "game/data/player/fight/BattleInfo.h"

namespace velmora::net {

using engine::Json;

// The tiles picked since the last fight or purchase of life, which the server counts in.
Json positionParams(const TilePositions& atk, const TilePositions& def, const TilePositions& life);
// The same, with the tile of the foe.
Json fightParams(int x, int y, const TilePositions& atk, const TilePositions& def, const TilePositions& life);

// Monster form.
void readTowerMonsterFight(const Json& data);
// Side form: the tower boss (kind 0) or the special stage's boss (kind 7).
void readTowerBossFight(const Json& data, FightKind kind);
// The guided fight of the first tower.
void readGuideMonsterFight(const Json& data);

} // namespace velmora::net
