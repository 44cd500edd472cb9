/*
 * Shows one friend's details and lets the player write to him or end the friendship. The buttons
 * work on mOther, the copy that refresh() takes from the dialog's parameter. Deleting takes three
 * steps: an alert asks, _delFriend() sends the command, and the "DelFriend" notification closes
 * the dialog. Until that arrives the dialog stays open.
 */
#include "game/view/friend/FriendDetailDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/player/OtherDetailContent.h"

namespace velmora {

LAYOUT_CLASS(FriendDetailDialog);

void FriendDetailDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("FriendInfo");
    b.member("mName", mName);
    b.member("mDetail", mDetail);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnSend", mBtnSend).text("SendMessage");
    b.member("mBtnDelect", mBtnDelect).text("DelectFriend");
    // This class declares no onBtnClose of its own; the handler is the one inherited from its
    // base.
    b.action("onBtnClose", &FriendDetailDialog::onBtnClose);
    b.action("onBtnSend", &FriendDetailDialog::onBtnSend);
    b.action("onBtnDelect", &FriendDetailDialog::onBtnDelect);
}

// The list has dropped the friend before the notification, so the friend list below redraws without him.
void FriendDetailDialog::onLoaded() {
    observe(this, {"DelFriend"}, [this] {
        showToast(tr("DelSucceed"));
        close();
    });
}

void FriendDetailDialog::refresh() {
    if (const OtherDetailInfo* other = getUserData().get<OtherDetailInfo>()) mOther = *other;
    // The panel gets its data before it redraws, as its refresh() takes no argument.
    mDetail->setUserData(mOther);
    mDetail->refresh();
}

void FriendDetailDialog::onBtnSend() {
    playClick();
    Framework::shared().popup("SendMsgDialog", mOther);
}

void FriendDetailDialog::onBtnDelect() {
    // Nothing is deleted yet: the command goes out when the alert is confirmed.
    playClick();
    showAlert({.text = tr("DelFriendTip"), .onOk = {this, &FriendDetailDialog::_delFriend}});
}

void FriendDetailDialog::_delFriend() {
    // The id is stored in the proxy before the command is sent, so it is in place when the answer
    // comes.
    FriendProxy::shared().delFriendGid = mOther.gid;
    delFriend(mOther.gid);
}

} // namespace velmora
