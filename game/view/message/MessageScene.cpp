#include "game/view/message/MessageScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/net/NetErrors.h"
#include "game/net/social/MessageCommands.h"
#include "game/view/common/Renewal.h"
#include "game/view/common/UserInfo.h"
#include "game/view/home/MainMenu.h"
#include "game/view/message/MessageRows.h"
#include "game/view/message/MsgItem.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(MessageScene);

namespace {

constexpr std::string_view kLettersCmd = "GetPrivateMessage", kChatsCmd = "GetTextMessage";

} // namespace

void MessageScene::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Message");
    b.member("mLimit", mLimit).text("MessageLimit");
    b.member("mNoneTip", mNoneTip).text("MessageNoneTip");
    b.member("mScroll", mScroll);
    b.member("mNodeChat", mNodeChat);
    b.member("mTopNode", mTopNode);
    b.member("mBtnChange", mBtnChange);
    b.member("mNew", mNew);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.action("onBtnChange", &MessageScene::onBtnChange);
}

// Every reply that touches the box carries the whole of it, so each redraw shows the server's state.
void MessageScene::onLoaded() {
    observe(this, {"GetPrivateMessage", "GetTextMessage"}, &MessageScene::refresh);
    observe(this, {"AddFriendResponse"}, [this] {
        showToast(tr("OperationSuccess"));
        refresh();
    });
    observe(this, {"DelMessage"}, [this] {
        showToast(tr("DelSucceed"));
        refresh();
    });
    observe(this, {"GetWishPoint", "GetAllWishPoint"},
            [this](const NotificationObserver& seen) { _onCollected(seen.getObject().as<int>()); });
    observe(this, {"GetRewardMsg"}, [this] {
        showAlert({.text = GlobalProxy::shared().reward.getRewardStr(), .onlyOneButton = true});
        refresh();
    });
    observe(this, {kNetError}, [](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && error->code == static_cast<int>(NetErrorCode::TheirFriendsFull)) showToast(tr("FriendListFull"));
    });
    // After the layout has followed a window's new size.
    Director::shared().addResizeHook({this, [this] {
                                          if (mChatTable) _fitChatTable();
                                      }});
    mNodeChat->setVisible(false);
    mTitleY = mTitle->getPosition().y;
    mScroll->setSource(
        {.count = [this] { return mShowChats ? 0 : static_cast<int>(MessageProxy::shared().system.size()); },
         .rowSize =
             [](int) {
                 return Size{kListWidth, MessageRow::kHeight};
             },
         .kindOf = [](int index) { return MessageRow::kindOf(MessageProxy::shared().system.at(_letterAt(index))); },
         .makeRowOfKind =
             [this](int kind) {
                 Ref<MessageRow> row = MessageRow::createOfKind(kind);
                 if (row) row->setScrollView(mScroll);
                 return Ref<Node>(row);
             },
         .fillRow = {this, [](Node& row, int index) {
                         auto& letter = dynamic_cast<MessageRow&>(row);
                         letter.setMessage(MessageProxy::shared().system.at(_letterAt(index)));
                         letter.refresh();
                     }}});
    getPrivateMessage(); // first, so that the box on its way is not drawn as empty
    _refreshView();
}

void MessageScene::refresh() {
    mNodeChat->setVisible(false);
    if (mChatTable) mChatTable->setTableTouch(false);
    _refreshView();
}

void MessageScene::_refreshView() {
    // The title names the list on screen; how long letters are kept says nothing of the chats, and without that line
    // the title stands level with the switch.
    mTitle->setString(tr(mShowChats ? "Chat" : "Message"));
    mLimit->setVisible(!mShowChats);
    mTitle->setPositionY(mShowChats ? mBtnChange->getPosition().y : mTitleY);
    if (mShowChats) {
        _showPrivate();
        mBtnChange->setTitle(tr("System"));
    } else {
        _showPublic();
        mBtnChange->setTitle(tr("Chat"));
    }
    mNew->showNumber(MessageProxy::shared().getUnreadCount(mShowChats, !mShowChats));
}

// Rows stack upwards from the first mail, and the view opens at the top, on the last: the list's first row is the
// last mail. Only the rows in view and a few ahead are built; a kind without a row leaves its slot empty.
void MessageScene::_showPublic() {
    // Letters on their way, or that could not be had, are not said to be none.
    mNoneTip->setVisible(MessageProxy::shared().system.empty() && listCame(kLettersCmd));
    mScroll->reloadData();
}

int MessageScene::_letterAt(int row) {
    return static_cast<int>(MessageProxy::shared().system.size()) - 1 - row;
}

MessageRow* MessageScene::rowOf(int letterIndex) const {
    const int count = static_cast<int>(MessageProxy::shared().system.size());
    return dynamic_cast<MessageRow*>(mScroll->rowAt(count - 1 - letterIndex));
}

void MessageScene::_showPrivate() {
    mScroll->reloadData(); // the letters leave
    if (!mChatTable) {
        mChatTable = mNodeChat->addChild(TableMsg::create());
        _fitChatTable();
    }
    mNodeChat->setVisible(true);
    mChatTable->setTableTouch(true);
    mNoneTip->setVisible(MessageProxy::shared().chats.empty() && listCame(kChatsCmd));
    mChatTable->reloadData();
}

// The conversations take the letters' place, which the layout keeps between the tab bar and the top panel.
void MessageScene::_fitChatTable() {
    const Rect list = mScroll->boundingBox();
    const float width = TableMsg::kRowSize.width;
    mChatTable->fitTo({list.center().x - width / 2, list.y, width, list.height});
}

void MessageScene::_onCollected(int points) {
    showToast(trGrouped("GetWishPointSucceed", points));
    refresh();
}

// The rows and the button's title change only when the reply has arrived.
void MessageScene::onBtnChange() {
    playClick();
    mShowChats = !mShowChats;
    if (mShowChats)
        getTextMessage();
    else
        getPrivateMessage();
}

} // namespace velmora
