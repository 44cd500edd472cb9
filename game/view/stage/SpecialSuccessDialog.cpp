/*
 * Ends a special run, won or lost. On a win, refresh shows the part for coins, items or
 * experience; for experience it hides the close button, and update moves the bar from savedUser to
 * the current user, pausing at each level gained until the level-up dialog closes. On a loss, the
 * buttons send commands and the dialog stays until a notification or a matching net error comes
 * back. Both dialogs can return to the stage list through reopenList.
 */
#include "game/view/stage/SpecialSuccessDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/tower/dialogs/DlgTowerSuccess.h"
#include "game/view/tower/dialogs/StageSummary.h"
#include "game/widgets/Badges.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(SpecialSuccessDialog);
LAYOUT_CLASS(SpecialFailedDialog);

namespace {

constexpr float kFirstFill = 0.5f, kCloseFade = 0.5f;
constexpr float kExpBarLength = 180; // inside the frame of the layout
constexpr Vec2 kBarOffset{2, 0}, kBarTextAt{175, 13};
constexpr float kGridLeft = 8, kGridWidth = 480;
constexpr int kGridLead = 3;

// A level below 1 is read as level 1, so the table is not asked for a level 0.
int levelFill(int level) {
    return StaticRole::shared().getLevelInfo(std::max(level, 1)).exp;
}

const xmlStageInfo* stage() {
    return DungeonsProxy::shared().getCurStageInfo();
}

// SpecialDialog::msSpecialType is static and left untouched here, so the list shows the kind it
// was last set to.
void reopenList() {
    Framework& frame = Framework::shared();
    frame.changeState("SpecialSelectScene");
    frame.popup("SpecialDialog");
}

} // namespace

void SpecialSuccessDialog::bind(layout::Binder& b) {
    b.member("mNodeTitle", mNodeTitle);
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mExpNode", mExpNode);
    b.member("mExp", mExp);
    b.member("mLevel", mLevel);
    b.member("mProgressBg", mProgressBg);
    b.member("mCoinNode", mCoinNode);
    b.member("mCoin", mCoin);
    b.member("mItemNode", mItemNode);
    b.member("mGetTitle", mGetTitle);
    b.member("mScrollAward", mScrollAward);
    b.action("onBtnClose", &SpecialSuccessDialog::onBtnClose);
}

// The layout's colour layer covers the screen by its own `cover`.
void SpecialSuccessDialog::onLoaded() {
    playSound("sound/snd_stage_success.mp3");
    mNodeTitle->removeAllChildren();
    mNodeTitle->addChild(Sprite::create("pve_success_title.png"));
    mGetTitle->setString(formatText("%s:", tr("GetReward")));
    observe(this, {"kVCDlgLevelUpClose"}, &SpecialSuccessDialog::_onNotification);
    mAdding = mWaiting = false;
}

void SpecialSuccessDialog::refresh() {
    const xmlStageInfo* info = stage();
    if (!info) return;
    const int id = info->id;
    mExpNode->setVisible(specialTypeOf(id) == SpecialType::Exp);
    mCoinNode->setVisible(specialTypeOf(id) == SpecialType::Coin);
    mItemNode->setVisible(specialTypeOf(id) == SpecialType::Item);
    // Coins and items are finished at once and return without hiding the close button; experience
    // goes on below to set up the bar.
    switch (specialTypeOf(id)) {
    case SpecialType::Coin:
        mBtnClose->setPositionY(kCloseYExp);
        mCoin->setString(gTQCommaPrint(info->coin));
        return;
    case SpecialType::Item:
        mBtnClose->setPositionY(kCloseYItems);
        fillLootGrid(*mScrollAward, DungeonsProxy::shared().tower,
                     {.left = kGridLeft,
                      .width = kGridWidth,
                      .priority = priorityAhead(kGridLead),
                      .taps = UserProxy::shared().lessonPart != LessonId::kFirstTower});
        return;
    case SpecialType::Exp: break;
    default: return;
    }
    // mShown is the dialog's own copy, so the animation can step it without touching the player's
    // data.
    mShown = UserProxy::shared().savedUser;
    mBtnClose->setPositionY(kCloseYExp);
    mBtnClose->setVisible(false);
    const auto bar = ProgressText::create("jichuxinxi_exp.png", "Linux Libertine.ttf", 16);
    bar->setMode(kValueOfMaximum);
    bar->setAnchorPoint({0, 0.5f});
    // The bar is placed by its left edge, measured from the middle of the background: at x 200 and
    // 190 wide, the bar starts at 200 - 95 - 2 = 103.
    bar->setPosition(mProgressBg->getPosition() - Vec2{mProgressBg->getContentSize().width / 2, 0} - kBarOffset);
    bar->label->setPosition(kBarTextAt);
    bar->label->setAnchorPoint({1, 0.5f});
    bar->timer->setAnchorPoint({0, 0.5f});
    bar->timer->setPosition({0, bar->getContentSize().height / 2});
    // The picture is stretched to the length of the frame: one 90 wide gets a scale of 180 / 90 =
    // 2.
    bar->setProgressScaleX(kExpBarLength / bar->timer->getContentSize().width);
    bar->setRange(0, static_cast<float>(levelFill(mShown.level)));
    bar->setPecent(static_cast<float>(mShown.exp));
    mBar = mExpNode->addChild(bar);
    mLevel->setString(formatText("LV. %d", mShown.level));
    mExp->setString(gTQCommaPrint(info->exp));
    scheduleUpdate();
    scheduleOnce("startExp", kFirstFill, {this, &SpecialSuccessDialog::_startAddExp});
}

// Shown at level 5 with 80 of 100, and the user at level 6 with 30: the bar climbs to 100, turns
// to level 6 at 0, waits for the level-up dialog, then climbs to 30 and lets the close button in.
void SpecialSuccessDialog::update(float seconds) {
    if (!mAdding || mWaiting || !mBar) return;
    const UserVO& now = UserProxy::shared().user;
    const int fill = levelFill(mShown.level);
    mShown.exp += DlgTowerSuccess::expStep(seconds, fill);
    if (mShown.level >= now.level) {
        if (mShown.exp >= now.exp) {
            // A step may overshoot, so the bar is put on the real value before it stops.
            mShown.exp = now.exp;
            mAdding = false;
            _showClose();
        }
    } else if (mShown.exp >= fill) {
        // mBefore keeps the old level for the dialog. What the step added beyond the fill is
        // dropped, which does no harm, as the last level ends on the user's own value.
        mBefore = mShown;
        mShown.exp = 0;
        ++mShown.level;
        mBar->setRange(0, static_cast<float>(levelFill(mShown.level)));
        mLevel->setString(formatText("LV. %d", mShown.level));
        // The pause gives each level its own dialog: a player who gained two levels sees two, one
        // after the other.
        mWaiting = true;
        LevelUpDialog::initWithLastVo(mBefore, mShown);
        Framework::shared().popup("LevelUpDialog");
    }
    mBar->setPecent(static_cast<float>(mShown.exp));
}

void SpecialSuccessDialog::_showClose() {
    mBtnClose->setVisible(true);
    mBtnClose->setOpacity(0);
    mBtnClose->runAction(act::fadeIn(kCloseFade));
}

void SpecialSuccessDialog::_onNotification() {
    // Lets update go on. Without this the bar would stand still after a level and the close button
    // would stay hidden.
    mWaiting = false;
}

void SpecialSuccessDialog::onBtnClose() {
    playClick();
    reopenList();
    close();
}

// ---- the failed run ----

void SpecialFailedDialog::bind(layout::Binder& b) {
    b.member("mNodeTitle", mNodeTitle);
    b.member("mBtnClose", mBtnClose).text("Back");
    b.member("mBtnRetry", mBtnRetry).text("RetryChallenge");
    b.member("mBtnContinue", mBtnContinue).text("Reborn");
    b.member("mMoneyContinue", mMoneyContinue);
    b.action("onBtnClose", &SpecialFailedDialog::onBtnClose);
    b.action("onBtnRetry", &SpecialFailedDialog::onBtnRetry);
    b.action("onBtnContinue", &SpecialFailedDialog::onBtnContinue);
}

void SpecialFailedDialog::onLoaded() {
    playSound("sound/snd_stage_failed.mp3");
    mMoneyContinue->setType(MoneyType::Gem);
    // The price shown here and the one tested in onBtnContinue are read from the same entry, so
    // the two agree.
    mMoneyContinue->setCount(StaticGlobal::shared().special.reborn);
    mNodeTitle->removeAllChildren();
    mNodeTitle->addChild(Sprite::create("pve_failed_title.png"));
    observe(this, {"SpecialGiveUp", "SpecialStart", "SpecialBuyLife"}, &SpecialFailedDialog::_onNotification);
    // A give-up that finds no run open (its first reply was lost, or another device ended the run) has nothing left
    // to give up: the dialog leaves as if it had gone through, or the player would be held on a run that is over.
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        // Errors of other commands, and other errors of this one, leave the dialog open, so the
        // player can press a button again.
        if (!error || error->cmd != "SpecialGiveUp" || error->code != static_cast<int>(NetErrorCode::NoRun)) return;
        reopenList();
        close();
    });
}

void SpecialFailedDialog::onBtnClose() {
    playClick();
    // This just sends the command; the dialog leaves when SpecialGiveUp or the net error handled
    // in onLoaded arrives.
    specialGiveUp();
}

void SpecialFailedDialog::onBtnRetry() {
    playClick();
    // The tower data still holds the id of the stage that was played, so the same one starts
    // again.
    specialStart(DungeonsProxy::shared().tower.stageId);
}

void SpecialFailedDialog::onBtnContinue() {
    playClick();
    if (gCheckMoney(StaticGlobal::shared().special.reborn)) specialBuyLife();
}

// SpecialBuyLife matches neither branch: the dialog closes and the current scene stays, so the run
// can go on. A retry instead changes to TowerScene.
void SpecialFailedDialog::_onNotification(const NotificationObserver& note) {
    const std::string& name = note.getName();
    if (name == "SpecialGiveUp") {
        reopenList();
    } else if (name == "SpecialStart") {
        Framework::shared().changeState("TowerScene");
    }
    close();
}

} // namespace velmora
