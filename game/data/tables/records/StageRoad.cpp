/*
 * Looks up what stands on a tile of a road by its (x, y) pair.
 */
#include "game/data/tables/records/StageRoad.h"

#include "game/data/Lookup.h"

namespace velmora {
namespace {

constexpr auto kPosition = [](const auto& tile) { return std::pair(tile.x, tile.y); };

} // namespace

xmlTowerBlock* xmlStageRoad::getBlock(int x, int y) {
    return findBy(blocks, kPosition, std::pair(x, y));
}

const xmlTowerObj* xmlStageRoad::getObj(int x, int y, bool special) const {
    const xmlTowerObj* object = findBy(objects, kPosition, std::pair(x, y));
    // The object stays in the list; a special run just sees null, as on a tile without one.
    if (object && special && (object->type == TowerObjectType::Box || object->type == TowerObjectType::Chance))
        return nullptr;
    return object;
}

} // namespace velmora
