/*
 * Draws one friend record and handles its wish button. The owner calls setInfo() and then
 * refresh(), which fills the labels and the avatar from the row's own copy; a list also hands over
 * its scroll view through setScrollView(). A tap on the button either wishes this friend at once
 * or, while several are still waiting, asks whether to wish them all.
 */
#include "game/view/friend/FriendItem.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/common/UserImage.h"

namespace velmora {

LAYOUT_CLASS(FriendItem);

// With 5 friends and 3 wished today, 5 > 4 holds and the player is asked, as two are left. With 4
// wished, 5 > 5 fails: the friend tapped is the last one, so there is nothing to ask.
bool asksToWishAll(int friends, int wishedToday) {
    return friends > wishedToday + 1;
}

Ref<FriendItem> FriendItem::create() {
    return layout::create<FriendItem>();
}

void FriendItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mTime", mTime);
    b.member("mAvatar", mAvatar);
    b.member("mBtnWish", mBtnWish).text("Wish");
    b.action("onBtnWish", &FriendItem::onBtnWish);
}

void FriendItem::setScrollView(ScrollView* view) {
    mScrollView = view;
    // The avatar and the button get the view too, as both take touches of their own inside the
    // scrolling list.
    mAvatar->parentScrollView = view;
    mBtnWish->setScrollView(view);
}

void FriendItem::refresh() {
    mAvatar->setVipLevel(UserProxy::getVipLevel(mInfo.pay));
    mAvatar->setAvatar(mInfo.avatar);
    mAvatar->setGid(mInfo.gid);
    mName->setString(mInfo.name);
    mLevel->setString(formatText("LV. %d", mInfo.level));
    refreshWishBtn();
    mTime->setString(tr("LastLoginTime", GlobalProxy::shared().getPassedTimeStr(mInfo.lastLogin, kMostDaysShown)));
}

void FriendItem::refreshWishBtn() {
    // A friend already wished keeps the button visible but disabled.
    mBtnWish->setEnabled(!FriendProxy::shared().hasWish(mInfo.gid));
}

void FriendItem::showWishBtn(bool shown) {
    mBtnWish->setVisible(shown);
    // This overrides the state that refreshWishBtn() set from the wishes given, so the order of
    // the two calls decides which one holds.
    mBtnWish->setEnabled(shown);
}

void FriendItem::_onlyWish(int gid) {
    giveWish(gid);
}

void FriendItem::_onekeyWish() {
    giveAllWish();
}

void FriendItem::showTime(bool shown) {
    mTime->setVisible(shown);
}

// The alert's buttons carry the friend's id, not the row, which a redraw may have replaced by then.
void FriendItem::onBtnWish() {
    // A touch that scrolled the list is no tap. The view is held weakly and is null for a row
    // outside a list, where the tap always counts.
    if (const ScrollView* view = mScrollView.get(); view && view->isTouchMoved()) return;
    playClick();
    const FriendProxy& friends = FriendProxy::shared();
    const int gid = mInfo.gid;
    if (!asksToWishAll(static_cast<int>(friends.friends.size()), static_cast<int>(friends.wishGiven.size())))
        return _onlyWish(gid);
    // Cancel is no way out here: it wishes this one friend, while OK wishes all. That is why the
    // alert asks for a close button as well.
    showAlert({.text = tr("OnekeyWish"),
               .onOk = &FriendItem::_onekeyWish,
               .onCancel = [gid] { _onlyWish(gid); },
               .okLabel = tr("AllWish"),
               .cancelLabel = tr("OnlyWish"),
               .showClose = true});
}

} // namespace velmora
