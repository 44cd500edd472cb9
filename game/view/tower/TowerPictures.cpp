// The tower map's pictures: the floor, the walls inside and around the map, and what stands on each tile.

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/World.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/records/Roles.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerRole.h"
#include "game/view/tower/TowerScene.h"

namespace velmora {
namespace {

constexpr float kFrameSeconds = 0.2f;
// Heights among the children of mNodeBase: the floor at -1, the walls above it, then items,
// monsters and figures together.
constexpr int kWallZ = 10, kItemZ = 30, kMonsterZ = 30, kFigureZ = 30;
// Heights inside a batch, which count only among that batch's children: a monster's picture at 20
// covers its foot marker at 0.
constexpr int kPlainWallZ = 19, kWallPictureZ = 20, kObjectZ = 20;
constexpr int kTapEffectZ = 1000, kTapFrames = 13;
// Half of 11 columns and of 17 rows of 56 units: 616 / 2 and 952 / 2.
constexpr Vec2 kMapCentre{308, 476};
constexpr Vec2 kFootOffset{0, -13};
constexpr int kExitFrames = 16, kBoxFrames = 12, kSmallFrames = 3;

// The frames first..last of an animation, whose pattern may take a fixed number before the frame's.
std::vector<std::string> frameNames(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, so 0 to 15 gives 16 names. An empty range gives none, and the
    // callers here take the first name without a check.
    for (int i = first; i <= last; ++i) names.push_back(formatText(pattern, i));
    return names;
}

std::vector<std::string> frameNames(std::string_view pattern, int lead, int first, int last) {
    std::vector<std::string> names;
    // The fixed number fills the pattern's first place: "m%04d-%d.png" with 7, 1 and 3 gives
    // m0007-1.png to m0007-3.png.
    for (int i = first; i <= last; ++i) names.push_back(formatText(pattern, lead, i));
    return names;
}

std::vector<std::string> bossFrames(int id) {
    std::vector<std::string> names;
    names.reserve(kSmallFrames);
    // Boss pictures are numbered from 0, unlike the monsters' frames, which start at 1.
    for (int i = 0; i < kSmallFrames; ++i) names.push_back(xmlBossInfo::getPic(id, i));
    return names;
}

Ref<Action> loop(const std::vector<std::string>& frames) {
    return act::repeatForever(act::animate(kFrameSeconds, frames));
}

} // namespace

// Builds the whole map from the current run and returns false when the run's map, road, stage or
// start is missing. The role and mNodeBase must exist before the call.
bool TowerScene::_readMap() {
    const TowerInfo& run = DungeonsProxy::shared().tower;
    if (run.node < 1 || run.node > 24) {
        log::warning("the tower run is on map {}, which does not exist", run.node);
        return false;
    }
    mArtSet = artSet(run.node);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    // The sheets are added before the first sprite, since walls, items and figures are all created
    // from frame names.
    for (const char* sheet : {"tower_item.plist", "bossani.plist", "monsterani.plist"}) frames.addSheet(sheet);
    frames.addSheet(formatText("tower_node%02d.plist", mArtSet));

    xmlStageRoad* road = StaticDungeon::shared().getStageRoad(run.road);
    mStage = DungeonsProxy::shared().getCurStageInfo();
    if (!road || !mStage) {
        log::warning("the tower run has no road {} or no stage {}", run.road, run.stageId);
        return false;
    }
    mRole->setDirection(road->dir2);

    Sprite* floor = mNodeBase->addChild(Sprite::create(formatText("tower_bg%02d.jpg", mArtSet)), -1);
    floor->setPosition(kMapCentre);
    VisibleRect::scale(floor);

    // These layers must exist before _randBlock and drawTile, which add their sprites to them.
    mWalls = mNodeBase->addChild(SpriteBatch::create(), kWallZ);
    mItems = mNodeBase->addChild(SpriteBatch::create(), kItemZ);
    mMonsters = mNodeBase->addChild(SpriteBatch::create(), kMonsterZ);

    // The margin walls and the map's walls draw from the same random source, so the order of this
    // call, the reading and the second call decides which looks each of them gets.
    _randBlock(true);
    TowerMapReading reading = readTowerMap(*road, *mStage, run.isSpecial, run.stageEvent);
    if (!reading.start) {
        log::warning("road {} has no start", run.road);
        return false;
    }
    // Stored before drawing, because drawTile writes each picture's node into the tile, and that
    // has to be the scene's own grid.
    mGrid = reading.grid;
    for (int y = kTowerRows - 1; y >= 0; --y)
        for (int x = kTowerColumns - 1; x >= 0; --x) drawTile(mGrid[y][x]);
    mRole->setPosition(tileCentre(reading.start->x, reading.start->y));
    mRole->setTile(reading.start->x, reading.start->y);
    log::info("_readMap:[{},{}]", reading.start->x, reading.start->y);
    _randBlock(false);
    return true;
}

void TowerScene::placeWall(Vec2 centre, int kind, int zOrder) {
    // The art set picks the style and the kind picks the picture: set 3 and kind 12 give
    // tom_03_12.png.
    auto wall = Sprite::createWithFrame(formatText("tom_%02d_%02d.png", mArtSet, kind));
    wall->setSmooth(false);
    wall->setPosition(centre);
    mWalls->addChild(wall, zOrder);
}

Node* TowerScene::animated(Node* layer, std::vector<std::string> names, Vec2 at, int zOrder) {
    // Needs at least one name, as the first frame is the picture the sprite starts with.
    auto sprite = Sprite::createWithFrame(names.front());
    sprite->setPosition(at);
    sprite->runAction(loop(names));
    return layer->addChild(sprite, zOrder);
}

// A figure and its additive copy, which glows slowly brighter and back.
Node* TowerScene::glowingPair(const std::vector<std::string>& frames, float fadeIn, float hold, float fadeOut) {
    // The parent node lets both copies be placed and scaled as one, which drawTile relies on.
    auto pair = Node::create();
    for (int copy = 0; copy < 2; ++copy) {
        auto sprite = Sprite::createWithFrame(frames.front());
        // Both copies start the same loop together, so the glow stays in step with the figure
        // beneath it.
        sprite->runAction(loop(frames));
        if (copy == 1) {
            sprite->setAdditive(true);
            // Equal to the end of the fade below, so the glow does not jump when the sequence
            // starts over. For a boss one round takes 1 + 0.5 + 1 = 2.5 seconds.
            sprite->setOpacity(100);
            sprite->runAction(act::repeatForever(act::sequence(
                act::fadeTo(fadeIn, 255), hold > 0 ? act::delay(hold) : nullptr, act::fadeTo(fadeOut, 100))));
        }
        pair->addChild(sprite);
    }
    // Added to mNodeBase directly and not to one of the batches; the position is left to the
    // caller.
    return mNodeBase->addChild(pair, kFigureZ);
}

// Creates the picture for one tile and keeps it in the tile's node. Floor and start tiles have no
// picture of their own, and a wall's sprite is not recorded.
void TowerScene::drawTile(TowerTileInfo& tile) {
    const Vec2 centre = tileCentre(tile.x, tile.y);
    const StageEvent chance = DungeonsProxy::shared().tower.stageEvent;
    Node* node = nullptr;
    switch (tile.type) {
    case TowerObjectType::Exit:
        node = animated(mItems, frameNames("tower_exit_%d.png", 0, kExitFrames - 1), centre, kItemZ);
        break;
    case TowerObjectType::Wall: placeWall(centre, tile.param, tile.param == 1 ? kPlainWallZ : kWallPictureZ); break;
    case TowerObjectType::Boss:
        // Only the picture is swapped for a boss that shares its look; the tile's param keeps the
        // real id.
        node = glowingPair(bossFrames(bossPictureId(tile.param)), 1, 0.5f, 1);
        node->setScale(1.2f);
        break;
    case TowerObjectType::Monster: {
        auto foot = Sprite::createWithFrame("jiaoxia.png");
        foot->setPosition(centre + kFootOffset);
        foot->runAction(
            act::repeatForever(act::sequence(act::tintTo(0.5f, {150, 150, 150}), act::tintTo(0.5f, {255, 255, 255}))));
        // The marker is a second sprite beside the one kept in tile.node, so it can be found only
        // by this tag: tile (3, 5) gives 5 * 1000 + 3 + 10000 = 15003.
        mMonsters->addChild(foot, 0, footTag(tile));
        node = animated(mMonsters, frameNames("m%04d-%d.png", tile.param, 1, kSmallFrames), centre, kObjectZ);
        break;
    }
    case TowerObjectType::Box:
        node = animated(mItems, frameNames("tower_box_%d-%d.png", tile.param, 0, kBoxFrames - 1), centre, kObjectZ);
        break;
    case TowerObjectType::Potion:
        node = animated(mItems, frameNames("tower_hp_%d-%d.png", tile.param, 0, kSmallFrames - 1), centre, kObjectZ);
        break;
    case TowerObjectType::Gem:
        // There are two gem pictures: param 0 uses the first, and any other value the second.
        node = animated(mItems, frameNames("tower_gem_%d-%d.png", tile.param == 0 ? 0 : 1, 0, kSmallFrames - 1), centre,
                        kObjectZ);
        break;
    case TowerObjectType::Key:
    case TowerObjectType::Door: {
        // Keys and doors are single still pictures that differ only in the pattern; param picks
        // the variant.
        const char* pattern = tile.type == TowerObjectType::Key ? "tower_key_%d.png" : "tower_door_%d.png";
        auto sprite = Sprite::createWithFrame(formatText(pattern, tile.param));
        sprite->setPosition(centre);
        node = mItems->addChild(sprite, kObjectZ);
        break;
    }
    case TowerObjectType::Chance:
        // readObject turns chance tiles into floor for events other than a raid or a shrine, so
        // the other branch is the shrine.
        if (chance == StageEvent::Raid) {
            // Added only when the tile occurs, and before the frames are used.
            SpriteFrameCache::shared().addSheet("raid.plist");
            node = glowingPair(frameNames("raid_%d_%d.png", 0, 1, kSmallFrames), 0.5f, 0, 0.5f);
        } else {
            SpriteFrameCache::shared().addSheet("caishen.plist");
            node = glowingPair(frameNames("caishen_%02d.png", 1, kSmallFrames), 0.5f, 0, 0.5f);
        }
        break;
    default: break;
    }
    // This places the glowing pairs, which come back without a position; for the other nodes it
    // repeats the centre they already have. The node is null where nothing was drawn.
    if (node && tile.type != TowerObjectType::Wall) {
        node->setPosition(centre);
        tile.node = node;
    }
}

// Walls beyond the map, into the screen's margin on the wider side: right or top for `side`, else left or bottom.
void TowerScene::_randBlock(bool side) {
    const int mx = static_cast<int>(std::lround(VisibleRect::msBlackPoint.x));
    const int my = static_cast<int>(std::lround(VisibleRect::msBlackPoint.y));
    World& world = World::shared();
    const auto wall = [&](Vec2 at) {
        // One wall in three is plain, with look 1 or 2; the others take one of the nine looks from
        // 11 to 19.
        const bool plain = world.randomBelow(3) == 1;
        const int kind = plain ? 1 + world.randomBelow(2) : 11 + world.randomBelow(9);
        placeWall(at, kind, plain ? kWallPictureZ : kPlainWallZ);
    };
    const float tile = kTileSize;
    // Only one direction is filled. Equal margins count as the second case and get walls at the
    // top and bottom.
    if (mx > my) {
        // Whole tiles in the margin plus one for the rest: 100 units give 1 + 1 = 2 columns, and a
        // margin below 56 still gets one.
        const int n = mx / 56 + 1;
        // From the centre of the top row to that of the bottom row, 17 walls in each column.
        for (float y = 924; y >= 28; y -= tile)
            for (int k = 0; k < n; ++k) wall({side ? 656 + tile * k : -16 - tile * k, y});
    } else {
        const int n = my / 56 + 1;
        // From the centre of the rightmost column to that of the leftmost, 11 walls in each row.
        for (float x = 588; x >= 28; x -= tile)
            for (int k = 0; k < n; ++k) wall({x, side ? 984 + tile * k : -24 - tile * k});
    }
}

void TowerScene::buildTapEffect() {
    SpriteFrameCache::shared().addSheet("toucheffect.plist");
    auto effect = Sprite::createWithFrame("dianji0001.png");
    // Hidden until the first tap; the action shows it and hides it again at its end.
    effect->setVisible(false);
    mTapEffect = addChild(effect, kTapEffectZ);
    // Built once and run again for each tap.
    mTapAction =
        act::sequence(act::show(), act::animate(0.05f, frameNames("dianji%04d.png", 1, kTapFrames)), act::hide());
}

// Under the finger: the point is kept in the map's space, and the effect is the screen's child.
void TowerScene::playTapEffect() {
    // A tap before buildTapEffect has run does nothing.
    if (!mTapEffect) return;
    // A quick second tap cuts off the running effect, so that it starts over from the first frame
    // at the new place.
    mTapEffect->stopAllActions();
    mTapEffect->setPosition(mTouchPoint + mNodeBase->getPosition());
    mTapEffect->runAction(mTapAction);
}

} // namespace velmora
