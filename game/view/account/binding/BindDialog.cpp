/*
 * Links the player's account to Facebook or Google, unlinks it, and leads to the account switch. A
 * press on an unlinked provider starts a sign-in; update polls for its result and passes the id to
 * the server. A linked provider asks for confirmation first. The four link notifications call
 * refresh, which redraws both rows from UserProxy, so the account fields must be current before a
 * notification is posted.
 */
#include "game/view/account/binding/BindDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Social.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"

namespace velmora {

LAYOUT_CLASS(BindDialog);

namespace {

// The status names the present state and the button the opposite action: a linked account reads
// Bound beside a button titled Unbind.
void showLink(Label& status, Button& button, bool linked) {
    status.setString(tr(linked ? "Bound" : "Unbound"));
    button.setTitle(tr(linked ? "Unbind" : "Bind"));
    button.setBackground(linked ? "anniu_putongduan_un.png" : "anniu_putongduan_up.png");
}

} // namespace

void BindDialog::bind(layout::Binder& b) {
    b.member("mLinkToTitle", mLinkToTitle).text("LinkToTitle");
    b.member("mTips", mTips).text("LinkTips");
    b.member("mFBBindStatus", mFBBindStatus);
    b.member("mGPBindStatus", mGPBindStatus);
    b.member("mSpriteGP", mSpriteGP);
    b.member("mBtnLinkFB", mBtnLinkFB);
    b.member("mBtnLinkGP", mBtnLinkGP);
    b.member("mBtnSwitch", mBtnSwitch).text("SwitchAccount");
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &BindDialog::onBtnClose);
    b.action("onBtnSwitch", &BindDialog::onBtnSwitch);
    b.action("onBtnLinkGP", &BindDialog::onBtnLinkGP);
    b.action("onBtnLinkFB", &BindDialog::onBtnLinkFB);
}

void BindDialog::onLoaded() {
    observe(this, {"LinkToFBID", "LinkToGPID", "UnLinkWithFBID", "UnLinkWithGPID"}, &BindDialog::refresh);
    // The sign-in result is fetched in update, so linking depends on this call.
    scheduleUpdate();
}

void BindDialog::refresh() {
    const UserProxy& user = UserProxy::shared();
    // An empty account string is what marks a provider as not linked.
    showLink(*mFBBindStatus, *mBtnLinkFB, !user.facebookAccount.empty());
    showLink(*mGPBindStatus, *mBtnLinkGP, !user.googleAccount.empty());
}

void BindDialog::update(float) {
    const std::optional<SignIn::Result> result = mSignIn.poll();
    // While no result has come the optional is empty, and the frame ends here.
    if (!result) return;
    if (result->provider == SignIn::Provider::Facebook)
        NetController::shared().linkToFBID(result->id);
    else
        NetController::shared().linkToGPID(result->id);
}

void BindDialog::onBtnLinkFB() {
    playClick();
    _onLink(SignIn::Provider::Facebook);
}

void BindDialog::onBtnLinkGP() {
    playClick();
    _onLink(SignIn::Provider::Google);
}

void BindDialog::_onLink(SignIn::Provider provider) {
    const UserProxy& user = UserProxy::shared();
    const bool facebook = provider == SignIn::Provider::Facebook;
    // An account is already there, so the press means unlinking; the request waits for the alert's
    // OK.
    if (!(facebook ? user.facebookAccount : user.googleAccount).empty()) {
        return showAlert(
            {.text = tr("UnlinkConfirm"), .onOk = {this, facebook ? &BindDialog::_unlinkFB : &BindDialog::_unlinkGP}});
    }
    // A second press while the same provider is pending starts nothing new, but a press on the
    // other provider does start its sign-in.
    if (mSignIn.pending() != provider) mSignIn.start(provider);
}

void BindDialog::_unlinkFB() {
    NetController::shared().unLinkWithFBID();
}

void BindDialog::_unlinkGP() {
    NetController::shared().unLinkWithGPID();
    // Google also gets a sign-out on the device, which the Facebook path does not do.
    gGooglePlusSignOut();
}

// The switch reads the host's next sign-in itself: this dialog stops waiting for one, so that it is not also linked.
void BindDialog::onBtnSwitch() {
    playClick();
    // Comes before the popup, so that update here cannot take the result meant for the switch.
    mSignIn.forget();
    Framework::shared().popup("SwitchAccount");
}

} // namespace velmora
