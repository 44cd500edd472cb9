/*
 * Shows the outcome of a won stage, runs the experience bar up from the saved user to the present
 * one, and then offers to leave, replay or go on. The counting is done in update, which works on
 * the copy mShown and stops at a new level until the level-up dialog has closed. The buttons
 * appear once the copy has caught up, and with them, outside a lesson, the offer to befriend the
 * helper. A feature opened by a new level waits in mPromotion until its notice is shown.
 */
#include "game/view/tower/dialogs/DlgTowerSuccess.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/friend/FriendRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/stage/StateSelectScene.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(DlgTowerSuccess);

namespace {

// The next button is hidden after this stage. By the numbering in onBtnNext it is stage 10 of node
// 24.
constexpr int kLastStage = 2410;
// The bag lesson starts only above this count: 24 pieces do not trigger it, 25 can.
constexpr int kBagLessonPieces = 24;
constexpr float kFirstFill = 0.5f, kButtonFade = 0.5f; // real time
constexpr float kExpBarLength = 180;                   // inside the frame of the layout

// The experience that fills the bar at a level. Levels below 1 are looked up as level 1.
int levelFill(int level) {
    return StaticRole::shared().getLevelInfo(std::max(level, 1)).exp;
}

} // namespace

// Finds the feature that opens exactly at this level, with the opening levels read from the tables
// on each call. If two features open at the same level, the earlier entry wins and the other is
// not announced.
DlgTowerSuccess::Promotion DlgTowerSuccess::promotionAt(int level) {
    const StaticGlobal& global = StaticGlobal::shared();
    const std::pair<int, Promotion> opened[] = {
        {StaticChallenge::shared().level, kPvp},
        {global.train.level, kTrain},
        {global.tech.level, kTech},
        {global.proficiency.level, kProficiency},
        {StaticDungeon::shared().elite.level, kElite},
        {global.open.refine, kRefine},
        {global.open.recast, kRecast},
        {global.clearout.level, kAutoRun},
    };
    for (const auto& [opening, promotion] : opened)
        if (opening == level) return promotion;
    return kNone;
}

// Fills a whole bar in about one second, whatever its size. With a fill of 200 and a frame of 1/60
// s the step is 3.33, cut to 3. With a fill of 50 it would be cut to 0 and the bar would stand
// still, so the least step is 1.
int DlgTowerSuccess::expStep(float seconds, int fill) {
    return std::max(1, static_cast<int>(seconds * static_cast<float>(fill)));
}

void DlgTowerSuccess::bind(layout::Binder& b) {
    mSummary.bind(b, {"GetExp", "GetCoin", "GetEquip", "GetWishPoint", "GetTech"});
    b.member("mLevel", mLevel);
    b.member("mBtnClose", mBtnClose).text("Back");
    b.member("mBtnDoAgain", mBtnDoAgain).text("DoAgain");
    b.member("mBtnNext", mBtnNext).text("NextStage");
    b.action("onBtnClose", &DlgTowerSuccess::onBtnClose);
    b.action("onBtnDoAgain", &DlgTowerSuccess::onBtnDoAgain);
    b.action("onBtnNext", &DlgTowerSuccess::onBtnNext);
}

void DlgTowerSuccess::onLoaded() {
    // The buttons stay hidden until showButtons, so they cannot be used to leave while the
    // experience is still counting.
    for (Button* button : {mBtnClose, mBtnDoAgain, mBtnNext}) button->setVisible(false);
    playSound("sound/snd_stage_success.mp3");
    mSummary.setTitle("pve_success_title.png");
    // update pauses itself at a level-up, and this notification is what lets it go on.
    observe(this, {"kVCDlgLevelUpClose"}, &DlgTowerSuccess::onLevelUpClosed);
    observe(this, {"CloseAddHelper"}, &DlgTowerSuccess::_finishAddFriend);
}

void DlgTowerSuccess::refresh() {
    // A copy, so the counting changes only what is shown and leaves the user's data alone.
    mShown = UserProxy::shared().savedUser;
    const auto bar = ProgressText::create("jichuxinxi_exp.png", "Linux Libertine.ttf", 16);
    bar->setMode(kValueOfMaximum);
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition({358, 645});
    bar->label->setPosition({175, 13});
    bar->label->setAnchorPoint({1, 0.5f});
    // The bar fills from the left edge of its frame to the right one, whatever the picture's own length.
    bar->timer->setAnchorPoint({0, 0.5f});
    bar->timer->setPosition({0, bar->getContentSize().height / 2});
    // Stretches or shrinks the picture to the frame: one 240 wide gets a scale of 180 / 240 =
    // 0.75.
    bar->setProgressScaleX(kExpBarLength / bar->timer->getContentSize().width);
    bar->setRange(0, static_cast<float>(levelFill(mShown.level)));
    bar->setPecent(static_cast<float>(mShown.exp));
    mExpBar = addChild(bar);
    mLevel->setString(formatText("LV. %d", mShown.level));

    const TowerInfo& run = DungeonsProxy::shared().tower;
    mSummary.fill(run, priorityAhead(3), false);
    // The offer that opens once the experience has run up is known now, and is readied with this dialog.
    if (!UserProxy::shared().inLesson() &&
        offersFriendship(run.helper, FriendProxy::shared(), StaticGlobal::shared().friendListMax))
        Framework::shared().ready("AddHelperDialog", run.helper);
    // update runs from now on but returns at once while mAddingExp is false, which leaves the bar
    // at its old value for the first half second.
    scheduleUpdate();
    scheduleOnce("startExp", kFirstFill, {this, &DlgTowerSuccess::_startAddExp});
}

void DlgTowerSuccess::update(float seconds) {
    if (!mAddingExp || mPaused) return;
    const UserVO& now = UserProxy::shared().user;
    const int fill = levelFill(mShown.level);
    mShown.exp += expStep(seconds, fill);
    if (mShown.level < now.level) {
        // What exceeds the fill is dropped: at 98 of 100 a step of 3 gives 101, and the new level
        // starts at 0. No error adds up, because the last level ends on the user's own value. Each
        // level gained makes its own stop, so going from 5 to 7 pauses twice.
        if (mShown.exp >= fill) {
            // Taken before the reset, since the level-up dialog is given the state on both sides
            // of the step.
            mBefore = mShown;
            mShown.exp = 0;
            ++mShown.level;
            mExpBar->setRange(0, static_cast<float>(levelFill(mShown.level)));
            mLevel->setString(formatText("LV. %d", mShown.level));
            mPaused = true;
            LevelUpDialog::initWithLastVo(mBefore, mShown);
            Framework::shared().popup("LevelUpDialog");
        }
    } else if (mShown.exp >= now.exp) {
        // The last step may overshoot, so the real value is put in. This also ends the count when
        // no experience was gained, as the first step already passes the target.
        mShown.exp = now.exp;
        mAddingExp = false;
        showButtons();
    }
    mExpBar->setPecent(static_cast<float>(mShown.exp));
}

void DlgTowerSuccess::showButtons() {
    const TowerInfo& run = DungeonsProxy::shared().tower;
    mBtnClose->setVisible(true);
    mBtnDoAgain->setVisible(true);
    mBtnNext->setVisible(run.stageId != kLastStage);
    // All three fade in, but only the close button carries the callback, so _finishAddExp runs
    // once and not three times. The next button may be hidden, so it could not stand for the
    // others.
    for (Button* button : {mBtnClose, mBtnDoAgain, mBtnNext}) {
        button->setOpacity(0);
        button->runAction(
            act::sequence(act::fadeIn(kButtonFade),
                          button == mBtnClose ? act::call({this, &DlgTowerSuccess::_finishAddExp}) : nullptr));
    }
    const UserProxy& user = UserProxy::shared();
    if (user.inLesson()) return QNPlayerGuide::shared().nextStep(); // the tutorial takes over here
    // The same test as in refresh, so the dialog opened here is the one readied there.
    if (offersFriendship(run.helper, FriendProxy::shared(), StaticGlobal::shared().friendListMax)) {
        // Marks the offer only when no feature is waiting, so a pending notice is not lost.
        // kAddHelper has no text in _finishAddFriend and raises no alert there.
        if (mPromotion == kNone) mPromotion = kAddHelper;
        Framework::shared().popup("AddHelperDialog", run.helper);
    }
}

void DlgTowerSuccess::onLevelUpClosed() {
    mPaused = false;
    // mShown already holds the new level here. A level that opens nothing leaves an earlier
    // promotion waiting.
    if (const Promotion promotion = promotionAt(mShown.level); promotion != kNone) mPromotion = promotion;
    // With a stranger as helper the notice is held back, so that it can follow the friendship
    // offer when CloseAddHelper arrives.
    if (!DungeonsProxy::shared().tower.helper.isStranger) _finishAddFriend();
}

// The promotion shows once; a later level-up sets its own.
void DlgTowerSuccess::_finishAddFriend() {
    static constexpr std::pair<Promotion, const char*> kTexts[] = {
        {kPvp, "PromotPVP"},       {kTrain, "PromotTrain"},
        {kTech, "PromotTech"},     {kProficiency, "PromotProfeciency"},
        {kElite, "PromotHero"},    {kRefine, "PromotRefine"},
        {kRecast, "PromotRecast"}, {kAutoRun, "PromotAutoRun"},
    };
    for (const auto& [promotion, key] : kTexts) {
        if (promotion != mPromotion) continue;
        // Cleared before the alert, so a second call finds nothing to show.
        mPromotion = kNone;
        return showAlert({.text = tr(key), .onlyOneButton = true});
    }
}

// Returns false when an alert has been raised, and the caller must then stay in the dialog. The
// bag lesson is tested first, so one press never raises both alerts.
bool DlgTowerSuccess::leavingChecks() {
    UserProxy& user = UserProxy::shared();
    EquipProxy& bag = EquipProxy::shared();
    if (user.canLesson(LessonId::kBag) && bag.getCount() > kBagLessonPieces &&
        bag.getChangeGuideType() != EquipType::None) {
        user.lessonPart = LessonId::kBag;
        showAlert({.text = tr("ChangeGuide"), .onlyOneButton = true, .onOk = {this, &DlgTowerSuccess::_jumpToPacket}});
        return false;
    }
    // A bag that is exactly full still passes: with room for 50, 50 pieces may go on and 51 may
    // not.
    if (bag.getCount() > bag.maxCount) {
        showAlert({.text = tr("BagFull"), .onOk = {this, &DlgTowerSuccess::_jumpToPacket}});
        return false;
    }
    return true;
}

// Closes first, so that the bag is built under no mask of this dialog.
void DlgTowerSuccess::_jumpToPacket() {
    close();
    MainMenu::msCurBtn = static_cast<int>(MainTab::Equip);
    PacketScene::msCurTab = PacketTab::Equip;
    Framework::shared().changeState("PacketScene");
}

void DlgTowerSuccess::onBtnNext() {
    playClick();
    if (!leavingChecks()) return;
    close();
    TowerInfo& run = DungeonsProxy::shared().tower;
    // Asked before run.clear(), as are the copies of node and stage below, so that nothing here
    // depends on what clear leaves in the run.
    const bool opened = StageSummary::openedNextMap(run);
    const int node = run.node, stage = run.stageId;
    run.clear();
    // A stage id is node × 100 plus the stage's number from 1 to 10. So 305 is followed by 306,
    // while 310 ends node 3 and leads to 401, or to the big map if a new map has opened.
    if (stage % 100 != 10) {
        run.node = node;
        run.stageId = stage + 1;
    } else if (opened) {
        MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
        Framework::shared().changeState("BigMapScene");
        return;
    } else {
        run.node = node + 1;
        run.stageId = (node + 1) * 100 + 1;
    }
    StateSelectScene::msStep = StateSelectScene::kHelpers;
    Framework::shared().changeState("StateSelectScene");
}

void DlgTowerSuccess::onBtnDoAgain() {
    playClick();
    if (!leavingChecks()) return;
    close();
    DungeonsProxy::shared().tower.clear();
    StateSelectScene::msStep = StateSelectScene::kHelpers;
    Framework::shared().changeState("StateSelectScene");
}

// Unlike the other two buttons this one skips leavingChecks and does not clear the run, so a bag
// over its limit does not hold the player here.
void DlgTowerSuccess::onBtnClose() {
    playClick();
    close();
    if (StageSummary::openedNextMap(DungeonsProxy::shared().tower)) {
        MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
        Framework::shared().changeState("BigMapScene");
    } else {
        Framework::shared().changeState("StateSelectScene");
    }
}

} // namespace velmora
