/*
 * Offers three ways to spread the game: a Facebook story, invitations and the fan page. The
 * buttons call the host, whose success notifications raise counters, and update compares these
 * with the reported counts to send the server its commands. The FacebookFeed and FacebookInvite
 * notifications then show an alert and refresh the share button.
 */
#include "game/view/account/ShareDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Social.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/social/FriendCommands.h"

namespace velmora {

LAYOUT_CLASS(ShareDialog);

void ShareDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Share");
    b.member("mTip1", mTip1).text("ShareTip");
    b.member("mTip2", mTip2).text("InviteFriendTip");
    b.member("mBtnShare", mBtnShare).text("Publish");
    b.member("mBtnInvite", mBtnInvite).text("Invite");
    b.member("mBtnFollow", mBtnFollow);
    b.member("mBtnClose", mBtnClose);
    b.member("mShareNode", mShareNode);
    b.member("mInviteNode", mInviteNode);
    b.member("mLogo", mLogo);
    b.member("mLine", mLine);
    b.action("onBtnShare", &ShareDialog::onBtnShare);
    b.action("onBtnInvite", &ShareDialog::onBtnInvite);
    b.action("onBtnFollow", &ShareDialog::onBtnFollow);
    b.action("onBtnClose", &ShareDialog::onBtnClose);
}

void ShareDialog::onLoaded() {
    observe(this, {"FacebookFeed", "FacebookInvite", "FacebookShareSucceed", "FacebookInviteSucceed"},
            &ShareDialog::_onNotification);
    // Without this update would not run, and counted successes would not reach the server.
    scheduleUpdate();
}

// The button follows the wait only here: when it runs out meanwhile, the button stays off until the next reply.
void ShareDialog::refresh() {
    // Any remaining wait above 0 turns the button off.
    mBtnShare->setEnabled(UserProxy::shared().fbFeedRetainTime <= 0);
}

// The handlers only count; the server hears of them here, at most once a frame of each kind.
void ShareDialog::update(float) {
    if (mSharesSucceeded != mSharesReported) {
        // The count is caught up in one step: with 2 succeeded and 0 reported, reported becomes 2
        // and one command is sent. The next frame finds them equal and sends nothing.
        mSharesReported = mSharesSucceeded;
        facebookShare();
    }
    if (mInvitesSucceeded != mInvitesReported) {
        mInvitesReported = mInvitesSucceeded;
        // The request id is read when the report is sent, so several invitations counted in one
        // frame go out under the id held at that moment.
        facebookInvite(gRequestID);
    }
}

void ShareDialog::_onNotification(const NotificationObserver& observer) {
    // The names ending in Succeed only count. Of the rest, whatever is not FacebookFeed gets the
    // invitation text, so a further observed name needs a branch of its own.
    const std::string& name = observer.getName();
    if (name == "FacebookShareSucceed")
        ++mSharesSucceeded;
    else if (name == "FacebookInviteSucceed")
        ++mInvitesSucceeded;
    else
        _showSucceeded(name == "FacebookFeed" ? "FBShareSucceed" : "FBInviteSucceed");
}

void ShareDialog::_showSucceeded(std::string_view key) {
    showAlert({.text = tr(key), .onlyOneButton = true});
    // Reads the wait anew, as the share button may have to change after the reply.
    refresh();
}

void ShareDialog::onBtnShare() {
    playClick();
    const GlobalProxy& global = GlobalProxy::shared();
    gFacebookFeed(tr("FBFeedName1_ZR"), tr("FBFeedCaption1_TQ"), global.facebookUrl, global.facebookPic);
}

void ShareDialog::onBtnInvite() {
    playClick();
    gFacebookInvite();
}

void ShareDialog::onBtnFollow() {
    playClick();
    // The stored address wins; the built-in one serves when the setting is absent.
    openURL(Settings::shared().getString(kFanPageKey, kFanPageDefault));
}

} // namespace velmora
