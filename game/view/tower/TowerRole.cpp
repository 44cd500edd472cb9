/*
 * Builds the hero's pictures once, then turns a path into one chain of actions: a turn and a shift
 * for each tile, and a final call on arrival. That call moves the hero's tile coordinates to the
 * target and, if the target isn't done, starts what it holds. Fights and pick-ups go out as
 * messages for TowerScene, while boxes, events and the exit send their requests directly. The
 * position in the scene and the tile coordinates are separate state, and they agree only when no
 * walk is running.
 */
#include "game/view/tower/TowerRole.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/dungeon/RaidRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerScene.h"

namespace velmora {
namespace {

constexpr float kWalkFrameSeconds = 0.25f, kEnterFrameSeconds = 0.15f;
constexpr int kWalkFrames = 4, kEnterFrames = 13;
constexpr std::string_view kStepSound = "sound/snd_pve_move.mp3";

// Pairs the method that faces the hero with the shift that goes with it, so that the two cannot
// disagree.
struct Step {
    void (TowerRole::*turn)();
    Vec2 offset;
};

// From one tile to its neighbour.
Step stepBetween(TilePos from, TilePos to) {
    // Tiles must be neighbours along one axis. From (3, 2) to (4, 2) is a right turn and one tile
    // of shift. Down is what remains, so two equal tiles would also count as a step down.
    if (to.x > from.x) return {&TowerRole::_turnRight, {kTileSize, 0}};
    if (to.x < from.x) return {&TowerRole::_turnLeft, {-kTileSize, 0}};
    if (to.y > from.y) return {&TowerRole::_turnUp, {0, kTileSize}};
    return {&TowerRole::_turnDown, {0, -kTileSize}};
}

} // namespace

TowerRole::TowerRole(Sex sex) : mFemale(sex > Sex::Male) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet(mFemale ? "roleani_fe.plist" : "roleani.plist");
    frames.addSheet("role_enter.plist");

    Sprite* shadow = addChild(Sprite::create("role_mask.png"));
    shadow->setPosition({2, -18});
    shadow->runAction(
        act::repeatForever(act::sequence(act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 0.7f), act::delay(0.2f))));

    mBody = addChild(Sprite::createWithFrame(mFemale ? "fe_1_1.png" : "role_1_1.png"));
    // The index is the value of TowerRoleDirection, which setDirection uses to pick the walk; the
    // picture names count from 1, so facing 2 with frame 3 is role_3_3.png.
    for (int facing = 0; facing < 4; ++facing) {
        std::vector<std::string> names;
        for (int i = 1; i <= kWalkFrames; ++i)
            names.push_back(formatText(mFemale ? "fe_%d_%d.png" : "role_%d_%d.png", facing + 1, i));
        mWalks[facing] = act::repeatForever(act::animate(kWalkFrameSeconds, names));
    }
    // Has to match the starting value of mDirection, because setDirection does nothing when asked
    // for the facing it already has.
    mBody->runAction(mWalks[0]);

    mEnter = addChild(Sprite::createWithFrame("role_enter01.png"));
    mEnter->setVisible(false);
    std::vector<std::string> names;
    for (int i = 1; i <= kEnterFrames; ++i) names.push_back(formatText("role_enter%02d.png", i));
    mEnterAction = act::sequence(act::show(), act::animate(kEnterFrameSeconds, names), act::hide());

    // Nothing shows the marker: the arrow switch only hides it.
    mArrow = addChild(Sprite::create("arrow_1.png"));
    mArrow->setPosition({2, 50});
    mArrow->setVisible(false);
    mArrow->runAction(act::repeatForever(act::sequence(act::moveBy(0.4f, {0, 10}), act::moveBy(0.35f, {0, -10}))));
}

void TowerRole::setDirection(TowerRoleDirection direction) {
    // A downloaded road may name a facing that has no pictures.
    if (static_cast<unsigned>(direction) >= mWalks.size()) {
        log::warning("the hero has no facing {}", static_cast<int>(direction));
        return;
    }
    // On a straight stretch the walk cycle runs on; restarting it at each tile would throw it back
    // to its first frame.
    if (direction == mDirection) return;
    mDirection = direction;
    mBody->stopAllActions();
    mBody->runAction(mWalks[static_cast<int>(direction)]);
}

// The stored action is used again, so a run still in progress is stopped first.
void TowerRole::enter() {
    mEnter->stopAllActions();
    mEnter->runAction(mEnterAction);
}

// The sound plays for each tile, even when the facing stays the same. Only the latest id is kept,
// and that is the one stopped on arrival.
void TowerRole::turn(TowerRoleDirection direction) {
    setDirection(direction);
    mStepSound = Audio::shared().playEffect(kStepSound);
}

// Three tiles give seven actions: three turns, three shifts and the finish. The path must begin
// with a neighbour of the current tile, not with that tile itself. An empty path runs the finish
// alone.
void TowerRole::moveTo(const TilePath& path, TowerTileInfo* target, int choice) {
    if (mMoving) return;
    mTarget = target;
    mChoice = choice;
    std::vector<Ref<Action>> steps;
    TilePos from = getTile();
    for (const TilePos& tile : path) {
        const Step step = stepBetween(from, tile);
        steps.push_back(act::call({this, [this, turn = step.turn] { (this->*turn)(); }}));
        // The factor is read while the chain is built, so changing it during a walk affects only
        // the next one.
        steps.push_back(act::moveBy(kStepSeconds * gActionSpeed, step.offset));
        from = tile;
    }
    steps.push_back(act::call({this, &TowerRole::_moveToFinish}));
    mWalk = act::sequence(steps);
    mMoving = true;
    runAction(mWalk);
}

// Takes the facing as the direction of the last step, which holds once a walk has ended. Facing
// up, both the position and mTileY go down by one tile. Each further call goes back another tile
// along the same line.
void TowerRole::goback() {
    Vec2 position = getPosition();
    switch (mDirection) {
    case TowerRoleDirection::Up: position.y -= kTileSize, --mTileY; break;
    case TowerRoleDirection::Down: position.y += kTileSize, ++mTileY; break;
    case TowerRoleDirection::Left: position.x += kTileSize, ++mTileX; break;
    case TowerRoleDirection::Right: position.x -= kTileSize, --mTileX; break;
    }
    setPosition(position);
}

void TowerRole::setArrowState(bool shown) {
    mArrow->setVisible(false);
    DungeonsProxy::saveArrowTip(shown);
}

// The moving flag is cleared and the tile set before the target acts, because the handlers of its
// messages ask the hero where he stands. A target already done is simply floor.
void TowerRole::_moveToFinish() {
    Audio::shared().stopEffect(mStepSound);
    mMoving = false;
    mWalk = nullptr;
    if (!mTarget) return;
    setTile(mTarget->x, mTarget->y);
    if (!mTarget->done) _act(*mTarget);
}

void TowerRole::_act(TowerTileInfo& target) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    TowerInfo& run = dungeons.tower;
    switch (target.type) {
    case TowerObjectType::Boss:
    case TowerObjectType::Monster:
        // When the talk is shown, no fight message is posted from here.
        if (target.conversationBefore > 0 && TowerScene::showsConversation())
            Framework::shared().popup("DlgConversation", target.conversationBefore);
        else
            post("kVCTowerDialogFight");
        break;
    case TowerObjectType::Box: dungeonOpenBox(target.x, target.y, mChoice); break;
    case TowerObjectType::Potion: post("kVCTowerGetHP"); break;
    case TowerObjectType::Gem: post("kVCTowerGetGem"); break;
    case TowerObjectType::Key: post("kVCTowerGetKey"); break;
    case TowerObjectType::Chance:
        if (run.stageEvent == StageEvent::Raid) {
            // Called before the request, with the raid data that the tap on the tile filled in.
            DlgFight::readyAhead({.picture = raid::goblinBigPicture(run.raid.type)});
            goblinFightBoss(mChoice, run.raid.stageId);
        }
        if (run.stageEvent == StageEvent::Shrine) dungeonUseChance(mChoice);
        break;
    case TowerObjectType::Exit:
        // Marked done at once, so that the exit cannot be reached twice; a refusal undoes it (TowerPlay).
        target.done = true;
        if (run.isSpecial)
            specialFinish();
        else
            dungeonFinish();
        QNPlayerGuide::shared().exit();
        break;
    default: break;
    }
}

// Leaving the screen in mid-walk skips _moveToFinish, so the step sound is stopped here too.
void TowerRole::onCleanup() {
    Audio::shared().stopEffect(mStepSound);
}

} // namespace velmora
