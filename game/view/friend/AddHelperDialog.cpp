/*
 * Offers to send a friend request to the helper passed in as the dialog's parameter. refresh()
 * copies that record, onBtnSend() sends its id if the player's own list has room, and
 * onBtnCancel() sends nothing. The dialog is gone by the time the server answers, so it arms
 * HelperRequestToasts, a singleton that outlives it and turns the next success or error of
 * "AddFriendRequest" into a toast.
 */
#include "game/view/friend/AddHelperDialog.h"

#include <utility>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/friend/FriendItem.h"

namespace velmora {

LAYOUT_CLASS(AddHelperDialog);

namespace {

// Of the "helper" numbers: the wish points of a friend's help, which the invitation promises.
constexpr int kFriendHelpPoints = 2;

// The request goes out as the dialog closes; its answer, which comes after, decides the toast.
class HelperRequestToasts : public Lifetime, public Singleton<HelperRequestToasts> {
public:
    HelperRequestToasts() {
        // The flag is read and cleared in one go, so an answer to a request that this dialog did
        // not send shows no toast from here.
        observe(this, {"AddFriendRequest"}, [this] {
            if (std::exchange(mArmed, false)) showToast(tr("AddFriendSucceed"));
        });
        observe(this, {kNetError}, [this](const NotificationObserver& seen) {
            const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
            // The order of the tests matters: the flag is cleared last, so an error of another
            // command leaves it armed for the answer still to come.
            if (!error || error->cmd != "AddFriendRequest" || !std::exchange(mArmed, false)) return;
            // Other error codes also disarm, but show no toast from this observer.
            if (error->code == static_cast<int>(NetErrorCode::TheirFriendsFull)) showToast(tr("FriendListFull"));
        });
    }
    void arm() { mArmed = true; }

private:
    // True from the sending of a helper's request until its success or its error arrives.
    bool mArmed = false;
};

} // namespace

void AddHelperDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("NewHelperPlayer");
    b.member("mTip", mTip);
    b.member("mFriendInfo", mFriendInfo);
    b.member("mBtnSend", mBtnSend).text("Send");
    b.member("mBtnCancel", mBtnCancel).text("Cancel");
    b.action("onBtnSend", &AddHelperDialog::onBtnSend);
    b.action("onBtnCancel", &AddHelperDialog::onBtnCancel);
}

void AddHelperDialog::onLoaded() {
    mTip->setString(trGrouped("SendFriendInviteTip", StaticGlobal::shared().friends.helper[kFriendHelpPoints],
                              FriendProxy::shared().wishPoint));
}

void AddHelperDialog::refresh() {
    // Without a record in the user data, the copy from an earlier refresh stays.
    if (const FriendInfo* helper = getUserData().get<FriendInfo>()) mHelper = *helper;
    mFriendInfo->setInfo(mHelper);
    mFriendInfo->refresh();
    // Must follow the row's own refresh(), which enables the wish button again for a friend not
    // yet wished; this hides it and turns it off.
    mFriendInfo->showWishBtn(false);
    mFriendInfo->showTime(false);
}

void AddHelperDialog::onBtnSend() {
    playClick();
    // With a full list nothing is sent or armed and the dialog stays open: at a cap of 50, 50
    // friends are refused and 49 pass.
    if (FriendProxy::shared().friendCount >= StaticGlobal::shared().friendListMax)
        return showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::FriendsFull))));
    addFriendRequest(mHelper.gid);
    HelperRequestToasts::shared().arm();
    close();
    post("CloseAddHelper");
}

void AddHelperDialog::onBtnCancel() {
    playClick();
    post("CloseAddHelper");
    close();
}

} // namespace velmora
