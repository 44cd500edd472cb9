/*
 * Builds the mailbox rows, one class for each kind of message, and turns their buttons into
 * requests, alerts or the detail dialog. `MessageRow::kindOf` maps a message to a kind and
 * `createOfKind` makes the row for it; `refresh` then fills the row from `mMessage`, which must be
 * set by that time. Button handlers first ask `dragged`, so that scrolling the list does not
 * trigger them. Requests name a message by its `index` field, not by its place in the list.
 */
#include "game/view/message/MessageRows.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/MessageCommands.h"
#include "game/view/common/UserImage.h"
#include "game/view/message/MessageDetailDialog.h"

namespace velmora {

LAYOUT_CLASS(NormalItem);
LAYOUT_CLASS(AddFriendItem);
LAYOUT_CLASS(WishItem);
LAYOUT_CLASS(ActivityRewardItem);

namespace {

// Both types share a row class and are counted together by `otherWishes`.
bool isWish(const MessageInfo& message) {
    return message.type == MessageType::Wish || message.type == MessageType::HelpWish;
}

std::string passedSince(const MessageInfo& message) {
    return GlobalProxy::shared().getPassedTimeStr(message.time, 0);
}

// Buttons and avatars of the row let a drag of the list through and ignore the tap that ends it.
void linkToView(Node& node, ScrollView* view) {
    if (auto* button = dynamic_cast<Button*>(&node)) button->setScrollView(view);
    if (auto* avatar = dynamic_cast<UserImage*>(&node)) avatar->parentScrollView = view;
    // Reaches the whole subtree as it stands at the time of the call; nodes added to the row later
    // are not linked.
    for (const auto& child : node.getChildren()) linkToView(*child, view);
}

void openDetail(const MessageInfo& message, MessageDetailDialog::Mode mode) {
    // Set before the popup, since the dialog reads the mode when it refreshes. It is static and
    // outlasts the dialog, so each opening has to set it anew.
    MessageDetailDialog::msOnlyRead = mode;
    Framework::shared().popup("MessageDetailDialog", message);
}

} // namespace

// Counts the wishes of both types except the one with the given index. With wishes 4, 7 and 9 in
// the box, asking for 7 gives 2.
int otherWishes(const std::vector<MessageInfo>& box, int index) {
    return static_cast<int>(std::ranges::count_if(
        box, [&](const MessageInfo& message) { return isWish(message) && message.index != index; }));
}

// Folds `HelpWish` into `Wish`, so both yield the same kind and `WishItem` rows can serve either;
// `WishItem::refresh` tells them apart by the message's own type.
int MessageRow::kindOf(const MessageInfo& message) {
    return static_cast<int>(isWish(message) ? MessageType::Wish : message.type);
}

// Returns null for a type without a row class, which the caller has to expect.
Ref<MessageRow> MessageRow::createOfKind(int kind) {
    switch (static_cast<MessageType>(kind)) {
    case MessageType::Notice: return layout::create<NormalItem>();
    case MessageType::FriendRequest: return layout::create<AddFriendItem>();
    case MessageType::Wish:
    case MessageType::HelpWish: return layout::create<WishItem>();
    case MessageType::Reward: return layout::create<ActivityRewardItem>();
    default: return nullptr;
    }
}

// Call this once the row's buttons and avatar exist, because the link is made by walking its
// present children.
void MessageRow::setScrollView(ScrollView* view) {
    mScrollView = view;
    linkToView(*this, view);
}

// The shared header of friend requests and wishes, filled from `mMessage`.
void MessageRow::showSender(UserImage* avatar, Label* name, Label* level) const {
    avatar->setVipLevel(UserProxy::getVipLevel(mMessage.pay));
    avatar->setAvatar(mMessage.avatar);
    avatar->setGid(mMessage.gid);
    name->setString(mMessage.name);
    level->setString(formatText("LV. %d", mMessage.level));
}

// A row without a scroll view counts as not dragged, so its buttons still work.
bool MessageRow::dragged() const {
    const ScrollView* view = mScrollView.get();
    return view && view->isTouchMoved();
}

void MessageRow::askToDelete(int index) {
    // The callback captures the index by value and not the row, so the answer deletes the message
    // asked about whatever has become of the row. Nothing is sent until the player confirms.
    showAlert({.text = tr("DelectMessageTip"), .onOk = [index] { delMessage(index); }});
}

void NormalItem::bind(layout::Binder& b) {
    b.member("mName", mName).text("SystemMessage");
    b.member("mContent", mContent);
    b.member("mBtnView", mBtnView).text("View");
    b.member("mBtnDelect", mBtnDelect);
    b.action("onBtnView", &NormalItem::onBtnView);
    b.action("onBtnDelect", &NormalItem::onBtnDelect);
}

void NormalItem::refresh() {
    mContent->setString(mMessage.msg["msg"].asString());
}

void NormalItem::onBtnView() {
    // Checked before the click sound, so a drag that ends on the button stays silent as well.
    if (dragged()) return;
    playClick();
    openDetail(mMessage, MessageDetailDialog::Mode::Read);
}

void NormalItem::onBtnDelect() {
    if (dragged()) return;
    playClick();
    askToDelete(mMessage.index);
}

void AddFriendItem::bind(layout::Binder& b) {
    b.member("mAvatar", mAvatar);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mContent", mContent);
    b.member("mBtnAccept", mBtnAccept).text("Accept");
    b.member("mBtnRefuse", mBtnRefuse).text("Refuse");
    b.action("onBtnAccept", &AddFriendItem::onBtnAccept);
    b.action("onBtnRefuse", &AddFriendItem::onBtnRefuse);
}

void AddFriendItem::refresh() {
    showSender(mAvatar, mName, mLevel);
    mContent->setString(tr("AddFriendContent", passedSince(mMessage), mMessage.name));
}

void AddFriendItem::onBtnAccept() {
    if (dragged()) return;
    playClick();
    // The first argument carries the answer: 0 accepts, and `onBtnRefuse` sends 1.
    addFriendResponse(0, mMessage.index);
}

void AddFriendItem::onBtnRefuse() {
    if (dragged()) return;
    playClick();
    addFriendResponse(1, mMessage.index);
}

void WishItem::bind(layout::Binder& b) {
    b.member("mAvatar", mAvatar);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mContent", mContent);
    b.member("mBtnAccept", mBtnAccept).text("Collect");
    b.member("mBtnDelect", mBtnDelect);
    b.action("onBtnAccept", &WishItem::onBtnAccept);
    b.action("onBtnDelect", &WishItem::onBtnDelect);
}

void WishItem::refresh() {
    showSender(mAvatar, mName, mLevel);
    // A `HelpWish` message also carries a "point" number, which its text shows; a plain wish has
    // just the time and the name.
    mContent->setString(
        mMessage.type == MessageType::HelpWish
            ? trGrouped("HelperWishContent", passedSince(mMessage), mMessage.name, mMessage.msg["point"].asInt())
            : tr("WishContent", passedSince(mMessage), mMessage.name));
}

// Collecting makes no click of its own: the alert or the toast that follows speaks for it.
void WishItem::onBtnAccept() {
    if (dragged()) return;
    // Copied out of the message because the alert's callback may run after this method has
    // returned.
    const int index = mMessage.index;
    // With no other wish in the mailbox there is nothing to choose, so this one is collected
    // without asking.
    if (otherWishes(MessageProxy::shared().system, index) == 0) return _onlyCharge(index);
    // Cancel does not mean giving up here: that button is labelled for collecting just this wish,
    // and OK collects them all.
    showAlert({.text = tr("OnekeyCharge"),
               .onOk = &WishItem::_onekeyCharge,
               .onCancel = [index] { _onlyCharge(index); },
               .okLabel = tr("AllCharge"),
               .cancelLabel = tr("OnlyCharge"),
               .showClose = true});
}

// Static, like `_onekeyCharge`, so that the alert's callbacks need no row to call it on.
void WishItem::_onlyCharge(int index) {
    getWishPoint(index);
}

void WishItem::_onekeyCharge() {
    getAllWishPoint();
}

void WishItem::onBtnDelect() {
    if (dragged()) return;
    askToDelete(mMessage.index);
}

void ActivityRewardItem::bind(layout::Binder& b) {
    b.member("mName", mName).text("SystemMessage");
    b.member("mContent", mContent);
    b.member("mBtnReward", mBtnReward).text("View");
    b.action("onBtnReward", &ActivityRewardItem::onBtnReward);
}

void ActivityRewardItem::refresh() {
    // Reads "text", the same field that the detail dialog shows in reward mode, where `NormalItem`
    // reads "msg".
    mContent->setString(mMessage.msg["text"].asString());
}

void ActivityRewardItem::onBtnReward() {
    if (dragged()) return;
    playClick();
    // The button only opens the mail; the reward itself is requested from the dialog, which reward
    // mode gives its collect button.
    openDetail(mMessage, MessageDetailDialog::Mode::Reward);
}

} // namespace velmora
