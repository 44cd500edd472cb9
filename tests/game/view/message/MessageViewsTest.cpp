/*
 * Tests the message box, its chat dialog and the dialogs for sending and reading a message.
 * Letters and chats are written into the shared MessageProxy, then a posted request name plays the
 * server's answer and the scene draws what the proxy holds. Requests are counted with sent(),
 * while toasts and local notifications are collected in lists, so a test can tell what was asked
 * from what was shown. The chat tests read row positions with y growing upward: row 0 is the
 * newest line and the last row rests at 0. A refused request is played by posting kNetError with
 * that request's name.
 */
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/view/common/UserImage.h"
#include "game/view/invite/InviteCodeScene.h"
#include "game/view/message/ChatBubbles.h"
#include "game/view/message/ChatDialog.h"
#include "game/view/message/MessageDetailDialog.h"
#include "game/view/message/MessageRows.h"
#include "game/view/message/MessageScene.h"
#include "game/view/message/MsgItem.h"
#include "game/view/message/SendMsgDialog.h"
#include "game/widgets/Badges.h"
#include "game/widgets/EditBox.h"
#include "tests/game/view/friend/SocialFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Noon UTC of that day, twelve hours from either midnight, so a modest shift of the clock does not
// change the date.
constexpr std::int64_t kMarch5th2014 = 1'394'020'800;

// The bubble takes the wider of text and time plus 20, here 200 + 20, and both heights plus 10: 26
// + 26 + 10 = 62. The next line starts 10 further on, at 72. Own lines mirror this: the bubble
// ends at 310 + 220 = 530, and the text ends 10 before that, so it starts at 520 - 100 = 420.
TEST(ChatBubblesTest, TheOtherPlayersLinesGoLeftAndOwnLinesRight) {
    const BubblePlace peer = placeBubble(0, {100, 26}, {200, 26}, true);
    EXPECT_EQ(peer.bubbleSize, (Size{220, 62}));
    EXPECT_EQ(peer.bubble, (Vec2{70, 0}));
    EXPECT_EQ(peer.text, (Vec2{80, 5}));
    EXPECT_EQ(peer.time, (Vec2{80, 31}));
    EXPECT_EQ(peer.avatar, (Vec2{0, -3}));
    EXPECT_EQ(peer.nextY, 72);

    const BubblePlace own = placeBubble(0, {100, 26}, {200, 26}, false);
    EXPECT_EQ(own.text, (Vec2{420, 5}));
    EXPECT_EQ(own.time, (Vec2{320, 31}));
    EXPECT_EQ(own.bubble, (Vec2{310, 0}));
    EXPECT_EQ(own.avatar, (Vec2{540, -3}));
    EXPECT_EQ(placeBubble(72, {100.6f, 26}, {50, 26}, true).bubbleSize.width, 120) << "the width is cut to whole";
}

TEST(MessageRulesTest, DatesAndTheShareText) {
    GlobalProxy::shared().timeOffset = 0;
    EXPECT_EQ(mailDate(kMarch5th2014), "2014.3.5");
    // The code is passed as text, which keeps its leading zero.
    EXPECT_EQ(inviteShareText("Climb!", "http://x", "01934965249"),
              "Climb! Download link is: http://x  My Code is: 01934965249");
    const std::vector<MessageInfo> box{{.type = MessageType::Wish, .index = 1},
                                       {.type = MessageType::HelpWish, .index = 2},
                                       {.type = MessageType::Notice, .index = 3}};
    // The message with the given index is left out and the notice is no wish, so one of the three
    // counts. With the first message alone nothing remains.
    EXPECT_EQ(otherWishes(box, 1), 1);
    EXPECT_EQ(otherWishes({box[0]}, 1), 0);
}

struct MessageSceneTest : SocialViewTest {
    // Entering the state sends the first request for the letters. The cast to a reference throws
    // if another state is current, so a test cannot go on with the wrong scene.
    MessageScene& openBox() {
        Framework::shared().changeState("MessageScene");
        return dynamic_cast<MessageScene&>(*Framework::shared().getCurState());
    }
};

// Slots are 182 high. The unknown kind in the middle builds no row but keeps its slot, so the
// third message stands at 2 * 182 = 364 and the container is 3 * 182 = 546 high, with two rows in
// it.
TEST_F(MessageSceneTest, EachKindHasItsRowAndAnUnknownKindItsEmptySlot) {
    MessageScene& scene = openBox();
    EXPECT_EQ(sent("GetPrivateMessage"), 1);
    MessageProxy::shared().system = {{.type = MessageType::Notice, .index = 1, .msg = Json{{"msg", "Hello"}}},
                                     {.type = static_cast<MessageType>(7), .index = 2},
                                     {.type = MessageType::Reward, .index = 3, .msg = Json{{"text", "Gift"}}}};
    post("GetPrivateMessage");
    EXPECT_EQ(scene.mScroll->getRows().size(), 2u);
    EXPECT_NE(dynamic_cast<NormalItem*>(scene.rowOf(0)), nullptr);
    EXPECT_EQ(scene.rowOf(0)->getPosition().y, 0);
    EXPECT_EQ(scene.rowOf(1), nullptr);
    EXPECT_NE(dynamic_cast<ActivityRewardItem*>(scene.rowOf(2)), nullptr);
    EXPECT_EQ(scene.rowOf(2)->getPosition().y, 364);
    EXPECT_EQ(scene.mScroll->getContainerSize().height, 546);
    EXPECT_EQ(dynamic_cast<NormalItem&>(*scene.rowOf(0)).mContent->getString(), "Hello");
    EXPECT_FALSE(scene.mNoneTip->isVisible());
}

TEST_F(MessageSceneTest, TheSwitchAsksAtOnceAndRedrawsOnTheAnswer) {
    MessageScene& scene = openBox();
    MessageProxy::shared().chats = {{.gid = 7, .name = "Jornya", .unread = 2, .items = {{1, true, "hi"}}}};
    // The unread total is brought up to date by this call after the chats are set directly; the
    // badge check below depends on it.
    MessageProxy::shared().updateUnreadChatCount();
    EXPECT_EQ(sent("GetPrivateMessage"), 1) << "and its answer came";
    post("GetPrivateMessage");
    EXPECT_TRUE(scene.mNoneTip->isVisible());
    EXPECT_TRUE(scene.mNew->isVisible()) << "the chats have unread lines";
    EXPECT_EQ(scene.mBtnChange->getTitle(), tr("Chat"));
    scene.onBtnChange();
    // The tap sends the request, but the page stays on the letters until the answer is posted. The
    // button names the list it leads to, so its title turns from Chat to System only then.
    EXPECT_EQ(sent("GetTextMessage"), 1);
    EXPECT_EQ(scene.mBtnChange->getTitle(), tr("Chat")) << "not before the answer";
    post("GetTextMessage");
    EXPECT_EQ(scene.mBtnChange->getTitle(), tr("System"));
    EXPECT_TRUE(scene.mNodeChat->isVisible());
    EXPECT_FALSE(scene.mNew->isVisible()) << "the letters are empty";
    // The page is named for its list, and the letters' keeping time leaves with them.
    EXPECT_EQ(scene.mTitle->getString(), tr("Chat"));
    EXPECT_FALSE(scene.mLimit->isVisible());
    scene.onBtnChange();
    post("GetPrivateMessage");
    EXPECT_EQ(scene.mTitle->getString(), tr("Message"));
    EXPECT_TRUE(scene.mLimit->isVisible());
}

// Both lists lie between the tab bar and the top panel on every screen, also after a window changes its size; the
// badge counts the list not shown, and the title names the list shown rather than the one that the switch offers.
TEST_F(MessageSceneTest, TheChatListTakesTheLettersPlaceBelowTheTopPanelOnEveryScreen) {
    // The letters' list is the measure: it starts 130 above the visible bottom and ends 6 below
    // the top panel. The chat table must match its lower edge, upper edge and centre. Half a unit
    // is allowed for rounding when the layout is scaled, and the frame height names the failing
    // screen.
    const auto expectFitted = [](const MessageScene& scene, Size frame) {
        const Rect letters = scene.mScroll->worldBox(), chats = scene.getChatTable()->getTable()->worldBox();
        const float panel = scene.mTopNode->worldBox().y, visible = Director::shared().getVisibleRect().y;
        EXPECT_NEAR(letters.y - visible, 130, 0.5f) << frame.height;
        EXPECT_NEAR(panel - letters.top(), 6, 0.5f) << frame.height;
        EXPECT_NEAR(chats.y, letters.y, 0.5f) << frame.height;
        EXPECT_NEAR(chats.top(), letters.top(), 0.5f) << frame.height;
        EXPECT_NEAR(chats.center().x, letters.center().x, 0.5f) << frame.height;
    };
    const Size frames[] = {{640, 960}, {720, 1280}, {1536, 2048}};
    for (const Size frame : frames) {
        // The new size has to be applied before the scene opens, so that this loop tests the
        // layout as first built; the loop further down tests a scene that is already open.
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        MessageScene& scene = openBox();
        MessageProxy::shared().system = {{.type = MessageType::Notice, .index = 1, .msg = Json{{"msg", "Hello"}}},
                                         {.type = MessageType::Notice, .index = 2, .msg = Json{{"msg", "Again"}}}};
        // Two letters against one unread chat line: the different numbers show which list the
        // badge counts.
        MessageProxy::shared().privateMsgCount = 2;
        MessageProxy::shared().chats = {{.gid = 7, .name = "Jornya", .unread = 1, .items = {{1, true, "hi"}}}};
        scene.onBtnChange();
        post("GetTextMessage");
        expectFitted(scene, frame);
        EXPECT_TRUE(scene.mNew->isVisible());
        EXPECT_EQ(scene.mNew->mCount->getString(), "2") << "the letters waiting";
        EXPECT_NE(scene.mTitle->getString(), scene.mBtnChange->getTitle());
    }
    // The scene left open was built for the last frame, 1536 by 2048. It is resized twice without
    // being opened again, so its lists must follow the window by themselves.
    const auto& shown = dynamic_cast<const MessageScene&>(*Framework::shared().getCurState());
    for (const Size frame : {frames[1], frames[0]}) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        expectFitted(shown, frame);
    }
}

// A conversation's unread badge keeps off its sender's VIP crown.
TEST_F(SocialViewTest, TheUnreadBadgeLeavesTheCrownInSight) {
    const Ref<MsgItem> row = MsgItem::create();
    row->setChat({.gid = 7, .name = "Mira", .pay = 1'000'000, .unread = 3});
    row->refresh();
    // Both marks have to be visible first, because boxes that do not show would make the overlap
    // check below worthless.
    ASSERT_TRUE(row->mAvatar->mVip->isVisible());
    ASSERT_TRUE(row->mNew->isVisible());
    EXPECT_FALSE(row->mNew->mBg->worldBox().intersects(row->mAvatar->mVip->worldBox()));
}

TEST_F(MessageSceneTest, OddSendersShowAsTheyAre) {
    MessageScene& scene = openBox();
    MessageProxy::shared().system.clear();
    for (std::size_t i = 0; i < kOddTexts.size(); ++i)
        MessageProxy::shared().system.push_back(
            {.type = MessageType::FriendRequest, .index = static_cast<int>(i), .name = kOddTexts[i], .level = 3});
    post("GetPrivateMessage");
    for (std::size_t i = 0; i < kOddTexts.size(); ++i) {
        // A missing row has to stop the test here, since the next line dereferences it.
        ASSERT_NE(scene.rowOf(static_cast<int>(i)), nullptr) << i;
        auto& row = dynamic_cast<AddFriendItem&>(*scene.rowOf(static_cast<int>(i)));
        EXPECT_EQ(row.mName->getString(), kOddTexts[i]);
        EXPECT_EQ(row.mLevel->getString(), "LV. 3");
        const std::string& content = row.mContent->getString();
        EXPECT_NE(content.find(kOddTexts[i]), std::string::npos) << content;
        // The name enters the translated sentence as an argument and must come out unchanged. The
        // requests carry no time, which is why the passed time is worked out from 0.
        EXPECT_EQ(content, tr("AddFriendContent", GlobalProxy::shared().getPassedTimeStr(0, 0), kOddTexts[i]));
    }
}

// The first opening clears the unread count, sends the flag to the server and posts GetTextMessage
// locally so that listeners can redraw. The second finds nothing unread, so the numbers of
// requests and posts stay at one. The last line holds a format directive and a byte that is not
// valid UTF-8; both must reach the label untouched.
TEST_F(SocialViewTest, OpeningAConversationMarksItReadOnce) {
    MessageProxy::shared().chats = {
        {.gid = 7, .unread = 3, .items = {{1, true, "a"}, {2, true, "b"}, {3, true, "%s|\xff"}}}};
    MessageProxy::shared().updateUnreadChatCount();
    open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    EXPECT_EQ(sent("UpdateTextMessageFlag"), 1);
    EXPECT_THAT(posts, ElementsAre("GetTextMessage"));
    EXPECT_EQ(MessageProxy::shared().getUnreadCount(false, true), 0);
    auto& again = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    EXPECT_EQ(sent("UpdateTextMessageFlag"), 1);
    EXPECT_EQ(posts.size(), 1u);
    std::vector<std::string> shown;
    for (const auto& [index, row] : again.mScroll->getRows())
        for (const auto& node : row->getChildren())
            if (const auto* label = dynamic_cast<const Label*>(node.get())) shown.push_back(label->getString());
    EXPECT_THAT(shown, testing::Contains("%s|\xff"));
}

TEST_F(SocialViewTest, BubblesAndAvatarsOfBothSidesStayInsideTheList) {
    // Two hundred letters without a space give the wrapping no word boundary, the hardest case for
    // keeping a line inside the list.
    MessageProxy::shared().chats = {{.gid = 7, .items = {{1, true, "hi"}, {2, false, std::string(200, 'w')}}}};
    auto& chat = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    ASSERT_EQ(chat.mScroll->getRows().size(), 2u);
    for (const auto& [index, row] : chat.mScroll->getRows()) {
        // Each row holds the four parts that BubblePlace positions: bubble, text, time and avatar.
        // Their boxes are relative to the row, so the row's own x is added before comparing with
        // the list's edges.
        ASSERT_EQ(row->getChildren().size(), 4u);
        for (const auto& node : row->getChildren()) {
            const Rect box = node->boundingBox();
            EXPECT_GE(box.x + row->getPosition().x, 0);
            EXPECT_LE(box.x + row->getPosition().x + box.width, ChatDialog::kListWidth);
        }
    }
}

// The newest line on top and the oldest at the bottom, each above the one before, built only in view and just ahead.
TEST_F(SocialViewTest, ALongConversationBuildsOnlyTheLinesInViewNewestOnTop) {
    ChatInfo talk{.gid = 7};
    for (int i = 0; i < 200; ++i) talk.items.push_back({i, i % 2 == 0, "line " + std::to_string(i)});
    MessageProxy::shared().chats = {talk};
    auto& chat = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    // A row has a label for the time as well, so the prefix picks out the message. An empty string
    // means that no label matched.
    const auto textOf = [](const Node& row) {
        for (const auto& node : row.getChildren())
            if (const auto* label = dynamic_cast<const Label*>(node.get());
                label && label->getString().starts_with("line"))
                return label->getString();
        return std::string();
    };
    EXPECT_LE(chat.mScroll->getRows().size(), 16u);
    ASSERT_NE(chat.mScroll->rowAt(0), nullptr);
    // Items are stored oldest first and rows run the other way: row r shows item 199 - r.
    EXPECT_EQ(textOf(*chat.mScroll->rowAt(0)), "line 199");
    chat.mScroll->scrollToRow(199);
    ASSERT_NE(chat.mScroll->rowAt(199), nullptr);
    EXPECT_EQ(textOf(*chat.mScroll->rowAt(199)), "line 0");
    EXPECT_EQ(chat.mScroll->rowAt(199)->getPosition().y, 0);
    EXPECT_LT(chat.mScroll->rowAt(199)->getPosition().y, chat.mScroll->rowAt(198)->getPosition().y);
}

// A line stands at the height of one line of text until its row is built; every row, short, wrapped or broken, then
// fills its cell exactly.
TEST_F(SocialViewTest, EachLineIsMeasuredAsTallAsItsRow) {
    std::string words, chinese;
    for (int i = 0; i < 30; ++i) words += "words that wrap ";
    for (int i = 0; i < 40; ++i) chinese += "你好";
    // The texts cover one short line, an empty one, a word too long for the width, wrapped words,
    // 80 Chinese characters without spaces and a forced line break. The first text is the oldest
    // and therefore ends up in the last row.
    const std::vector<std::string> texts{"hi", "", std::string(200, 'w'), words, chinese, "two\nlines", "x"};
    ChatInfo talk{.gid = 7};
    for (std::size_t i = 0; i < texts.size(); ++i)
        talk.items.push_back({static_cast<std::int64_t>(i), i % 2 == 0, texts[i]});
    MessageProxy::shared().chats = {talk};
    auto& chat = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    const int count = static_cast<int>(texts.size());
    ASSERT_EQ(chat.mScroll->getRowCount(), count);
    for (int index = 0; index < count; ++index) {
        chat.mScroll->scrollToRow(index);
        const Node* row = chat.mScroll->rowAt(index);
        ASSERT_NE(row, nullptr);
        // The bottom of a row must meet the top of the next one, which is that row's y plus its
        // height; the last row has nothing beneath it and starts at 0. Row index + 1 is read
        // without a check, so the list must keep at least one row built past the one scrolled to.
        const float below = index + 1 < count ? chat.mScroll->rowAt(index + 1)->getPosition().y +
                                                    chat.mScroll->rowAt(index + 1)->getContentSize().height
                                              : 0;
        EXPECT_EQ(row->getPosition().y, below) << texts[texts.size() - 1 - static_cast<std::size_t>(index)];
    }
}

// The dialog listens to no reply: a conversation that the chat list's answer brings anew while it is open shows only
// when it is opened again, and the rows built as the player scrolls still match the lines that were measured.
TEST_F(SocialViewTest, RowsBuiltWhileScrollingShowTheConversationAsItWasOpened) {
    ChatInfo talk{.gid = 7};
    for (int i = 0; i < 40; ++i) talk.items.push_back({i, true, "line " + std::to_string(i)});
    MessageProxy::shared().chats = {talk};
    auto& chat = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    talk.items.push_back({40, true, std::string(300, 'n')});
    MessageProxy::shared().chats = {talk};
    chat.mScroll->scrollToRow(39);
    const Node* oldest = chat.mScroll->rowAt(39);
    ASSERT_NE(oldest, nullptr);
    std::vector<std::string> shown;
    for (const auto& node : oldest->getChildren())
        if (const auto* label = dynamic_cast<const Label*>(node.get())) shown.push_back(label->getString());
    EXPECT_THAT(shown, testing::Contains("line 0"));
    EXPECT_EQ(oldest->getContentSize().height, chat.mScroll->rowAt(38)->getPosition().y - oldest->getPosition().y);
}

// A sent line joins the conversation before the server answers, so one old line and two new ones
// make three. Answers are matched to the lines in sending order: the first settles "first", and
// the error then takes back "second", leaving two.
TEST_F(SocialViewTest, ARefusedAnswerLeavesTheConversationAgain) {
    GlobalProxy::shared().serverTime = 100;
    MessageProxy::shared().chats = {{.gid = 7, .items = {{1, true, "hi"}}}};
    auto& chat = open<ChatDialog>("ChatDialog", MessageProxy::shared().chats[0]);
    chat.onBtnReply();
    EXPECT_THAT(toasts, ElementsAre(tr("SendMsgNull")));
    chat.mInput->setString("first");
    chat.onBtnReply();
    chat.mInput->setString("second");
    chat.onBtnReply();
    EXPECT_EQ(sent("SendTextMsg"), 2);
    EXPECT_EQ(MessageProxy::shared().getChat(7)->items.size(), 3u) << "shown at once";
    post("SendTextMsg");
    post(kNetError, NetErrorInfo{"SendTextMsg", 1});
    // Fetched anew after the error, since the refusal changes the list.
    const std::vector<ChatItemInfo>& items = MessageProxy::shared().getChat(7)->items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].msg, "first");
}

// An empty input is refused with a toast and sends nothing. An error keeps the dialog open with
// the player's message; the answer closes it and shows the success toast.
TEST_F(SocialViewTest, SendMsgDialogClosesOnlyWhenTheServerTookTheMessage) {
    auto& dialog = open<SendMsgDialog>("SendMsgDialog", OtherDetailInfo{.gid = 9});
    EXPECT_EQ(dialog.getRecipient(), 9);
    dialog.onBtnSend();
    EXPECT_THAT(toasts, ElementsAre(tr("SendMsgNull")));
    EXPECT_EQ(dialog.mInput->getMaxChar(), 350);
    dialog.mInput->setString("Hi 你好");
    dialog.onBtnSend();
    EXPECT_EQ(sent("SendTextMsg"), 1);
    post(kNetError, NetErrorInfo{"SendTextMsg", 1});
    EXPECT_FALSE(dialog.isClosed());
    post("SendTextMsg");
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(toasts.back(), tr("SendSucceed"));
}

TEST_F(SocialViewTest, RewardCellsGoInOrderAndAFullRefillWaits) {
    EquipInfo piece = EquipInfo{.id = 1, .templateId = 11020101};
    MessageInfo mail{.type = MessageType::Reward, .index = 5, .time = kMarch5th2014, .coin = 300};
    mail.equips = {piece, piece};
    mail.props = {{8000, 2}};
    mail.msg = Json{{"text", "Gift"}};
    // The mode is static and read by the dialog as it opens, so it must be set beforehand. It
    // stays in force for the later dialogs until it is set again, as is done for the notice below.
    MessageDetailDialog::msOnlyRead = MessageDetailDialog::Mode::Reward;
    auto& dialog = open<MessageDetailDialog>("MessageDetailDialog", mail);
    std::vector<float> xs;
    for (const Node* cell : dialog.getCells()) xs.push_back(cell->getPosition().x);
    // Coins, two pieces of equipment and one stack of props make four cells, 70 apart from 121.
    // The stack of two takes a single cell.
    EXPECT_THAT(xs, ElementsAre(121, 191, 261, 331));
    EXPECT_TRUE(dialog.mBtnReply->isVisible());
    EXPECT_EQ(dialog.mBtnReply->getTitle(), tr("PvpGetAward"));
    EXPECT_EQ(dialog.mContent->getString(), "Gift");

    MessageInfo refill{.type = MessageType::Reward, .index = 6, .energyFull = 1};
    const int cap = StaticGlobal::shared().player.energyMax;
    // At the cap the refill would be wasted, so the dialog answers with a toast and sends nothing.
    // One point below the cap is enough to let the request go.
    UserProxy::shared().user.energy = cap;
    auto& second = open<MessageDetailDialog>("MessageDetailDialog", refill);
    second.onBtnReply();
    EXPECT_EQ(sent("GetRewardMsg"), 0);
    EXPECT_THAT(toasts, ElementsAre(tr("NCError20000008")));
    UserProxy::shared().user.energy = cap - 1;
    second.onBtnReply();
    EXPECT_EQ(sent("GetRewardMsg"), 1);

    MessageDetailDialog::msOnlyRead = MessageDetailDialog::Mode::Read;
    auto& notice = open<MessageDetailDialog>("MessageDetailDialog", MessageInfo{.msg = Json{{"msg", "News"}}});
    EXPECT_FALSE(notice.mBtnReply->isVisible());
    EXPECT_EQ(notice.mBtnCancel->getTitle(), tr("OK"));
    EXPECT_TRUE(notice.getCells().empty());
}

} // namespace
} // namespace velmora
