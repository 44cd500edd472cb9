/*
 * Shows the trained stats with the pending roll, and sends the player's choice of training mode or
 * save to the server. A mode button stores its mode and passes through up to one question before
 * _train checks the price and sends the request. Replies come back as notifications, which set
 * mUnsaved and redraw. The rolled changes themselves live in UserProxy, so they can outlast the
 * dialog, while mUnsaved belongs to this dialog and starts false.
 */
#include "game/view/growth/TrainDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"
#include "game/net/Checks.h"
#include "game/net/growth/GrowthCommands.h"
#include "game/view/growth/GrowthRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(TrainDialog);

namespace {

// The order is the stat index used throughout: bars, labels, trainValues, trainTempValues and the
// cast to TrainStat must all agree with it.
constexpr const char* kStatKeys[] = {"Str", "Dex", "Vit"};
constexpr engine::Vec2 kBarAt[] = {{322, 682}, {322, 609}, {322, 531}};
constexpr float kBarFontSize = 20, kFillX = 110;
constexpr engine::Color kSaveOn{255, 255, 255}, kSaveOff{166, 166, 166}, kSaveTitle{229, 197, 148};

// Indexed by mode, so the table needs at least kModes entries in the order coin, money, gold,
// crown.
const NumberList& prices() {
    return StaticGlobal::shared().train.cost;
}

} // namespace

void TrainDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Train");
    b.member("mOriProperty", mOriProperty).text("OriProperty");
    b.member("mNewProperty", mNewProperty).text("NewProperty");
    // Each key builds both member names and text keys: "Str" binds mStrTitle, mStrDesc and
    // mStrNew, with the texts "Str" and "StrDesc".
    for (int k = 0; k < kStats; ++k) {
        const std::string stat = kStatKeys[k];
        b.member("m" + stat + "Title", mStatTitles[k]).text(stat);
        b.member("m" + stat + "Desc", mStatDescs[k]).text(stat + "Desc");
        b.member("m" + stat + "New", mStatNews[k]);
    }
    // The slot is the mode number, so these four must keep the order of the price list and of the
    // mode buttons below.
    b.member("mCoin", mCosts[0]);
    b.member("mMoney", mCosts[1]);
    b.member("mGoldCost", mCosts[2]);
    b.member("mCrownCost", mCosts[3]);
    b.members("mTrainLayer%d", mTrainLayers, 1);
    b.member("mBtnTrainByCoin", mModeButtons[0]).text("NormalTrain");
    b.member("mBtnTrainByMoney", mModeButtons[1]).text("JiaQiangTrain");
    b.member("mBtnTrainByGold", mModeButtons[2]).text("GoldTrain");
    b.member("mBtnTrainByCrown", mModeButtons[3]).text("CrownTrain");
    b.member("mBtnSave", mBtnSave).text("Save");
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnTrainByCoin", &TrainDialog::onBtnTrainByCoin);
    b.action("onBtnTrainByMoney", &TrainDialog::onBtnTrainByMoney);
    b.action("onBtnTrainByGold", &TrainDialog::onBtnTrainByGold);
    b.action("onBtnTrainByCrown", &TrainDialog::onBtnTrainByCrown);
    b.action("onBtnSave", &TrainDialog::onBtnSave);
    b.action("onBtnClose", &TrainDialog::onBtnClose);
}

void TrainDialog::onLoaded() {
    observe(this, {"Train", "TrainByGuide", "TrainSave"}, &TrainDialog::_onNotification);
    for (int k = 0; k < kStats; ++k) {
        const Ref<ProgressText> bar = ProgressText::create("peiyang_jindu_in.png", "Linux Libertine.ttf", kBarFontSize);
        bar->setMode(kValueOfMaximum);
        // A placeholder range; refresh replaces it with the cap for the player's level.
        bar->setRange(0, 100);
        bar->setPosition(kBarAt[k]);
        bar->timer->setPositionX(kFillX);
        bar->label->setPositionX(kFillX);
        mBars[k] = addChild(bar);
    }
    QNPlayerGuide::startIfDue(kLesson);
}

// Coin and money are open to everyone. Gold and crown need a VIP level above 0 and the matching
// perk, and stay shut during a lesson.
bool TrainDialog::isModeOpen(int mode) const {
    if (mode < kGold) return true;
    const UserProxy& user = UserProxy::shared();
    if (user.inLesson() || user.getVipLevel() <= 0) return false;
    const xmlVipInfo perks = user.getVipPerks();
    return (mode == kGold ? perks.trainGold : perks.trainCrown) > 0;
}

void TrainDialog::_setNewProperty(Label& label, int change) {
    const growth::ChangeLook look = growth::trainChangeLook(change);
    label.setString(look.text);
    label.setColor(look.color);
}

int TrainDialog::_getTrainTotalValue() const {
    const NumberList& changes = UserProxy::shared().trainTempValues;
    return changes[0] + changes[1] + changes[2];
}

void TrainDialog::refresh() {
    const UserProxy& user = UserProxy::shared();
    // A level below 1 reads the row of level 1.
    const xmlLevelInfo& row = StaticRole::shared().getLevelInfo(std::max(user.user.level, 1));
    for (int k = 0; k < kStats; ++k) {
        const int cap = growth::trainCap(row.stat(static_cast<TrainStat>(k)));
        mBars[k]->setRange(0, static_cast<float>(cap));
        mBars[k]->setPecent(static_cast<float>(user.trainValues[k]));
        _setNewProperty(*mStatNews[k], user.trainTempValues[k]);
    }
    for (int mode = 0; mode < kModes; ++mode) mCosts[mode]->setString(gTQCommaPrint(prices()[mode]));
    mBtnSave->setEnabled(mUnsaved);
    mBtnSave->setColor(mUnsaved ? kSaveOn : kSaveOff);
    mBtnSave->setTitleColor(kSaveTitle);
    for (const int mode : {kGold, kCrown}) {
        mModeButtons[mode]->setEnabled(isModeOpen(mode));
        mTrainLayers[mode]->setVisible(isModeOpen(mode));
    }
    // Only the gold mode decides the height of the first two panels: 27 when it is open, -27 when
    // it is not.
    const float y = isModeOpen(kGold) ? kPanelsHigh : kPanelsLow;
    mTrainLayers[0]->setPositionY(y);
    mTrainLayers[1]->setPositionY(y);
}

// The mode is kept in mMode because the alert callbacks take no argument and _train reads it
// later.
void TrainDialog::_pick(int mode) {
    playClick();
    mMode = mode;
    if (mUnsaved && _getTrainTotalValue() > 0) {
        showAlert({.text = tr("ContinueTrainTip"),
                   .onOk = {this, &TrainDialog::_continueTrain},
                   .okLabel = tr("ContinueTrain")});
        return;
    }
    _trainBy();
}

// Calls _train rather than _trainBy, which would ask again about the same positive roll.
void TrainDialog::_continueTrain() {
    mUnsaved = false;
    _train();
}

// A positive total gets here only while mUnsaved is false, for instance when UserProxy already
// held a roll as the dialog opened. Changes of +3, -1 and 0 total 2 and ask first; a total of 0 or
// less trains at once.
void TrainDialog::_trainBy() {
    if (_getTrainTotalValue() <= 0) return _train();
    showAlert({.text = tr("TrainAddTip"), .onOk = {this, &TrainDialog::_train}});
}

void TrainDialog::_train() {
    const int price = prices()[mMode];
    if (mMode == 0) {
        if (gCheckCoin(price)) train(0);
        return;
    }
    // In this dialog's lesson the money mode sends the guided command and skips the money check.
    if (mMode == 1 && UserProxy::shared().lessonPart == kLesson) return trainByGuide(1);
    if (gCheckMoney(price)) train(mMode);
}

void TrainDialog::onBtnSave() {
    playClick();
    // Only the sum counts: +2, -3 and 0 total -1 and ask, while a total of 0 saves without a
    // question.
    if (_getTrainTotalValue() < 0) {
        showAlert({.text = tr("TrainNoBerrterTip"), .onOk = {this, &TrainDialog::_save}});
        return;
    }
    _save();
}

// Leaves mUnsaved alone; it is cleared when "TrainSave" arrives.
void TrainDialog::_save() {
    trainSave();
}

void TrainDialog::onBtnClose() {
    playClick();
    // Asks only when a roll with a positive total would be left behind; OK then closes without
    // sending a save.
    if (!mUnsaved || _getTrainTotalValue() <= 0) return close();
    showAlert({.text = tr("SaveTip"), .onOk = {this, &TrainDialog::close}, .okLabel = tr("OK")});
}

void TrainDialog::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    // Set before refresh, which enables the Save button from it. Both kinds of training reply
    // leave a roll to save.
    mUnsaved = name != "TrainSave";
    if (name == "TrainSave") {
        // Keeps three zeros rather than an empty list, since refresh and the total read all three
        // entries.
        UserProxy::shared().trainTempValues = NumberList(std::vector<int>(kStats));
        showToast(tr("SaveSucceed"));
    }
    refresh();
    // A guided roll or a save moves the lesson on, a plain roll does not. Outside a lesson
    // nextStep returns at once.
    if (name != "Train") QNPlayerGuide::shared().nextStep();
}

} // namespace velmora
