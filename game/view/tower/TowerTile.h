// The tower's grid: 11 columns by 17 rows of tiles, row 0 at the bottom, and what stands on each tile.
#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Value.h"
#include "game/data/tables/records/StageRoad.h"

namespace velmora {

inline constexpr int kTowerColumns = 11, kTowerRows = 17;

struct TilePos {
    int x = 0, y = 0;

    bool operator==(const TilePos&) const = default;
};

using TilePath = std::vector<TilePos>;

struct TowerTileInfo {
    int x = 0, y = 0;
    bool wall = false;
    bool done = false; // the object is used up, and no longer blocks the way
    TowerObjectType type = TowerObjectType::Floor;
    int param = 0;
    int level = 0;
    int conversationBefore = 0, conversationAfter = 0;
    engine::Node* node = nullptr; // shows the object; a child of one of the map's layers

    // What the hero can walk through.
    bool isPassable() const {
        return type == TowerObjectType::Floor || type == TowerObjectType::Start ||
               (type != TowerObjectType::Wall && done);
    }
};

// The parameter of a tile's dialog (a foe's card, an item's card, a box, a shrine): a copy of the touched tile, and
// whether the hero can walk there, which enables the card's use or fight button.
struct TowerTileParam {
    TowerTileInfo tile;
    bool reachable = false;
};

// The parameter of a tile's dialog, or null when it was opened with another.
inline const TowerTileParam* towerTileParam(const engine::Value& data) {
    return data.holds<TowerTileParam>() ? data.get<TowerTileParam>() : nullptr;
}

// grid[y][x]
using TowerGrid = std::array<std::array<TowerTileInfo, kTowerColumns>, kTowerRows>;

} // namespace velmora
