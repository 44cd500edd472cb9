// Reads a stage's floor plan and foes into the tower's grid: what stands on each tile, before any picture is made.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"

#include "game/data/player/dungeon/TowerInfo.h"
#include "game/data/tables/records/StageRoad.h"
#include "game/data/tables/records/Stages.h"
#include "game/view/tower/TowerTile.h"

namespace velmora {

// The centre of a tile in the map's space: tiles are 56 units square, (0, 0) at the bottom left.
inline constexpr float kTileSize = 56;
inline Vec2 tileCentre(int x, int y) {
    return {kTileSize / 2 + kTileSize * x, kTileSize / 2 + kTileSize * y};
}

// Walls of kind 1 and 11 take a random look (1–2, 11–19), which is written back into the road, so that the stage
// looks the same on the next visit. A wall's look is its tile's `param`. In a special run boxes and chance tiles are
// left out; a chance tile is a raid boss or a shrine by the run's `StageEvent`, and otherwise floor.
struct TowerMapReading {
    TowerGrid grid;
    std::optional<TilePos> start;
};
TowerMapReading readTowerMap(xmlStageRoad& road, const xmlStageInfo& stage, bool special, StageEvent chance);

// The first tile of that kind, or door of that colour, from the bottom row up and the left column on.
TowerTileInfo* _findObj(TowerGrid& grid, TowerObjectType type);
TowerTileInfo* _findDoor(TowerGrid& grid, int colour);

// The tag of a monster's foot marker in the monsters' layer.
inline int footTag(const TowerTileInfo& tile) {
    return tile.y * 1000 + tile.x + 10000;
}

// Boss 23 wears the pictures of boss 3.
int bossPictureId(int bossId);

} // namespace velmora
