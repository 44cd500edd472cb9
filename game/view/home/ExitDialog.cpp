/*
 * Asks whether to quit and sets the next login reward beside the question. The layout's members
 * must be bound before onLoaded() runs, because it starts the light's pulse and then picks the
 * reward from the shared reward table and the player's login days. The picture and amount are
 * added in code on top of the layout's own nodes. Both buttons close the dialog, and OK goes on to
 * end the app.
 */
#include "game/view/home/ExitDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {

LAYOUT_CLASS(ExitDialog);

namespace {

constexpr float kPulseSeconds = 0.5f, kPulseScale = 0.9f;
constexpr float kAmountFontSize = 30, kUnknownFontSize = 42;
constexpr float kEquipGroundScale = 0.24f;
constexpr int kFirstGemDay = 2; // the first gems come in a smaller pouch

} // namespace

// The map yields its rows by rising id, so the result is the soonest reward only while days rise
// with ids. With 3 login days and rows for days 2, 3 and 5, the row for day 5 is returned. The row
// is copied out, so the caller keeps no tie to the table.
std::optional<xmlLoginReward> nextLoginReward(const std::map<int, xmlLoginReward>& rows, int loginDays) {
    for (const auto& [id, row] : rows)
        if (row.day > loginDays) return row;
    return std::nullopt;
}

// Clearing the flag here rather than in the button handlers covers every way the dialog can go.
ExitDialog::~ExitDialog() {
    msPopup = false;
}

void ExitDialog::bind(layout::Binder& b) {
    b.member("mBlueLight", mBlueLight);
    b.member("mDesc", mDesc).text("Are you sure you want to quit?");
    b.member("mBtnOK", mBtnOK).text("OK");
    b.member("mBtnCancel", mBtnCancel).text("Cancel");
    b.member("mNextNode", mNextNode);
    b.member("mTip", mTip).text("TomorrowGet");
    b.action("onBtnOK", &ExitDialog::onBtnOK);
    b.action("onBtnCancel", &ExitDialog::onBtnCancel);
}

// The buttons outrank this dialog's mask by the dialog's own lead, which is the priority they would be given.
void ExitDialog::onLoaded() {
    // One cycle takes a second: half a second down to 0.9, half a second back to full size.
    mBlueLight->runAction(
        act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1.0f))));
    msPopup = true;
    _createReward();
}

// Runs once per dialog: the nodes it adds are not removed again, so a second call would stack
// another picture and label on the first.
void ExitDialog::_createReward() {
    mReward = nextLoginReward(StaticGlobal::shared().loginRewards, UserProxy::shared().loginDays);
    // Every reward already claimed: nothing to look forward to, so neither tip nor picture.
    mTip->setVisible(mReward.has_value());
    mBlueLight->setVisible(mReward.has_value());
    if (!mReward) return;

    // At least 1, since the chosen row's day lies beyond loginDays. With 3 login days, a row for
    // day 4 gives 1 and the "TomorrowGet" text, while day 5 gives 2 and the text with the number.
    const int days = mReward->day - UserProxy::shared().loginDays;
    mTip->setString(days == 1 ? tr("TomorrowGet") : formatText("%s %d %s", tr("ThereAre1"), days, tr("ThereAre2")));
    // Boxes get a picture without an amount. A type without a case here would leave the tip and
    // the light showing with no picture.
    switch (mReward->type) {
    case LoginRewardType::Coin:
        _addPicture("choujiang_tongbi03.png");
        _addLabel(gTQCommaPrint(mReward->num), kAmountFontSize, kAmountAt);
        break;
    case LoginRewardType::Money:
        _addPicture(mReward->day == kFirstGemDay ? "choujiang_baoshi01.png" : "choujiang_baoshi03.png");
        _addLabel(gTQCommaPrint(mReward->num), kAmountFontSize, kAmountAt);
        break;
    case LoginRewardType::Equip:
        _addPicture("equip_bg_orange.jpg", kEquipGroundScale);
        // Placed at the picture's own centre, where amounts sit 34 units lower, at kAmountAt.
        _addLabel("?", kUnknownFontSize, kRewardAt);
        break;
    case LoginRewardType::Box: _addPicture("baoxiang_tong.png"); break;
    case LoginRewardType::SecondBox: _addPicture("baoxiang_yin.png"); break;
    }
}

void ExitDialog::_addPicture(const std::string& file, float scale) {
    const auto picture = Sprite::create(file);
    picture->setPosition(kRewardAt);
    picture->setScale(scale);
    addChild(picture);
}

void ExitDialog::_addLabel(const std::string& text, float fontSize, Vec2 at) {
    const auto label = Label::create(text, kDefaultFont, fontSize);
    label->setPosition(at);
    label->setOutline(Color{40, 22, 10});
    addChild(label);
}

// Nothing after close() uses the dialog's members. The notice goes out ahead of Hardware::exits(),
// as code after that call cannot be counted on to run.
void ExitDialog::onBtnOK() {
    playClick();
    close();
    post("AppExit");
    Hardware::exits();
}

void ExitDialog::onBtnCancel() {
    playClick();
    close();
}

} // namespace velmora
