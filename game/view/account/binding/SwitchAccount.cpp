/*
 * Offers three ways to another account. The Facebook and Google buttons start a `SignIn`, which
 * `update` polls until an id arrives and is handed to the `NetController`; the mail button opens
 * `UnBindDialog` instead. All three share the pending sign-in as their gate, so a second choice
 * has no effect until the first has ended.
 */
#include "game/view/account/binding/SwitchAccount.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/net/NetController.h"

namespace velmora {

LAYOUT_CLASS(SwitchAccount);

void SwitchAccount::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("SwitchAccount");
    b.member("mTips", mTips).text("SwitchAccountTip");
    b.member("mBtnLinkFB", mBtnLinkFB);
    b.member("mBtnLinkGP", mBtnLinkGP);
    b.member("mBtnLinkMail", mBtnLinkMail);
    b.member("mSpriteGP", mSpriteGP);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &SwitchAccount::onBtnClose);
    b.action("onBtnLinkMail", &SwitchAccount::onBtnLinkMail);
    b.action("onBtnLinkGP", &SwitchAccount::onBtnLinkGP);
    b.action("onBtnLinkFB", &SwitchAccount::onBtnLinkFB);
}

// The providers' own names, which read the same in every language.
void SwitchAccount::onLoaded() {
    mBtnLinkFB->setTitle(tr("ProviderFacebook"));
    mBtnLinkGP->setTitle(tr("ProviderGoogle"));
    mBtnLinkMail->setTitle(tr("ProviderMail"));
    // Polling happens in `update`, so without this a finished sign-in would go unnoticed and the
    // buttons would stay blocked.
    scheduleUpdate();
}

void SwitchAccount::update(float) {
    const std::optional<SignIn::Result> result = mSignIn.poll();
    if (!result) return;
    // A result exists only for Facebook or Google, so the other branch can only mean Google.
    if (result->provider == SignIn::Provider::Facebook)
        NetController::shared().linkWithFBID(result->id);
    else
        NetController::shared().linkWithGPID(result->id);
}

void SwitchAccount::onBtnLinkFB() {
    playClick();
    // The click sounds even when a pending sign-in makes the press do nothing.
    if (_idle()) mSignIn.start(SignIn::Provider::Facebook);
}

void SwitchAccount::onBtnLinkGP() {
    playClick();
    if (_idle()) mSignIn.start(SignIn::Provider::Google);
}

void SwitchAccount::onBtnLinkMail() {
    playClick();
    if (_idle()) Framework::shared().popup("UnBindDialog");
}

} // namespace velmora
