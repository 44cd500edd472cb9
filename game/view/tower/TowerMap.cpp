/*
 * Merges a road's blocks and objects with the stage's foes into one grid, tile by tile. The block
 * is read first and the object over it, so an object decides the final type and parameter of a
 * tile that has both. Conversations come last, because they look up tiles by their final type. The
 * lookups return pointers into the grid they were given, which stay valid only as long as that
 * grid does.
 */
#include "game/view/tower/TowerMap.h"

#include "engine/base/Log.h"
#include "engine/base/World.h"

namespace velmora {
namespace {

constexpr int kPlainWall = 1, kRuggedWall = 11;

// Draws the look of a wall whose kind leaves it open.
int wallLook(int kind) {
    if (kind == kPlainWall) return 1 + World::shared().randomBelow(2);
    if (kind == kRuggedWall) return 11 + World::shared().randomBelow(9);
    return kind;
}

void readBlock(TowerTileInfo& tile, xmlTowerBlock& block, std::optional<TilePos>& start) {
    switch (block.kind) {
    case xmlTowerBlock::kStart:
        tile.type = TowerObjectType::Start;
        // A later start block replaces an earlier one; given the scan order, the lowest and then
        // leftmost would win.
        start = TilePos{tile.x, tile.y};
        break;
    case xmlTowerBlock::kExit: tile.type = TowerObjectType::Exit; break;
    default:
        tile.type = TowerObjectType::Wall;
        tile.wall = true;
        block.kind = wallLook(block.kind);
        tile.param = block.kind;
    }
}

void readObject(TowerTileInfo& tile, const xmlTowerObj& object, const xmlStageInfo& stage, StageEvent chance) {
    tile.type = object.type;
    // A default that the cases below may replace; boxes, potions, gems, keys and doors keep the
    // object's own value.
    tile.param = object.value;
    switch (object.type) {
    case TowerObjectType::Boss:
        // The boss comes from the stage, so the value written in the road's object is not used.
        tile.param = stage.boss.id;
        tile.level = stage.boss.level;
        break;
    case TowerObjectType::Monster:
        // The value counts the stage's monsters from 1: 2 picks monsters[1], and 0 or a number
        // beyond the list picks none.
        if (object.value >= 1 && object.value <= static_cast<int>(stage.monsters.size())) {
            const StageFoe& foe = stage.monsters[object.value - 1];
            tile.param = foe.id;
            tile.level = foe.level;
        } else {
            // A foe that the stage does not list would be a fight with nobody.
            log::warning("stage {} has no monster {}, so its tile is floor", stage.id, object.value);
            tile.type = TowerObjectType::Floor;
            // Clears the object's value, which was stored above before the check.
            tile.param = 0;
        }
        break;
    case TowerObjectType::Chance:
        if (chance != StageEvent::Raid && chance != StageEvent::Shrine) {
            tile.type = TowerObjectType::Floor;
            // The block read before may have marked the tile as a wall, and floor must not keep
            // that mark.
            tile.wall = false;
        }
        break;
    default: break;
    }
}

void attachConversations(TowerGrid& grid, const std::vector<xmlTowerConversion>& lines) {
    // Each line goes to the first tile of its kind, so with several boxes only the first one
    // speaks. Of two lines for the same tile and the same moment, the later one stays.
    for (const xmlTowerConversion& line : lines) {
        TowerTileInfo* tile = nullptr;
        switch (line.kind) {
        case xmlTowerConversion::Kind::Boss: tile = _findObj(grid, TowerObjectType::Boss); break;
        case xmlTowerConversion::Kind::Start: tile = _findObj(grid, TowerObjectType::Start); break;
        case xmlTowerConversion::Kind::Exit: tile = _findObj(grid, TowerObjectType::Exit); break;
        case xmlTowerConversion::Kind::Box: tile = _findObj(grid, TowerObjectType::Box); break;
        }
        // The map need not hold such a tile: a special run, for example, leaves out its boxes.
        if (!tile) continue;
        (line.after ? tile->conversationAfter : tile->conversationBefore) = line.id;
    }
}

// Stops at the first match, so the row and column order decides between several. The result is
// null when nothing matches, which callers must check.
template <class Match>
TowerTileInfo* findTile(TowerGrid& grid, Match match) {
    for (auto& row : grid)
        for (TowerTileInfo& tile : row)
            if (match(tile)) return &tile;
    return nullptr;
}

} // namespace

TowerMapReading readTowerMap(xmlStageRoad& road, const xmlStageInfo& stage, bool special, StageEvent chance) {
    TowerMapReading reading;
    // From the top row down and from the right, so that the random looks of the walls come out as they always have.
    for (int y = kTowerRows - 1; y >= 0; --y) {
        for (int x = kTowerColumns - 1; x >= 0; --x) {
            TowerTileInfo& tile = reading.grid[y][x];
            // Resets the tile to its defaults, which stand when the road has neither a block nor
            // an object here.
            tile = {.x = x, .y = y};
            if (xmlTowerBlock* block = road.getBlock(x, y)) readBlock(tile, *block, reading.start);
            if (const xmlTowerObj* object = road.getObj(x, y, special)) readObject(tile, *object, stage, chance);
        }
    }
    attachConversations(reading.grid, stage.dlg);
    return reading;
}

TowerTileInfo* _findObj(TowerGrid& grid, TowerObjectType type) {
    return findTile(grid, [type](const TowerTileInfo& tile) { return tile.type == type; });
}

TowerTileInfo* _findDoor(TowerGrid& grid, int colour) {
    return findTile(grid, [colour](const TowerTileInfo& tile) {
        // A door's param is its colour, while other types use param for something else, so the
        // type has to be tested too.
        return tile.type == TowerObjectType::Door && tile.param == colour;
    });
}

int bossPictureId(int bossId) {
    constexpr int kSharedLook = 23, kOriginal = 3;
    return bossId == kSharedLook ? kOriginal : bossId;
}

} // namespace velmora
