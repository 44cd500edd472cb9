/*
 * Passes the shown player's data on to the embedded panel and sends the friend request for the
 * same player. The reply arrives as the "AddFriendRequest" notice, which only brings a toast, so
 * the page stays open after a request.
 */
#include "game/view/player/OtherDetailDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/player/OtherDetailContent.h"

namespace velmora {

LAYOUT_CLASS(OtherDetailDialog);

void OtherDetailDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnSend", mBtnSend).text("AddFriend");
    b.member("mTitle", mTitle).text("PlayerDetail");
    b.member("mDetail", mDetail);
    b.action("onBtnClose", &OtherDetailDialog::onBtnClose);
    b.action("onBtnSend", &OtherDetailDialog::onBtnSend);
}

// The buttons outrank the dialog's mask by themselves (Dialog), so none needs a priority of its own.
void OtherDetailDialog::onLoaded() {
    observe(this, {"AddFriendRequest"}, [] { showToast(tr("AddFriendSucceed")); });
}

void OtherDetailDialog::refresh() {
    // The panel reads its own user data, not the dialog's, so the data must be handed over before
    // the panel's refresh.
    mDetail->setUserData(getUserData());
    mDetail->refresh();
    const OtherDetailInfo* other = getUserData().get<OtherDetailInfo>();
    // A player who looks at his own page gets no button to befriend himself.
    if (other && other->gid == UserProxy::shared().user.gid) {
        mBtnSend->setVisible(false);
        mBtnSend->setEnabled(false);
    }
}

void OtherDetailDialog::onBtnSend() {
    const OtherDetailInfo* other = getUserData().get<OtherDetailInfo>();
    if (!other) return;
    // A full list is caught here without asking the server: with a limit of 50, the 50th friend
    // already blocks the request. The toast uses the text of the matching server error.
    if (FriendProxy::shared().friendCount >= StaticGlobal::shared().friendListMax) {
        showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::FriendsFull))));
        return;
    }
    addFriendRequest(other->gid);
}

} // namespace velmora
