// The commands of a tower run, from its start to its end, and the readers of stage progress that the player data share.
// While the tutorial runs, the start, the box, the guided fight, the boss fight and the finish are played without the
// server (TowerLesson.h).
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/dungeon/TowerInfo.h"

namespace velmora {

void dungeonStart(int stage, int helper);
void dungeonOpenBox(int x, int y, int type);
void dungeonFinish();
void dungeonFinishByMoney();
// Ends the run here: the server learns of it with the next start.
void dungeonGiveUp();
void dungeonFightMonsterByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                              const TilePositions& life);
void dungeonFightBossByPos(int x, int y, const TilePositions& atk, const TilePositions& def, const TilePositions& life);
// The gem and potion counts gathered on the tutorial's stage.
void dungeonFightMonsterByGuide(int x, int y, int atk, int def, int life);
void dungeonBuyLifeByPos(const TilePositions& atk, const TilePositions& def, const TilePositions& life);
void dungeonBuyLifeByGuide();
void dungeonUseChance(int type);
void dungeonGetHelperList();
void getDungeonReward(int stageId);

namespace net {

// "elite", "dungeonReward" and the special play counts, which the player data carry too.
void _readEliteList(const engine::Json& elite);
void _readDungeonReward(const engine::Json& stages);
void _readSpecialInfo(const engine::Json& times);

} // namespace net
} // namespace velmora
