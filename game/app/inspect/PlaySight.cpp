#include "game/app/inspect/PlaySight.h"

#include "engine/scene/ColorLayer.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerRole.h"
#include "game/view/tower/TowerScene.h"

namespace velmora::inspect {
namespace {

// A picture's name for a player: what it looks like, not what the tables call it.
const char* kindOf(const TowerTileInfo& tile) {
    switch (tile.type) {
    case TowerObjectType::Wall: return "wall";
    case TowerObjectType::Boss: return "boss";
    case TowerObjectType::Monster: return "monster";
    case TowerObjectType::Box: return "box";
    case TowerObjectType::Potion: return "potion";
    case TowerObjectType::Gem: return tile.param == 0 ? "attack-gem" : "defence-gem";
    case TowerObjectType::Key: return "key";
    case TowerObjectType::Door: return "door";
    case TowerObjectType::Chance:
        return DungeonsProxy::shared().tower.stageEvent == StageEvent::Raid ? "raid-boss" : "shrine";
    case TowerObjectType::Exit: return "exit";
    default: return nullptr;
    }
}

// Whether the tile's picture is still to be seen: walls always are, an object until it is taken or beaten.
bool isShown(const TowerTileInfo& tile) {
    if (tile.type == TowerObjectType::Wall) return true;
    return tile.node && tile.node->isVisible() && !tile.done;
}

} // namespace

Json floor(const Json&) {
    auto* scene = dynamic_cast<TowerScene*>(Framework::shared().getCurState());
    if (!scene || !scene->role()) return {{"error", "no tower is open"}};
    Json tiles = Json::array();
    for (const auto& row : scene->grid())
        for (const TowerTileInfo& tile : row) {
            const char* kind = kindOf(tile);
            if (!kind || !isShown(tile)) continue;
            const bool coloured = tile.type == TowerObjectType::Key || tile.type == TowerObjectType::Door;
            tiles.append(Json::array({tile.x, tile.y, kind, coloured ? tile.param : 0}));
        }
    const TilePos hero = scene->role()->getTile();
    return {{"hero", Json::array({hero.x, hero.y})},
            {"moving", scene->role()->isMoving()},
            {"input", scene->inputOn()},
            {"tiles", tiles}};
}

Json guide(const Json&) {
    const QNPlayerGuide& overlay = QNPlayerGuide::shared();
    Json holes = Json::array();
    const bool shown = overlay.isShown() && overlay.isVisible();
    if (shown)
        for (const ColorLayer* hole : overlay.getHoles()) {
            const Rect box = hole->worldBox();
            const Vec2 corner = box.origin() - layoutOrigin();
            holes.append(Json::array(
                {std::lround(corner.x), std::lround(corner.y), std::lround(box.width), std::lround(box.height)}));
        }
    return {{"shown", shown}, {"holes", holes}};
}

} // namespace velmora::inspect
