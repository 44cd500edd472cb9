#include "game/view/message/ChatDialog.h"

#include <ranges>

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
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

// One line of the conversation: the speaker's avatar, the bubble, the text and its time, placed within the row.
class ChatLine : public Node {
public:
    static Ref<ChatLine> create(ListView* list) {
        Ref<ChatLine> line = make<ChatLine>();
        line->build(list);
        return line;
    }

    void build(ListView* list) {
        mAvatar = addChild(UserImage::create(this));
        mAvatar->mBtnBg->setVisible(false);
        mAvatar->parentScrollView = list;
        mAvatar->setScale(ChatDialog::kAvatarWidth / mAvatar->getContentSize().width);
        mBubble = addChild(NineSlice::create("vip_9gong.png"));
        mBubble->setAnchorPoint({0, 0});
        mText = addChild(chatLabel({}));
        mTime = addChild(chatLabel({}));
    }

    void show(const ChatItemInfo& line, const ChatInfo* chat) {
        // A line of the peer's is there only when the chat is.
        const bool peers = line.fromPeer && chat;
        const UserVO& self = UserProxy::shared().user;
        mAvatar->setVipLevel(UserProxy::getVipLevel(peers ? chat->pay : self.pay));
        mAvatar->setAvatar(peers ? chat->avatar : self.avatar);
        mAvatar->setGid(peers ? chat->gid : self.gid);
        setLineText(*mText, line.msg);
        mTime->setString(GlobalProxy::shared().getTimeStr(line.time));
        const BubblePlace place = placeBubble(0, mText->getContentSize(), mTime->getContentSize(), line.fromPeer);
        mBubble->setContentSize(place.bubbleSize);
        mBubble->setPosition(place.bubble);
        mAvatar->setPosition(place.avatar);
        mText->setPosition(place.text);
        mTime->setPosition(place.time);
        setContentSize({ChatDialog::kListWidth, place.nextY});
    }

    // A line wider than the bubble allows wraps within it.
    static void setLineText(Label& label, const std::string& text) {
        label.setDimensions({});
        label.setString(text);
        if (label.getContentSize().width > ChatDialog::kWidestText) label.setDimensions({ChatDialog::kWidestText, 0});
    }

    // What a row of one line of text stands at until it is built and measured: most lines are that short, and a
    // conversation of any length opens in the same time. The time under the text is one line as well.
    static float estimatedHeight(float lineHeight) {
        return placeBubble(0, {0, lineHeight}, {0, lineHeight}, true).nextY;
    }

private:
    UserImage* mAvatar = nullptr;
    NineSlice* mBubble = nullptr;
    Label *mText = nullptr, *mTime = nullptr;
};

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

// The newest line on top, the list's first row; only the rows in view and a few ahead are built. The rows show the
// conversation as it stood at this refresh: what the server brings later shows when the dialog is opened again.
void ChatDialog::refresh() {
    if (const ChatInfo* chat = getUserData().get<ChatInfo>(); chat && mPeer == 0) mPeer = chat->gid;
    MessageProxy& messages = MessageProxy::shared();
    ChatInfo* chat = messages.getChat(mPeer);
    mShown = chat ? std::optional<ChatInfo>(*chat) : std::nullopt;
    if (!mListReady) {
        mListReady = true;
        const float rowHeight =
            ChatLine::estimatedHeight(chatLabel(GlobalProxy::shared().getServerTimeStr())->getContentSize().height);
        // A row's true height is that of the row built, which `ChatLine::show` sizes to its line.
        mScroll->setSource({.count = [this] { return mShown ? static_cast<int>(mShown->items.size()) : 0; },
                            .estimatedRowSize =
                                [rowHeight](int) {
                                    return Size{kListWidth, rowHeight};
                                },
                            .makeRow = [this] { return Ref<Node>(ChatLine::create(mScroll)); },
                            .fillRow = {this, [this](Node& row, int index) {
                                            const std::vector<ChatItemInfo>& lines = mShown->items;
                                            dynamic_cast<ChatLine&>(row).show(
                                                lines[lines.size() - 1 - static_cast<std::size_t>(index)], &*mShown);
                                        }}});
    }
    mScroll->reloadData();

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
