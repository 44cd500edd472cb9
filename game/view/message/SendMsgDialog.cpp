/*
 * Takes the recipient's gid from the dialog's user data, reads the text from a chat edit box that
 * is added in code, and sends both to the server. Sending does not close the dialog; the
 * "SendTextMsg" notice does, after a toast.
 */
#include "game/view/message/SendMsgDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/net/social/MessageCommands.h"
#include "game/widgets/EditBox.h"

namespace velmora {

LAYOUT_CLASS(SendMsgDialog);

namespace {

constexpr Vec2 kInputShift{2, 35};

} // namespace

void SendMsgDialog::bind(layout::Binder& b) {
    b.member("mTime", mTime);
    b.member("mBtnCancel", mBtnCancel).text("Cancel");
    b.member("mBtnSend", mBtnSend).text("Send");
    b.action("onBtnCancel", &SendMsgDialog::onBtnCancel);
    b.action("onBtnSend", &SendMsgDialog::onBtnSend);
}

void SendMsgDialog::onLoaded() {
    observe(this, {"SendTextMsg"}, [this] {
        showToast(tr("SendSucceed"));
        close();
    });
    mInput = addChild(EditBox::createForChat(kInputSize));
    mInput->setName("mInput");
    // Half the box's size is taken from the centre before the shift: 478 by 214 gives (-239,
    // -107), and with (2, 35) the box lands at (-237, -72) from the centre.
    mInput->setPosition(VisibleRect::center() - Vec2{kInputSize.width, kInputSize.height} / 2 + kInputShift);
}

void SendMsgDialog::refresh() {
    if (const OtherDetailInfo* other = getUserData().get<OtherDetailInfo>()) mGid = other->gid;
}

void SendMsgDialog::onBtnSend() {
    playClick();
    const std::string& text = mInput->getContentText();
    // An empty text only brings a toast: nothing is sent and the dialog stays open.
    if (text.empty()) return showToast(tr("SendMsgNull"));
    sendTextMsg(mGid, text);
}

void SendMsgDialog::onBtnCancel() {
    playClick();
    close();
}

} // namespace velmora
