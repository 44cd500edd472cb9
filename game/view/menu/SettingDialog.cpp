/*
 * Shows ten switches as check boxes and writes them to storage only when the player saves.
 * `onLoaded` builds the boxes beside the titles that `bind` has connected, `refresh` ticks them
 * from the stored values, and `onBtnSave` carries the ticks back. Nine switches live in `Settings`
 * under inverted keys, while the life-potion tip goes through `DungeonsProxy`. The boxes hold the
 * only copy of unsaved changes, so they must exist before `refresh` or `onBtnSave` runs, and
 * another `refresh` discards what was not saved.
 */
#include "game/view/menu/SettingDialog.h"

#include "engine/layout/Layout.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(SettingDialog);

namespace {

constexpr int kButtonLead = 1, kBoxLead = 5; // over the dialog's mask

// The stored key of each inverted switch, by `SettingSwitch`.
constexpr std::string_view kOffKeys[] = {kSoundMutedKey,   kMusicMutedKey,    "caption",
                                         "PushEnergyFull", "PushFreeLottery", "PushFridayMeet",
                                         "PushDailyTask",  "PushPowerFull",   "PushWorldboss"};

} // namespace

void SettingDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mTitle", mTitle).text("Setting");
    b.member("mSoundTitle", mSoundTitle).text("Sound");
    b.member("mMusicTitle", mMusicTitle).text("Music");
    b.member("mCaptionTitle", mCaptionTitle).text("CloseCaptionTitle");
    b.member("mEatHPTitle", mEatHPTitle).text("EatHPTipSwitch");
    b.member("mBtnSave", mBtnSave).text("Save");
    b.member("mBtnSwitchServer", mBtnSwitchServer).text("ChangeServer");
    b.member("mBtnAddictionIntent", mBtnAddictionIntent).text("AntiAddictionQuery");
    b.member("mBtnRealNameRegister", mBtnRealNameRegister).text("RealNameRegister");
    b.member("mPushTitle", mPushTitle).text("PushTitle");
    b.member("mPushEnergyFullTitle", mPushEnergyFullTitle).text("PushEnergyFull");
    b.member("mPushPowerFullTitle", mPushPowerFullTitle).text("PushPowerFull");
    b.member("mPushFreeLotteryTitle", mPushFreeLotteryTitle).text("PushFreeLottery");
    b.member("mPushDailyTaskTitle", mPushDailyTaskTitle).text("PushDailyTask");
    b.member("mPushWorldbossTitle", mPushWorldbossTitle).text("PushWorldboss");
    b.member("mPushFridayMeetTitle", mPushFridayMeetTitle).text("PushFridayMeet");
    b.action("onBtnClose", &SettingDialog::onBtnClose);
    b.action("onBtnSave", &SettingDialog::onBtnSave);
    b.action("onBtnAddictionIntent", &SettingDialog::onBtnAddictionIntent);
    b.action("onBtnRealNameRegister", &SettingDialog::onBtnRealNameRegister);
    b.action("onBtnSwitchServer", &SettingDialog::onBtnSwitchServer);
}

// Needs `bind` to have run, because the buttons and titles are dereferenced here without a check.
// Each of the ten slots of `mBoxes` must be filled, as `refresh` and `onBtnSave` use them without
// a null test. The order of the pushes is free, since `_push` files each box under its switch.
void SettingDialog::onLoaded() {
    for (Button* button : {mBtnClose, mBtnSave, mBtnSwitchServer, mBtnAddictionIntent, mBtnRealNameRegister})
        button->setTouchPriority(priorityAhead(kButtonLead));

    _push(SettingSwitch::Sound, *mSoundTitle);
    _push(SettingSwitch::Music, *mMusicTitle);
    _push(SettingSwitch::Caption, *mCaptionTitle);
    _push(SettingSwitch::EatHPTip, *mEatHPTitle);
    _push(SettingSwitch::PushEnergyFull, *mPushEnergyFullTitle);
    _push(SettingSwitch::PushPowerFull, *mPushPowerFullTitle);
    _push(SettingSwitch::PushFreeLottery, *mPushFreeLotteryTitle);
    _push(SettingSwitch::PushDailyTask, *mPushDailyTaskTitle);
    _push(SettingSwitch::PushWorldboss, *mPushWorldbossTitle);
    _push(SettingSwitch::PushFridayMeet, *mPushFridayMeetTitle);

    // Two buttons are bound but kept hidden. The third gets a new caption in place of the one from
    // `bind` and moves to the horizontal middle; its handler opens the dialog for linking an
    // account.
    mBtnSwitchServer->setVisible(false);
    mBtnRealNameRegister->setVisible(false);
    mBtnAddictionIntent->setTitle(tr("LinkAccount"));
    mBtnAddictionIntent->setPosition({VisibleRect::center().x, kLinkButtonY});
}

// Places the box `kBoxGap` to the left of the title, so a title at x 100 has its box at x 70, and
// stores it in the slot that `getBox` reads.
CheckBox* SettingDialog::_push(SettingSwitch which, Label& title) {
    const auto box = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
    box->setPosition(title.getPosition() - Vec2{kBoxGap, 0});
    box->setTouchPriority(priorityAhead(kBoxLead));
    // Named after the title, "mMusicTitle" giving "mMusicBox", "mMusicOn" and "mMusicOff", so that a test can find
    // them.
    const std::string name = title.getName().substr(0, title.getName().rfind("Title"));
    box->setName(name + "Box");
    box->getCheckedButton()->setName(name + "On");
    box->getUncheckedButton()->setName(name + "Off");
    return mBoxes[static_cast<int>(which)] = addChild(box);
}

void SettingDialog::refresh() {
    const Settings& settings = Settings::shared();
    // The loop runs over the nine inverted keys, whose order must match `SettingSwitch`.
    // `EatHPTip` is last in the enum with the value 9, so it falls outside the loop and is handled
    // after it.
    for (int i = 0; i < static_cast<int>(std::size(kOffKeys)); ++i) {
        // Captions are skipped until the player asks for them, so their box starts unticked.
        const bool fallback = static_cast<SettingSwitch>(i) == SettingSwitch::Caption;
        // The stored value means "off", hence the negation. With nothing stored for the music key
        // the fallback false gives a ticked box; for captions the fallback true gives an unticked
        // one.
        mBoxes[i]->select(!settings.getBool(kOffKeys[i], fallback));
    }
    getBox(SettingSwitch::EatHPTip)->select(DungeonsProxy::isEatHPTip());
}

// Leaving by any path that skips this method stores nothing.
void SettingDialog::onBtnSave() {
    playClick();
    Settings& settings = Settings::shared();
    for (int i = 0; i < static_cast<int>(std::size(kOffKeys)); ++i)
        settings.setBool(kOffKeys[i], !mBoxes[i]->getIsSelect());
    // One flush follows the whole batch of nine writes.
    settings.flush();
    DungeonsProxy::saveEatHPTip(getBox(SettingSwitch::EatHPTip)->getIsSelect());
    // The call receives a volume but no switch state, so it comes after the new sound and music
    // values are in the store.
    applySoundSettings(kMusicVolume);
    close();
}

void SettingDialog::onBtnAddictionIntent() {
    playClick();
    Framework::shared().popup("BindDialog");
}

void SettingDialog::onBtnRealNameRegister() {
    playClick();
}

void SettingDialog::onBtnSwitchServer() {
    playClick();
    // The restart hangs on the alert's OK callback; the tap alone changes nothing.
    showAlert({.text = tr("SwitchRestartTip"), .onOk = {this, &SettingDialog::_restart}});
}

void SettingDialog::_restart() {
    Hardware::restart();
}

} // namespace velmora
