#include "game/view/message/ChatDialog.h"

#include <ranges>

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetErrors.h"
#include "game/net/social/MessageCommands.h"
#include "game/view/common/UserImage.h"
#include "game/view/message/ChatBubbles.h"
#include "game/widgets/EditBox.h"

namespace velmora {

LAYOUT_CLASS(ChatDialog);

namespace {

Ref<Label> chatLabel(const std::string& text) {
    Ref<Label> label = Label::create(text, kDefaultFont, ChatDialog::kTextSize);
    label->setHorizontalAlignment(HAlign::Left);
    label->setAnchorPoint({0, 0});
    return label;
}

} // namespace

void ChatDialog::bind(layout::Binder& b) {
    b.member("mScroll", mScroll);
    b.member("mBtnClear", mBtnClear).text("Clear");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mBtnReply", mBtnReply).text("Reply");
    b.action("onBtnClear", &ChatDialog::onBtnClear);
    b.action("onBtnClose", &ChatDialog::onBtnClose);
    b.action("onBtnReply", &ChatDialog::onBtnReply);
}

// It hears no reply but a refusal of its own line, which then leaves the conversation again.
void ChatDialog::onLoaded() {
    observe(this, {"SendTextMsg"}, [this] {
        if (!mPending.empty()) mPending.pop_front();
    });
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && error->cmd == "SendTextMsg" && !mPending.empty()) _onRefused();
    });
    mInput = addChild(EditBox::createForChat(kInputSize));
    mInput->setName("mInput");
    mInput->setPosition(kInputAt);
}

void ChatDialog::refresh() {
    if (const ChatInfo* chat = getUserData().get<ChatInfo>(); chat && mPeer == 0) mPeer = chat->gid;
    Node& list = *mScroll->getContainer();
    list.removeAllChildren();
    MessageProxy& messages = MessageProxy::shared();
    ChatInfo* chat = messages.getChat(mPeer);
    const UserVO& self = UserProxy::shared().user;
    float y = 0;
    const std::vector<ChatItemInfo> none;
    for (const ChatItemInfo& line : chat ? chat->items : none) {
        // A line of the peer's is there only when the chat is.
        const bool peers = line.fromPeer && chat;
        const Ref<UserImage> avatar = UserImage::create(this);
        avatar->mBtnBg->setVisible(false);
        avatar->parentScrollView = mScroll;
        avatar->setScale(kAvatarWidth / avatar->getContentSize().width);
        avatar->setVipLevel(UserProxy::getVipLevel(peers ? chat->pay : self.pay));
        avatar->setAvatar(peers ? chat->avatar : self.avatar);
        avatar->setGid(peers ? chat->gid : self.gid);

        Ref<Label> text = chatLabel(line.msg);
        if (text->getContentSize().width > kWidestText) {
            text = chatLabel(line.msg);
            text->setDimensions({kWidestText, 0});
        }
        const Ref<Label> time = chatLabel(GlobalProxy::shared().getTimeStr(line.time));
        const BubblePlace place = placeBubble(y, text->getContentSize(), time->getContentSize(), line.fromPeer);
        const Ref<NineSlice> bubble = NineSlice::create("vip_9gong.png");
        bubble->setAnchorPoint({0, 0});
        bubble->setContentSize(place.bubbleSize);
        bubble->setPosition(place.bubble);
        avatar->setPosition(place.avatar);
        text->setPosition(place.text);
        time->setPosition(place.time);
        for (const Ref<Node>& node : std::initializer_list<Ref<Node>>{avatar, bubble, text, time}) list.addChild(node);
        y = place.nextY;
    }
    mScroll->setContainerSize({kListWidth, y});
    mScroll->setContentOffset({0, mScroll->getViewSize().height - y});

    if (chat && chat->unread > 0) {
        chat->unread = 0;
        post("GetTextMessage");
        updateTextMessageFlag(mPeer);
    }
    messages.updateUnreadChatCount();
}

// The line shows at once; should the server refuse it, it leaves the conversation again.
void ChatDialog::onBtnReply() {
    playClick();
    const std::string text = mInput->getContentText();
    if (text.empty()) return showToast(tr("SendMsgNull"));
    sendTextMsg(mPeer, text);
    if (ChatInfo* chat = MessageProxy::shared().getChat(mPeer)) {
        const ChatItemInfo line{GlobalProxy::shared().serverTime, false, text};
        chat->items.insert(std::ranges::upper_bound(chat->items, line.time, {}, &ChatItemInfo::time), line);
    }
    mPending.push_back(text);
    mInput->setString({});
    refresh();
    post("GetTextMessage");
}

// Replies come in the order of the requests, so the refused line is the oldest still waiting.
void ChatDialog::_onRefused() {
    const std::string text = mPending.front();
    mPending.pop_front();
    if (ChatInfo* chat = MessageProxy::shared().getChat(mPeer)) {
        std::vector<ChatItemInfo>& items = chat->items;
        const auto sent = std::find_if(items.rbegin(), items.rend(),
                                       [&](const ChatItemInfo& line) { return !line.fromPeer && line.msg == text; });
        if (sent != items.rend()) items.erase(std::next(sent).base());
    }
    refresh();
    post("GetTextMessage");
}

void ChatDialog::onBtnClear() {
    playClick();
    showAlert({.text = tr("DelectMessageTip"), .onOk = {this, &ChatDialog::_delMessage}});
}

// The conversation goes here whatever the server answers.
void ChatDialog::_delMessage() {
    delTextMessage(mPeer);
    MessageProxy::shared().clearChatByGid(mPeer);
    post("GetTextMessage");
    close();
}

} // namespace velmora
