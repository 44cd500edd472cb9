/*
 * Shows the outcome of a lost stage and offers four ways on. Reviving and taking the spoils cost
 * gems, while the other two give the run up. The button handlers only start a command; the dialog
 * closes, and the screen changes where needed, in the observers registered in onLoaded, so without
 * the matching notification the dialog stays open. Cancel and do-again share one command and one
 * observer, and mWayOut carries the choice between them.
 */
#include "game/view/tower/dialogs/DlgTowerFailed.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PEquipContent.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/stage/StateSelectScene.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(DlgTowerFailed);

namespace {

constexpr int kEnhanceFilter = 2; // the bag's equipment that can be enhanced

} // namespace

void DlgTowerFailed::bind(layout::Binder& b) {
    mSummary.bind(b, {"CanGetExp", "CanGetCoin", "CanGetEquip", "CanGetWishPoint", "CanGetTech"});
    b.member("mLoseTips", mLoseTips).text("FailedTips");
    b.member("mBtnCancel", mBtnCancel);
    b.member("mBtnGet", mBtnGet);
    b.member("mBtnContinue", mBtnContinue);
    b.member("mBtnDoAgain", mBtnDoAgain).text("DoAgain");
    b.member("mMoneyGet", mMoneyGet);
    b.member("mMoneyContinue", mMoneyContinue);
    b.action("onBtnCancel", &DlgTowerFailed::onBtnCancel);
    b.action("onBtnGet", &DlgTowerFailed::onBtnGet);
    b.action("onBtnContinue", &DlgTowerFailed::onBtnContinue);
    b.action("onBtnDoAgain", &DlgTowerFailed::onBtnDoAgain);
}

// The buttons outrank this dialog's mask by themselves (Dialog), so none needs a priority of its own.
void DlgTowerFailed::onLoaded() {
    playSound("sound/snd_stage_failed.mp3");
    mSummary.setTitle("pve_failed_title.png");
    observe(this, {"DungeonGiveUp"}, &DlgTowerFailed::onGaveUp);
    observe(this, {"DungeonFinishByMoney"}, &DlgTowerFailed::onPaidSpoils);
    observe(this, {"BuyLife"}, &DlgTowerFailed::onRevived);
}

void DlgTowerFailed::refresh() {
    mSummary.fill(DungeonsProxy::shared().tower, priorityAhead(3), true);
    // Both ways on are paid in gems.
    const auto& prices = StaticGlobal::shared().dungeon;
    // The prices shown are the same two table fields that onBtnGet and onBtnContinue check, so the
    // label and the test agree.
    mMoneyGet->setType(MoneyType::Gem);
    mMoneyGet->setCount(prices.payget);
    mMoneyContinue->setType(MoneyType::Gem);
    mMoneyContinue->setCount(prices.reborn);
    mBtnCancel->setTitle(tr("Quit"));
    mBtnGet->setTitle(tr("PayGet"));
    mBtnContinue->setTitle(tr("Reborn"));
}

void DlgTowerFailed::onBtnContinue() {
    playClick();
    // When the check returns false no command goes out and the dialog stays open, so the other
    // ways on remain.
    if (gCheckMoney(StaticGlobal::shared().dungeon.reborn)) buyLife();
}

void DlgTowerFailed::onBtnGet() {
    playSound("sound/snd_award_equip.mp3");
    if (gCheckMoney(StaticGlobal::shared().dungeon.payget)) dungeonFinishByMoney();
}

void DlgTowerFailed::onBtnCancel() {
    playClick();
    // While the enhancement lesson is due, this button leads to the alert alone: the early return
    // skips dungeonGiveUp, so the run is not given up here.
    if (UserProxy::shared().canLesson(LessonId::kEnhance)) {
        return showAlert({.text = tr("IntensifyGuidTip"),
                          .onlyOneButton = true,
                          .onOk = {this, &DlgTowerFailed::_goIntensify},
                          .okLabel = tr("GoIntensify")});
    }
    // Set before the command, because onGaveUp reads it to choose what follows. The default is not
    // enough: an earlier press of do-again may have left SameStage here.
    mWayOut = WayOut::StageList;
    dungeonGiveUp();
}

void DlgTowerFailed::onBtnDoAgain() {
    playClick();
    mWayOut = WayOut::SameStage;
    dungeonGiveUp();
}

// Both choices end in StateSelectScene. To replay, the run is cleared and the step set to kHelpers
// before the change of state, so that they are in place when the scene starts; for the stage list
// both stay as they are.
void DlgTowerFailed::onGaveUp() {
    close();
    if (mWayOut == WayOut::SameStage) {
        DungeonsProxy::shared().tower.clear();
        StateSelectScene::msStep = StateSelectScene::kHelpers;
    }
    Framework::shared().changeState("StateSelectScene");
}

void DlgTowerFailed::onPaidSpoils() {
    close();
    if (StageSummary::openedNextMap(DungeonsProxy::shared().tower)) {
        MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
        Framework::shared().changeState("BigMapScene");
    } else {
        Framework::shared().changeState("StateSelectScene");
    }
    // The spoils' experience may have raised the level; the dialog stands above the screen that is next.
    LevelUpDialog::popupRise();
}

// There is no change of state here, so the screen under the dialog stays the current one.
void DlgTowerFailed::onRevived() {
    close();
}

// Closes first, so that the bag is built under no mask of this dialog.
void DlgTowerFailed::_goIntensify() {
    close();
    // The lesson, the tab, the sort kind and the menu button are shared values, set before the
    // change of state so that the bag opens with them.
    UserProxy::shared().lessonPart = LessonId::kEnhance;
    PacketScene::msCurTab = PacketTab::Equip;
    PEquipContent::msSortKind = kEnhanceFilter;
    MainMenu::msCurBtn = static_cast<int>(MainTab::Equip);
    Framework::shared().changeState("PacketScene");
}

} // namespace velmora
