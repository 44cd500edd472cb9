/*
 * Takes a gift code from a text box and sends it to the server. The text reaches mCode when
 * editing ends, the OK button sends mCode, and the ExchangeCode notification shows the reward and
 * closes the dialog.
 */
#include "game/view/account/CDKeyDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/reward/RewardCommands.h"

namespace velmora {

LAYOUT_CLASS(CDKeyDialog);

void CDKeyDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("InputCDkeyTip");
    b.member("mBtnOK", mBtnOK).text("Exchange");
    b.member("mBtnClose", mBtnClose).text("Cancel");
    b.member("mCodeSprite", mCodeSprite);
    b.action("onBtnOK", &CDKeyDialog::onBtnOK);
    b.action("onBtnClose", &CDKeyDialog::onBtnClose);
}

void CDKeyDialog::onLoaded() {
    observe(this, {"ExchangeCode"}, &CDKeyDialog::_onExchanged);
    // The layout's field becomes the box's ground. A code has no length limit.
    mCodeSprite->removeFromParent();
    // The Ref member keeps the sprite alive between its removal from the layout and its use by the
    // box.
    mCodeBox = addChild(TextInput::create(kCodeBoxSize, mCodeSprite));
    mCodeBox->setName("mCodeBox");
    mCodeBox->setText(mCode);
    mCodeBox->setPosition(kCodeBoxAt);
    mCodeBox->setEditingEndedHandler({this, [this](TextInput& box) { mCode = box.getText(); }});
}

// Sent as typed: the server decides what a code is, blanks and case included.
void CDKeyDialog::onBtnOK() {
    playClick();
    // An empty code stops here with a toast, and no request is made.
    if (mCode.empty()) return showToast(tr("CDkeyNullTip"));
    exchangeCode(mCode);
}

void CDKeyDialog::_onExchanged() {
    // The reward text comes from GlobalProxy, so the reward must be stored there before the
    // notification is posted.
    showAlert({.text = GlobalProxy::shared().reward.getRewardStr(), .onlyOneButton = true});
    close();
}

} // namespace velmora
