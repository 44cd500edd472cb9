#include "game/app/inspect/PlaySight.h"

#include <cmath>

#include "engine/http/HttpClient.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/inspect/Targets.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerPath.h"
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

// Whether a touch at that point of the world reaches something on the top screen that takes it.
bool takesTouchAt(const std::vector<Seen>& all, int topDepth, Vec2 point) {
    for (const Seen& seen : all) {
        if (!seen.isInView() || seen.depth < topDepth || !seen.shown.contains(point)) continue;
        const auto* button = dynamic_cast<const Button*>(seen.node);
        if (button && button->isEnabled() && button->isTouchEnabled()) return true;
        if (isRow(*seen.node)) return true;
    }
    return false;
}

// Whether that point lies on a tile of the open tower, with no dialog over it, that the hero can walk to now, or is
// walking to.
bool reachableTileAt(Vec2 point) {
    const Framework& framework = Framework::shared();
    auto* scene = dynamic_cast<TowerScene*>(framework.getCurState());
    if (!scene || !scene->role() || framework.getTopDialog() || !scene->inputOn()) return false;
    const Vec2 local = scene->mapBase()->convertToNodeSpace(point);
    const int x = static_cast<int>(std::floor(local.x / kTileSize)),
              y = static_cast<int>(std::floor(local.y / kTileSize));
    if (x < 0 || x >= kTowerColumns || y < 0 || y >= kTowerRows) return false;
    const TowerRole& hero = *scene->role();
    if (hero.isMoving()) return hero.getTarget() == &scene->grid()[y][x];
    return !gFindPath(scene->grid(), hero.getTile(), x, y).empty();
}

// A step has one way on: one that asks for an action (marked `touch`) moves on only by it, so it shows no Next, and
// one that shows Next only tells, so it leaves no opening. The words of what breaks that, or none.
std::string secondWayOn(const QNPlayerGuide& overlay) {
    const UserProxy& user = UserProxy::shared();
    const xmlStepInfo* info = StaticGlobal::shared().getStepInfo(user.lessonPart, user.lessonStep);
    if (!info || !overlay.getNext()) return {};
    const std::string step = fmt::format("step {} of lesson {}", user.lessonStep, user.lessonPart);
    if (info->touch) return step + " asks for an action, yet shows Next";
    if (!overlay.getHoles().empty()) return step + " shows Next, yet leaves an opening";
    return {};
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
    Json holes = Json::array(), picture, panel;
    const bool shown = overlay.isShown() && overlay.isVisible();
    if (shown) {
        for (const ColorLayer* hole : overlay.getHoles()) holes.append(layoutRect(hole->worldBox()));
        if (const Node* figure = overlay.getFigure(); figure && figure->isVisible())
            picture = layoutRect(figure->worldBox());
        if (const Node* words = overlay.getPanel()) panel = layoutRect(words->worldBox());
    }
    return {{"shown", shown}, {"holes", holes}, {"picture", picture}, {"panel", panel}};
}

Json openings(const Json&) {
    const QNPlayerGuide& overlay = QNPlayerGuide::shared();
    if (!overlay.isShown() || !overlay.isVisible()) return {};
    if (const std::string shortcut = secondWayOn(overlay); !shortcut.empty()) return {{"shortcut", shortcut}};
    if (overlay.getNext() || !HttpClient::shared().isIdle()) return {};
    const std::vector<Seen> all = survey();
    // A list that was dragged is judged where it comes to rest.
    const auto moving = [](const Seen& seen) {
        const auto* scroll = dynamic_cast<const ScrollView*>(seen.node);
        return scroll && !scroll->isSettled();
    };
    if (std::ranges::any_of(all, moving)) return {};
    const Node* top = topScreen();
    const int topDepth = top ? depthOf(*top) : 0;
    std::vector<std::string> holes;
    for (const ColorLayer* hole : overlay.getHoles()) {
        const Vec2 middle = hole->worldBox().center();
        if (takesTouchAt(all, topDepth, middle) || reachableTileAt(middle)) return {};
        const Vec2 at = middle - layoutOrigin();
        holes.push_back(fmt::format("({:.0f}, {:.0f})", at.x, at.y));
    }
    const UserProxy& user = UserProxy::shared();
    return {{"trap", fmt::format("step {} of lesson {} leaves open only [{}], where nothing on {} takes a touch",
                                 user.lessonStep, user.lessonPart, fmt::join(holes, ", "),
                                 top ? describe(*top) : "the screen")}};
}

} // namespace velmora::inspect
