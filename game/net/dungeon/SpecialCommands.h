// Special stages: tower runs of their own, with a daily number of plays.
#pragma once

#include "game/data/player/dungeon/TowerInfo.h"

namespace velmora {

void specialStart(int id);
void specialFightMonsterByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                              const TilePositions& life);
void specialFightBossByPos(int x, int y, const TilePositions& atk, const TilePositions& def, const TilePositions& life);
void specialBuyLife();
void specialGiveUp();
void specialFinish();

} // namespace velmora
