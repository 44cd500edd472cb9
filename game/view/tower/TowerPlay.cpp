// The play of a tower run: a touch on a tile, the walk there, the tower events and the replies of the run's requests.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Dialog.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticRole.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/NetController.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/battle/DlgFightMonster.h"
#include "game/view/battle/DlgMonsterInfo.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerPath.h"
#include "game/view/tower/TowerRole.h"
#include "game/view/tower/TowerScene.h"

namespace velmora {
namespace {

// Both bounds are inclusive: at lesson step 20 a monster fight still goes out as the guided
// request, at step 21 it no longer does.
constexpr int kGuidedFightSteps = 20, kGuidedLifeSteps = 16;
// The hop and the flight each last kJumpSeconds, so a picked-up picture is gone after 0.8 seconds.
constexpr float kJumpSeconds = 0.4f, kJumpHeight = 70, kFlownScale = 0.3f;
// An offset from the tile, whereas the three places below are end points in the coordinates of the
// picture's parent.
constexpr Vec2 kJump{-80, -50};
constexpr Vec2 kPotionAway{80, -210}, kAttackGemAway{80, -150}, kDefenceGemAway{80, -180};

// The requests whose refusal sends the hero back off the tile he asked for: it stays to be tried again.
constexpr std::string_view kStepBackOnRefusal[] = {"DungeonFightMonsterByPos",
                                                   "DungeonFightMonsterByGuide",
                                                   "SpecialFightMonsterByPos",
                                                   "DungeonFightBossByPos",
                                                   "SpecialFightBossByPos",
                                                   "DungeonOpenBox",
                                                   "DungeonUseChance",
                                                   "DungeonFinish",
                                                   "SpecialFinish"};

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}

TowerInfo& run() {
    return DungeonsProxy::shared().tower;
}

UserProxy& users() {
    return UserProxy::shared();
}

// True only inside the first tower lesson and up to the given step; the fight and the purchase of
// life each bring their own last step.
bool guided(int lastStep) {
    const UserProxy& user = users();
    return user.lessonPart == LessonId::kFirstTower && user.lessonStep <= lastStep;
}

// Looked up by the number of purchases already made in this run, so the price has to be asked for
// again after each one rather than kept.
int lifePrice() {
    return StaticShop::shared().buydungeonlife.money.orLast(run().buyLifeTimes);
}

} // namespace

// Each name listed here has its branch in _onNotification. A new message needs both: without the
// entry here the branch is not reached.
void TowerScene::observeRun() {
    observe(this,
            {"kVCTowerDialogFight",
             "DungeonOpenBox",
             "kVCTowerConversationFinish",
             "kVCTowerFightSuccess",
             "kVCTowerFightFailed",
             "DungeonFightMonsterByPos",
             "DungeonFightMonsterByGuide",
             "SpecialFightMonsterByPos",
             "DungeonFightBossByPos",
             "SpecialFightBossByPos",
             "DungeonFinish",
             "SpecialFinish",
             "BuyLife",
             "SpecialBuyLife",
             "BuyMoney",
             "DungeonBuyLifeByPos",
             "DungeonBuyLifeByGuide",
             "GoblinFightBoss",
             "BuySpeedUp",
             "VRefreshFreeAnim",
             "kVCTowerMoveTo",
             "kVCTowerGetGem",
             "kVCTowerGetKey",
             "kVCTowerGetHP",
             "DungeonUseChance",
             "kVCTowerFightRefreshLife",
             "NetError"},
            &TowerScene::_onNotification);
}

// Takes one touch at a time and fixes the tile at the press, so sliding the finger before release
// does not change the choice. A refused press leaves mTouched as it was.
bool TowerScene::onTouchBegan(const Touch& touch) {
    if (mTouchBusy) return false;
    if (!mInputOn) {
        log::info("Can't Touch");
        return false;
    }
    // mTouched must not change during a walk: the messages sent on arrival carry no tile, and
    // their handlers work on mTouched.
    if (mRole->isMoving()) return false;
    mTouchBusy = true;
    // Measured from the map's own origin, so that dividing by the tile size gives a column and a
    // row wherever the map node stands.
    mTouchPoint = convertToNodeSpace(touch.location) - mNodeBase->getPosition();
    // Rounded down before the cast, which by itself cuts towards zero: a touch 0.2 of a tile left
    // of the map would become column 0, but floor gives -1 and the range test below turns it away.
    const int x = static_cast<int>(std::floor(mTouchPoint.x / kTileSize));
    const int y = static_cast<int>(std::floor(mTouchPoint.y / kTileSize));
    // The grid is indexed row first. A touch outside it leaves null, which onTouchEnded answers
    // with the obstacle message.
    mTouched = x >= 0 && x < kTowerColumns && y >= 0 && y < kTowerRows ? &mGrid[y][x] : nullptr;
    return true;
}

// Without this reset a cancelled touch would leave the flag set, and onTouchBegan would refuse
// every later one.
void TowerScene::onTouchCancelled(const Touch&) {
    mTouchBusy = false;
}

// Input and walking are tested again because either may have changed between the press and the
// release.
void TowerScene::onTouchEnded(const Touch&) {
    mTouchBusy = false;
    if (!mInputOn) return log::info("Ended:Can't Touch");
    if (mRole->isMoving()) return log::info("Ended:Moving");
    if (!mTouched) {
        playTapEffect();
        return showToast(tr("PathObstacle"));
    }
    mPath.clear();
    _touchTile(*mTouched);
}

// Leaves the route in mPath as well as telling whether there is one. walkTo takes whatever mPath
// holds, so this has to run for the same tile first.
bool TowerScene::computePath(const TowerTileInfo& tile) {
    mPath = gFindPath(mGrid, mRole->getTile(), tile.x, tile.y);
    return !mPath.empty();
}

// The choice travels with the hero, who hands it to the box or event request when he arrives.
void TowerScene::walkTo(TowerTileInfo& tile, int choice) {
    mRole->moveTo(mPath, &tile, choice);
}

// Decides what a tap means. A tile that still holds something mostly opens a card or sends the
// hero to collect it; a finished tile, the exit and plain floor fall through to the walk at the
// end.
void TowerScene::_touchTile(TowerTileInfo& tile) {
    Framework& frame = Framework::shared();
    const auto card = [&](const char* dialog, bool reachable) { frame.popup(dialog, TowerTileParam{tile, reachable}); };
    if (!tile.done) {
        switch (tile.type) {
        case TowerObjectType::Boss:
        case TowerObjectType::Monster:
            // The card also serves the elite stages, which leave their own kind behind.
            DlgMonsterInfo::msBossType = DlgMonsterInfo::kTowerCard;
            return card("DlgMonsterInfo", computePath(tile));
        case TowerObjectType::Gem:
        case TowerObjectType::Key:
            // The walk starts from the message handler, which reads mTouched and the mPath just
            // filled. Choice 0 stands for no choice made in a dialog.
            if (computePath(tile)) return post("kVCTowerMoveTo", 0);
            return card("DlgDungeonItem", false);
        case TowerObjectType::Potion: {
            if (!computePath(tile)) return card("DlgDungeonItem", false);
            // Asks first when part of the potion would be lost: with 900 life of 1000 and a potion
            // of 200, 1100 exceeds 1000, and _getHP would stop at 1000. An exact fill does not
            // ask.
            const bool overfills = run().life + (mStage ? mStage->hp : 0) > users().user.life;
            if (DungeonsProxy::isEatHPTip() && overfills && !users().inLesson()) return card("DlgDungeonHP", true);
            return post("kVCTowerMoveTo", 0);
        }
        case TowerObjectType::Box:
            if (computePath(tile)) return card("OpenDialog", true);
            return card("DlgDungeonItem", false);
        // A door is not walked to while it is shut, so no path is sought. Picking up the key with
        // the same param clears it.
        case TowerObjectType::Door: return card("DlgDungeonItem", false);
        case TowerObjectType::Chance:
            if (run().stageEvent == StageEvent::Raid) {
                const RaidBoss* boss = dungeons().getRaidBoss(run().stageId);
                // With no boss on record for this stage there is nothing to fight, so the event
                // tile is cleared and becomes ordinary floor.
                if (!boss) {
                    showToast(tr("NCError20000029"));
                    return clearTile(tile);
                }
                // The opponent is rebuilt at each tap with full life and no hits. The hero reads
                // its type and stageId from here when he reaches the tile, so it must be filled
                // before the walk.
                RaidFighter& raid = run().raid;
                const int level = mStage ? mStage->boss.level : 0;
                const int factor = StaticDungeon::shared().goblinFactors[boss->type].life;
                raid = {.type = boss->type, .stageId = boss->stageId, .level = level, .hurtCount = 0};
                // The life of the level times the factor of the boss type: 5000 with a factor of 3
                // gives 15000, for both the current and the full value.
                raid.life = raid.lifeCur = StaticRole::shared().getBossLevelInfo(level).life * factor;
                // These static fields are set before the popup, so they already describe this tile
                // when the dialog is created.
                RaidBossInfoDialog::msRaidBossPos = RaidBossInfoDialog::kTowerMode;
                RaidBossInfoDialog::msCanReach = computePath(tile);
                return frame.popup("RaidBossInfoDialog", TowerTileParam{tile, RaidBossInfoDialog::msCanReach});
            }
            if (run().stageEvent == StageEvent::Shrine) return card("GodDialog", computePath(tile));
            return;
        // Start, exit and plain floor have no card. The exit does its work only on arrival, in
        // TowerRole.
        default: break;
        }
    }
    playTapEffect();
    if (computePath(tile))
        walkTo(tile, 0);
    else
        showToast(tr("PathObstacle"));
}

// Once done, a tile is treated as floor by _touchTile and sets off nothing on arrival. The picture
// is hidden, not removed, so tile.node stays usable; a tile without a picture is accepted.
void TowerScene::clearTile(TowerTileInfo& tile) {
    tile.done = true;
    if (tile.node) tile.node->setVisible(false);
}

// Sends the fight for the touched tile; the dialog opens only when the reply comes back. Whatever
// is not a monster is fought as a boss, so callers must post the message only for those two types.
void TowerScene::_fight() {
    if (!mTouched) return;
    const TowerTileInfo& tile = *mTouched;
    TowerInfo& tower = run();
    if (tile.type == TowerObjectType::Monster) {
        DlgFightMonster::readyAhead(tile.param);
        // The lesson is tested before the special run. Its request carries the summed gains, while
        // the other two carry the tiles where the gains were picked up.
        if (guided(kGuidedFightSteps))
            dungeonFightMonsterByGuide(tile.x, tile.y, tower.atkGained, tower.defGained, tower.lifeGained);
        else if (tower.isSpecial)
            specialFightMonsterByPos(tile.x, tile.y, tower.atkPositions, tower.defPositions, tower.lifePositions);
        else
            dungeonFightMonsterByPos(tile.x, tile.y, tower.atkPositions, tower.defPositions, tower.lifePositions);
        return;
    }
    // Set before the request leaves, so that it is in place when the reply opens the fight dialog.
    FightProxy::shared().bossId = tile.param;
    DlgFight::readyAhead(DlgFight::boss(tower.isSpecial ? FightKind::SpecialBoss : FightKind::TowerBoss, tile.param));
    if (tower.isSpecial)
        specialFightBossByPos(tile.x, tile.y, tower.atkPositions, tower.defPositions, tower.lifePositions);
    else
        dungeonFightBossByPos(tile.x, tile.y, tower.atkPositions, tower.defPositions, tower.lifePositions);
}

// The picture hops off its tile and flies, shrinking, towards the header.
void TowerScene::flyAway(TowerTileInfo& tile, Vec2 to) {
    if (!tile.node) return;
    // The hop runs first, then shrinking and flying together, and last the hide. The hide matters
    // because the picture would otherwise stay, at 0.3 of its size, beside the header.
    tile.node->runAction(
        act::sequence(act::jumpBy(kJumpSeconds, kJump, kJumpHeight),
                      act::spawn(act::scaleTo(kJumpSeconds, kFlownScale), act::moveTo(kJumpSeconds, to)), act::hide()));
}

// Drinks the potion on the client alone. No request leaves here: the position noted below goes out
// with the next fight or purchase of life that sends positions.
void TowerScene::_getHP() {
    if (!mTouched) return;
    TowerTileInfo& tile = *mTouched;
    playSound("sound/snd_pve_hp.mp3");
    tile.done = true;
    flyAway(tile, kPotionAway);
    const int value = mStage ? mStage->hp : 0;
    TowerInfo& tower = run();
    // The sum takes the whole potion although life is capped: at 900 of 1000, a potion of 200 adds
    // 200 to lifeGained but only 100 to life.
    tower.lifeGained += value;
    tower.life = std::min(tower.life + value, users().user.life);
    tower.lifePositions.push_back({tile.x, tile.y});
    showToast(formatGrouped("%s: +%d", {tr("Life"), value}));
    _refresh();
    QNPlayerGuide::shared().nextStep();
}

// Like the potion, a gem counts at once and is reported later. Param 0 means attack and any other
// value defence, which decides the flight, the amount, the totals and the list of positions.
void TowerScene::_getGem() {
    if (!mTouched) return;
    TowerTileInfo& tile = *mTouched;
    playSound("sound/snd_pve_gem.mp3");
    tile.done = true;
    const bool attack = tile.param == 0;
    flyAway(tile, attack ? kAttackGemAway : kDefenceGemAway);
    TowerInfo& tower = run();
    const int value = mStage ? (attack ? mStage->atkGem : mStage->defGem) : 0;
    if (attack) {
        // Two totals grow together: atkGained goes out with the guided fight, and atk is the bonus
        // shown in the header.
        tower.atkGained += value;
        tower.atk += value;
        tower.atkPositions.push_back({tile.x, tile.y});
    } else {
        tower.defGained += value;
        tower.def += value;
        tower.defPositions.push_back({tile.x, tile.y});
    }
    showToast(formatGrouped("%s: +%d", {tr(attack ? "Attack" : "Defense"), value}));
    _refresh();
    QNPlayerGuide::shared().nextStep();
}

// Clears the key and the door that shares its param. When no such door is found only the key goes.
// The hero's numbers don't change, so nothing is refreshed.
void TowerScene::_getKey() {
    if (!mTouched) return;
    playSound("sound/snd_pve_door.mp3");
    clearTile(*mTouched);
    if (TowerTileInfo* door = _findDoor(mGrid, mTouched->param)) clearTile(*door);
}

// A refused request leaves the tile as it was, and the hero one step off it, so that it can be tried again.
void TowerScene::onStepBack(TowerTileInfo& tile) {
    // The hero is moved only while he stands on the tile in question. After one step back the test
    // fails, so a second refusal does not push him further.
    const TilePos at = mRole->getTile();
    if (at.x != tile.x || at.y != tile.y) return;
    mRole->goback();
    // TowerRole marks the exit done before it sends the finish request; unless this is taken back,
    // walking there again would do nothing.
    if (tile.type == TowerObjectType::Exit) tile.done = false;
}

// One handler for three kinds of message: the hero's arrivals, the dialogs' results and the
// replies to requests. Most branches work on mTouched, which is null after a tap outside the map,
// hence the tests.
void TowerScene::_onNotification(const NotificationObserver& note) {
    const std::string& name = note.getName();
    Framework& frame = Framework::shared();
    const bool special = run().isSpecial;
    if (name == "kVCTowerMoveTo") {
        // The message's object is the choice made in a dialog, or 0 for a plain pick-up.
        if (mTouched) walkTo(*mTouched, note.getObject().as<int>());
    } else if (name == "kVCTowerDialogFight") {
        _fight();
    } else if (name == "kVCTowerConversationFinish") {
        // The hero's tile tells which talk has ended. On the start tile play begins; on an undone
        // boss tile the fight follows. After a won fight the boss tile is done, so the closing
        // talk does not start it again.
        TowerTileInfo& here = mGrid[mRole->getTile().y][mRole->getTile().x];
        if (here.type == TowerObjectType::Start)
            enableInput();
        else if (here.type == TowerObjectType::Boss && !here.done)
            post("kVCTowerDialogFight");
    } else if (name == "DungeonFightMonsterByPos" || name == "DungeonFightMonsterByGuide" ||
               name == "SpecialFightMonsterByPos") {
        // Only attack and defence are redrawn here. The life bar waits for
        // kVCTowerFightRefreshLife or for the end of the fight.
        _refreshAtk();
        Dialog::msDialogOpacity = 0;
        if (mTouched) frame.popup("DlgFightMonster", TowerTileParam{*mTouched, true});
    } else if (name == "DungeonFightBossByPos" || name == "SpecialFightBossByPos") {
        if (mTouched) frame.popup("DlgFight", TowerTileParam{*mTouched, true});
        _refresh();
    } else if (name == "kVCTowerFightSuccess") {
        if (!mTouched) return;
        TowerTileInfo& tile = *mTouched;
        // A monster has a second picture at its foot, kept in mMonsters under a tag made from the
        // tile. clearTile does not know of it, so it is hidden here.
        if (tile.type == TowerObjectType::Monster)
            if (Node* foot = mMonsters->getChildByTag(footTag(tile))) foot->setVisible(false);
        clearTile(tile);
        _refresh();
        // The closing talk is left out in the first lesson and when captions are skipped, except
        // on the stage equal to dungeonMax, where it is shown regardless of that setting.
        if (tile.conversationAfter > 0 && users().lessonPart != LessonId::kFirstTower &&
            (!DungeonsProxy::isSkipCaption() || run().stageId == dungeons().dungeonMax))
            frame.popup("DlgConversation", tile.conversationAfter);
    } else if (name == "kVCTowerFightFailed") {
        _refresh();
        frame.popup(special ? "SpecialFailedDialog" : "DlgTowerFailed");
    } else if (name == "kVCTowerFightRefreshLife") {
        _refreshLife();
    } else if (name == "kVCTowerGetHP") {
        _getHP();
    } else if (name == "kVCTowerGetGem") {
        _getGem();
    } else if (name == "kVCTowerGetKey") {
        _getKey();
    } else if (name == "DungeonOpenBox") {
        if (mTouched) clearTile(*mTouched);
        _refresh();
        frame.popup("DlgDungeonBox");
    } else if (name == "GoblinFightBoss") {
        ++dungeons().goblinFightListCount;
        if (mTouched) clearTile(*mTouched);
    } else if (name == "DungeonUseChance") {
        if (mTouched) clearTile(*mTouched);
        _refresh();
        showAlert({.text = GlobalProxy::shared().reward.getRewardStr(), .onlyOneButton = true});
    } else if (name == "DungeonFinish" || name == "SpecialFinish") {
        // Goes by the tile the hero stands on and not by mTouched, since the finish belongs to the
        // place he has reached.
        mGrid[mRole->getTile().y][mRole->getTile().x].done = true;
        frame.popup(special ? "SpecialSuccessDialog" : "DlgTowerSuccess");
    } else if (name == "BuyLife" || name == "SpecialBuyLife") {
        // This reply moves the hero back one tile, while the replies to the purchases made from
        // the side panel leave him where he is.
        mRole->goback();
        _refresh();
    } else if (name == "DungeonBuyLifeByPos") {
        _refresh();
        _closeUI();
    } else if (name == "DungeonBuyLifeByGuide") {
        _refresh();
        QNPlayerGuide::shared().nextStep();
    } else if (name == "BuyMoney") {
        _refresh();
    } else if (name == "BuySpeedUp") {
        _refresh();
        _refreshAnimFreeCount();
        // The setting is saved as on in either case; where skipping is still not allowed, the next
        // line puts the plain picture back.
        showSpeed(true);
        if (!dungeons().canSkipAnimation()) setPicture(mBtnSpeed, "dixia_speed01.png");
        _closeUI();
    } else if (name == "VRefreshFreeAnim") {
        _refreshAnimFreeCount();
    } else if (name == "NetError") {
        // Null when the message carries something other than a NetErrorInfo, and then there is no
        // command to judge by.
        const NetErrorInfo* error = note.getObject().get<NetErrorInfo>();
        if (!error || !mTouched) return;
        // Unlike the refusals listed above, a refused goblin fight also clears the tile, so it is
        // not offered again.
        if (error->cmd == "GoblinFightBoss") {
            mRole->goback();
            clearTile(*mTouched);
        } else if (std::ranges::find(kStepBackOnRefusal, error->cmd) != std::end(kStepBackOnRefusal)) {
            // Only the listed commands come here. A refused purchase of life, for example, leaves
            // the hero in place.
            onStepBack(*mTouched);
        }
    }
}

// The tests run from the most general to the most particular: special runs sell no life, then the
// number of purchases allowed, then life that is already full. Only then is a price quoted.
void TowerScene::onBtnAddLife() {
    playClick();
    if (run().isSpecial) return showToast(tr("SpecialBuyLifeTip"));
    if (run().buyLifeTimes >= users().getDungeonNumBuyLife())
        return showAlert({.text = tr("DungeonBuyLifeFull"), .onlyOneButton = true});
    if (run().life >= users().user.life) return showAlert({.text = tr("DungeonLifeFull"), .onlyOneButton = true});
    _buyLifeTip();
}

// The text offers a fifth of full life in whole numbers: 1004 gives 200.
void TowerScene::_buyLifeTip() {
    showAlert({.text = trGrouped("DungeonBuyCoin", gTQCommaPrint(lifePrice()), users().user.life / 5),
               .onOk = {this, &TowerScene::_buyLife}});
}

// Runs after the player agrees. Money is compared with the price only here, and too little of it
// leads to the money dialog with no request sent.
void TowerScene::_buyLife() {
    if (users().user.money < lifePrice()) {
        Framework::shared().popup("BuyMoneyDialog", 0);
        return;
    }
    // Outside the lesson the request also reports the tiles of all gems and potions taken so far.
    if (guided(kGuidedLifeSteps))
        dungeonBuyLifeByGuide();
    else
        dungeonBuyLifeByPos(run().atkPositions, run().defPositions, run().lifePositions);
    QNPlayerGuide::shared().exit();
}

void TowerScene::onBtnQuit() {
    playClick();
    showAlert({.text = tr("DungeonQuit"), .onOk = {this, &TowerScene::_quit}});
}

// Serves the quit prompt and also loadMap, when the floor cannot be read. The state changes before
// the popup, so SpecialDialog opens over the new scene and not over the one being left.
void TowerScene::_quit() {
    Framework& frame = Framework::shared();
    if (run().isSpecial) {
        frame.changeState("SpecialSelectScene");
        frame.popup("SpecialDialog");
    } else {
        frame.changeState("StateSelectScene");
    }
}

void TowerScene::onBtnView() {
    playClick();
    // Equipment and props are counted together: either kind alone is enough to open the list.
    if (run().drops.size() + run().dropProps.size() > 0)
        Framework::shared().popup("ViewEquipDialog");
    else
        showToast(tr("NoHaveEquip"));
}

// Three cases in a fixed order: the lesson turns quick battle on, a player allowed to skip toggles
// it, and anyone else gets the dialog. The lesson comes first so that it works before skipping is
// allowed.
void TowerScene::onBtnSpeed() {
    playClick();
    if (QNPlayerGuide::shared().pointsAt(*mBtnSpeed)) {
        // The lesson shows quick battle for this run.
        dungeons().animStage = 1;
        showSpeed(true);
        QNPlayerGuide::shared().nextStep();
    } else if (dungeons().canSkipAnimation()) {
        showSpeed(!DungeonsProxy::getAnimEnabled());
    } else {
        Framework::shared().popup("AnimSpeedDialog");
    }
}

// Saves the setting and paints the button together, so callers need not keep the two in step.
void TowerScene::showSpeed(bool on) {
    DungeonsProxy::saveAnimEnabled(on);
    setPicture(mBtnSpeed, on ? "dixia_speed_on01.png" : "dixia_speed01.png");
    gActionSpeed = 0.5f;
}

} // namespace velmora
