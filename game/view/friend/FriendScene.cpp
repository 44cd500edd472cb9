/*
 * Runs the friend list screen on top of FriendProxy and StaticGlobal, which hold the friends, the
 * counts and the cap; the scene keeps no copy of them. Buttons send commands, and the observers
 * set up in onLoaded() redraw the part that the answer changed. The list view pulls its rows
 * through callbacks, in reverse order of the friends, so _friendAt() and rowOf() must stay each
 * other's mirror.
 */
#include "game/view/friend/FriendScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/FriendCode.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/common/UserInfo.h"
#include "game/view/friend/FriendItem.h"
#include "game/view/friend/FriendRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"

namespace velmora {

constexpr int kFriendLesson = 6; // the lesson that the friend list opens

LAYOUT_CLASS(FriendScene);

void FriendScene::bind(layout::Binder& b) {
    b.member("mLimitTitle", mLimitTitle).text("FriendLimit");
    b.member("mLimit", mLimit);
    b.member("mPointTitle", mPointTitle).text("WishPoint");
    b.member("mPoint", mPoint);
    b.member("mIDTitle", mIDTitle).text("FriendID");
    b.member("mFIDTitle", mFIDTitle).text("FID");
    b.member("mFID", mFID);
    b.member("mNoneTip", mNoneTip).text("FriendNoneTip");
    b.member("mBtnAdd", mBtnAdd).text("Add");
    b.member("mBtnBuy", mBtnBuy);
    b.member("mBtnBack", mBtnBack);
    b.member("mBtnBg", mBtnBg);
    b.member("mScrollView", mScrollView);
    b.member("mScrollBg", mScrollBg);
    b.member("mTopNode", mTopNode);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.action("onBtnAdd", &FriendScene::onBtnAdd);
    b.action("onBtnBuy", &FriendScene::onBtnBuy);
    b.action("onBtnBack", &FriendScene::onBtnBack);
}

// The layout pins the panels to the screen's edges; the list waits for the server's.
void FriendScene::onLoaded() {
    observe(this, {"DelFriend"}, &FriendScene::refresh);
    // The lesson starts after the redraw, so that it finds the rows of the new list in place.
    observe(this, {"GetFriendList"}, [this] {
        refresh();
        QNPlayerGuide::startIfDue(kFriendLesson);
    });
    observe(this, {"AddFriendRequest", "AddFriendRequestByFid"}, [] { showToast(tr("AddFriendSucceed")); });
    // A single wish earns the fixed amount from the tables; for a wish to all, the notification
    // carries the points as an int.
    observe(this, {"GiveWish"}, [this] { _onWish(StaticGlobal::shared().friends.wish); });
    observe(this, {"GiveAllWish"}, [this](const NotificationObserver& seen) { _onWish(seen.getObject().as<int>()); });
    observe(this, {"UpdateGuideID"}, &FriendScene::_refreshPoint);
    // Wishes given are all that is redrawn here, without reloading the list, so the scroll
    // position is left alone.
    observe(this, {"GetSelfInfo"}, &FriendScene::_refreshWishBtn);
    // A purchase changes the cap but no row, so the count is enough.
    observe(this, {"BuyFriendListMax"}, [this] {
        _refreshCount();
        showToast(tr("164"));
    });
    // Matches by code alone, whichever command failed: it is the other player's list that is full,
    // which can't be checked before sending.
    observe(this, {kNetError}, [](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && error->code == static_cast<int>(NetErrorCode::TheirFriendsFull)) showToast(tr("FriendListFull"));
    });

    // The input field is made in code rather than bound from the layout as the other members are.
    mCodeBox = mTopNode->addChild(TextInput::create(kCodeBoxSize, NineSlice::create("blank.png")));
    mCodeBox->setName("mCodeBox");
    mCodeBox->setAnchorPoint({0.5f, 0.5f});
    // kCodeBoxAt is given in the space that mTopNode sits in, while a child is placed relative to
    // its parent. With mTopNode at (0, 700), the box would get (415, 42).
    mCodeBox->setPosition(kCodeBoxAt - mTopNode->getPosition());
    // Hidden until a refresh has counted the friends, so that the tip doesn't show while the list
    // is still on its way.
    mNoneTip->setVisible(false);
    // The count is read from the proxy at each call, so reloadData() is enough after the friends
    // have changed.
    mScrollView->setSource({.count = [] { return static_cast<int>(FriendProxy::shared().friends.size()); },
                            .rowSize =
                                [](int) {
                                    return Size{kListWidth, FriendItem::kHeight};
                                },
                            .makeRow =
                                [this] {
                                    // A new row is blank; fillRow gives it a friend. The view is
                                    // set once here, as it is the same for whichever friend the
                                    // row shows.
                                    const Ref<FriendItem> row = FriendItem::create();
                                    row->setScrollView(mScrollView);
                                    return Ref<Node>(row);
                                },
                            .fillRow = {this, [](Node& row, int index) {
                                            auto& item = dynamic_cast<FriendItem&>(row);
                                            // The record goes in before refresh(), which draws
                                            // from the row's copy.
                                            item.setInfo(FriendProxy::shared().friends.at(_friendAt(index)));
                                            item.refresh();
                                        }}});
    // Comes last, so that the observers and the list's callbacks are ready when the answer
    // arrives.
    getFriendList();
}

void FriendScene::refresh() {
    _refreshCount();
    mFID->setString(UserProxy::shared().getSelfInviteCode());
    _refreshPoint();
    _refreshFriend();
}

void FriendScene::_refreshCount() {
    mLimit->setString(formatText("%d/%d", FriendProxy::shared().friendCount, StaticGlobal::shared().friendListMax));
}

void FriendScene::_refreshPoint() {
    mPoint->setString(gTQCommaPrint(FriendProxy::shared().wishPoint));
}

// Rows stack upwards from the first friend, and the view opens at the top, on the last: the list's first row is the
// last friend. Only the rows in view and a few ahead are built.
void FriendScene::_refreshFriend() {
    const int count = static_cast<int>(FriendProxy::shared().friends.size());
    mNoneTip->setVisible(count == 0);
    mScrollView->reloadData();
    _refreshWishBtn();
}

// With 5 friends, row 0 shows friend 4 and row 4 shows friend 0.
int FriendScene::_friendAt(int row) {
    return static_cast<int>(FriendProxy::shared().friends.size()) - 1 - row;
}

FriendItem* FriendScene::rowOf(int friendIndex) const {
    const int count = static_cast<int>(FriendProxy::shared().friends.size());
    // The same subtraction turned round: of 5 friends, friend 4 is in row 0. A row that isn't
    // built gives null, and the cast passes that on.
    return dynamic_cast<FriendItem*>(mScrollView->rowAt(count - 1 - friendIndex));
}

void FriendScene::_refreshWishBtn() {
    // Touches the built rows alone; the others read their state when they are filled. The cast to
    // a reference throws on a foreign node, so makeRow must go on creating FriendItem rows.
    for (const auto& [index, row] : mScrollView->getRows()) dynamic_cast<FriendItem&>(*row).refreshWishBtn();
}

// The points serve the toast; the total on screen is read from the proxy, which must already
// include them.
void FriendScene::_onWish(int points) {
    _refreshPoint();
    _refreshWishBtn();
    showToast(trGrouped("GetWishPointSucceed", points));
}

// The button reads the field as it stands, also while the keyboard is still open.
void FriendScene::onBtnAdd() {
    playClick();
    // The full list is tested first, so the player hears of it before any fault in the typed code.
    if (FriendProxy::shared().friendCount >= StaticGlobal::shared().friendListMax)
        return showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::FriendsFull))));
    const std::string& code = mCodeBox->getText();
    if (const std::string_view refusal = friendCodeRefusal(code, UserProxy::shared().user.fid); !refusal.empty())
        return showToast(tr(refusal));
    // Reached with a code that has passed the checks, so it can be turned into an id.
    addFriendRequestByFid(getFidByS(code));
}

int FriendScene::_slotPrice() const {
    const StaticGlobal& global = StaticGlobal::shared();
    // The purchases made are not stored here but follow from how far the cap has risen above its
    // starting value.
    return friendSlotPrice(global.friendListMax, global.init.friendmax, global.buyfriendmax.add,
                           global.buyfriendmax.money);
}

void FriendScene::onBtnBuy() {
    playClick();
    // The alert quotes the price and the number of slots that one purchase adds.
    showAlert({.text = tr("BuyFriendgTip", gTQCommaPrint(_slotPrice()), StaticGlobal::shared().buyfriendmax.add),
               .onOk = {this, &FriendScene::_buyFriend}});
}

void FriendScene::_buyFriend() {
    // The price is worked out anew on confirmation, from the cap as it stands then. If the money
    // check fails, no command is sent.
    if (gCheckMoney(_slotPrice())) buyFriendListMax();
}

void FriendScene::onBtnBack() {
    playClick();
    Framework::shared().changeToLastState();
}

} // namespace velmora
