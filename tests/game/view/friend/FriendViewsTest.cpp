/*
 * Checks the friend rules as plain functions, then the friend list, the invitation of a helper and
 * the page of one friend as opened views. A view test fills the shared proxies first, opens the
 * view, presses its buttons by calling their handlers, and posts a command's name where the
 * server's answer would arrive. The fixture's transport answers under a name that no reader knows,
 * so nothing in a view reacts to an answer until the test posts it. Requests, toasts, alerts and
 * posts pile up over a whole test, so the later expectations in it count the earlier ones too.
 */
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/text/Format.h"
#include "game/core/text/FriendCode.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/view/friend/AddHelperDialog.h"
#include "game/view/friend/FriendDetailDialog.h"
#include "game/view/friend/FriendItem.h"
#include "game/view/friend/FriendRules.h"
#include "game/view/friend/FriendScene.h"
#include "tests/game/view/friend/SocialFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The price index is the number of steps bought, (cap - base) / step: a cap of 30 over 20 with
// step 5 gives index 2, the third price. At 45 the index is 5 and is held to the last entry. A
// step of 0 must not be divided by, and an empty list costs 0.
TEST(FriendRulesTest, TheSlotPriceFollowsThePurchasesAndNeverReadsPastTheList) {
    const NumberList prices({20, 40, 60});
    const struct {
        int cap, base, step;
        int price;
    } cases[] = {
        {20, 20, 5, 20}, // none bought
        {30, 20, 5, 60}, // the third price
        {45, 20, 5, 60}, // past the end: the last
        {30, 20, 0, 20}, // no step: the first
    };
    for (const auto& c : cases) EXPECT_EQ(friendSlotPrice(c.cap, c.base, c.step, prices), c.price) << c.cap;
    EXPECT_EQ(friendSlotPrice(30, 20, 5, NumberList()), 0);
}

// The order matters where a code fails more than one check, since the first refusal is the one
// shown. An empty code is also too short, yet it has its own text.
TEST(FriendRulesTest, ATypedCodeIsCheckedInOrder) {
    const int own = 934965249;
    const struct {
        const char* code;
        std::string_view refusal;
    } cases[] = {
        {"", "UserIDNull"},
        {"0193496524", "NCError2000001e"},  // ten characters
        {"01x77326743", "NCError2000001e"}, // a letter after the first
        {"01934965249", "AddFriendSelfError"},
        {"99934965249", "AddFriendSelfError"}, // the server's prefix is not compared
        {"x1277326743", ""},                   // the first character is not tested
        {"01277326743", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(friendCodeRefusal(c.code, own), c.refusal) << c.code;
    // The first two characters are dropped before the number is read. This is why 01934965249 and
    // 99934965249 both come out as the player's own 934965249.
    EXPECT_EQ(getFidByS("01277326743"), 277326743);
}

TEST(FriendRulesTest, AWonStageOffersFriendshipOnlyToAStrangerWhileTheListHasRoom) {
    FriendProxy friends;
    friends.friends = {FriendInfo{.gid = 7}};
    // One below the cap of 30, so the first case has room for exactly one more, and the last case
    // closes it by lowering the cap to 29.
    friends.friendCount = 29; // the server's count, which the list need not hold in full
    const struct {
        FriendInfo helper;
        int cap;
        bool offered;
    } cases[] = {
        {{.gid = 9, .isStranger = true}, 30, true},
        {{.gid = 9, .isStranger = false}, 30, false}, // offered as a friend
        {{.gid = 7, .isStranger = true}, 30, false},  // offered as a wanderer, but a friend already
        {{.gid = 9, .isStranger = true}, 29, false},  // no room by the count, though the list is short
    };
    for (const auto& c : cases) EXPECT_EQ(offersFriendship(c.helper, friends, c.cap), c.offered) << c.helper.gid;
}

TEST(FriendRulesTest, AWishAsksToWishAllWhileTwoOrMoreAreLeft) {
    // The arguments are the friends and the wishes already given: 5 - 3 leaves two and asks, 5 - 4
    // leaves one and does not.
    EXPECT_TRUE(asksToWishAll(5, 3));
    EXPECT_FALSE(asksToWishAll(5, 4));
    EXPECT_FALSE(asksToWishAll(1, 0));
}

struct FriendSceneTest : SocialViewTest {
    // The proxy is filled before the state changes, and the posted name then makes the scene build
    // its rows from it. Friend i has gid 100 + i and level 10 + i, which the tests use to tell the
    // rows apart. The cast to a reference throws if another state is current, so a failed change
    // cannot pass unnoticed.
    FriendScene& openList(int count) {
        FriendProxy& friends = FriendProxy::shared();
        friends.friends.clear();
        for (int i = 0; i < count; ++i)
            friends.friends.push_back({.gid = 100 + i, .name = "Friend" + std::to_string(i), .level = 10 + i});
        friends.friendCount = count;
        Framework::shared().changeState("FriendScene");
        auto& scene = dynamic_cast<FriendScene&>(*Framework::shared().getCurState());
        post("GetFriendList");
        return scene;
    }
};

TEST_F(FriendSceneTest, RowsStackUpwardsAndTheViewOpensOnTheLast) {
    FriendScene& scene = openList(3);
    EXPECT_EQ(sent("GetFriendList"), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(scene.rowOf(i), nullptr);
        // Height grows upwards and a row is 102 high, so friend 0 lies at the bottom at 0 and
        // friend 2 on top at 204, filling a container of 306.
        EXPECT_EQ(scene.rowOf(i)->getPosition().y, 102.0f * i);
        EXPECT_EQ(scene.rowOf(i)->getInfo().gid, 100 + i);
    }
    EXPECT_EQ(scene.mScrollView->getContainerSize(), (Size{640, 306}));
    const float view = scene.mScrollView->getViewSize().height;
    // This offset brings the container's top edge level with the view's top edge, where the last
    // friend is.
    EXPECT_EQ(scene.mScrollView->getContentOffset().y, view - 306);
    EXPECT_FALSE(scene.mNoneTip->isVisible());

    // The empty list is a branch of its own: no rows, no height, and the tip shown in their place.
    FriendScene& empty = openList(0);
    EXPECT_TRUE(empty.mScrollView->getRows().empty());
    EXPECT_TRUE(empty.mNoneTip->isVisible());
    EXPECT_EQ(empty.mScrollView->getContainerSize().height, 0);
}

// A long list builds only what is in view and a few rows ahead; the first friend waits at the bottom.
TEST_F(FriendSceneTest, ALongListBuildsOnlyTheRowsInViewAndTheRestAsItScrolls) {
    FriendScene& scene = openList(200);
    // The bound is loose on purpose of the count ahead: it separates a handful of rows from all
    // 200 without fixing the exact number.
    EXPECT_LE(scene.mScrollView->getRows().size(), 10u);
    ASSERT_NE(scene.rowOf(199), nullptr) << "the last friend is on top";
    EXPECT_EQ(scene.rowOf(0), nullptr);
    // The view counts rows from the top while rowOf counts friends, so the view's row 199 is
    // friend 0.
    scene.mScrollView->scrollToRow(199);
    ASSERT_NE(scene.rowOf(0), nullptr);
    EXPECT_EQ(scene.rowOf(0)->getInfo().gid, 100);
    EXPECT_EQ(scene.rowOf(0)->mName->getString(), "Friend0");
}

// On a taller screen the list keeps its place over the tab bar and grows up to the top panel, never under it.
TEST_F(FriendSceneTest, TheListStaysBetweenTheTabBarAndTheTopPanelOnEveryScreen) {
    for (const Size frame : {Size{640, 960}, Size{720, 1280}, Size{1536, 2048}}) {
        // The frame is set and fitted before the scene opens, so that the scene is laid out for
        // that size.
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        FriendScene& scene = openList(3);
        const Rect list = scene.mScrollView->worldBox(), visible = Director::shared().getVisibleRect();
        // Measured from the visible rectangle's own bottom, which need not be at 0 once the design
        // is fitted to another shape of screen.
        EXPECT_NEAR(list.y - visible.y, 132, 0.5f) << frame.height;
        // The top panel's node sits where the panel begins, 8 px over the list's top at the design size.
        EXPECT_NEAR(scene.mTopNode->worldBox().y - list.top(), 8, 0.5f) << frame.height;
    }
    // The director is shared, so the size is put back for the tests that follow.
    Director::shared().setFrameSize({640, 960});
    Application::shared().fitToFrame();
}

TEST_F(FriendSceneTest, AFullListRefusesEvenAnEmptyEntry) {
    // Three friends against a cap of 3: the check for room comes before the check of the code.
    // With the cap raised to 30, the same empty entry gets as far as its own refusal.
    StaticGlobal::shared().friendListMax = 3;
    FriendScene& scene = openList(3);
    scene.onBtnAdd();
    EXPECT_THAT(toasts, ElementsAre(tr(errorTextKey(static_cast<int>(NetErrorCode::FriendsFull)))));
    StaticGlobal::shared().friendListMax = 30;
    scene.onBtnAdd();
    EXPECT_EQ(toasts.back(), tr("UserIDNull"));
    EXPECT_EQ(sent("AddFriendRequestByFid"), 0);
}

TEST_F(FriendSceneTest, TheWishButtonAsksFirstOnlyWhileSeveralAreLeft) {
    FriendScene& scene = openList(5);
    // Three of five are wished, so two are left and the press asks first, sending nothing yet.
    FriendProxy::shared().wishGiven = {100, 101, 102};
    scene.rowOf(4)->onBtnWish();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, tr("OnekeyWish"));
    EXPECT_EQ(sent("GiveWish") + sent("GiveAllWish"), 0);
    // Cancelling the question declines only the wish for everyone; the pressed friend's own wish
    // still goes out.
    alerts[0].onCancel();
    EXPECT_EQ(sent("GiveWish"), 1);

    FriendProxy::shared().wishGiven = {100, 101, 102, 103};
    // The rows redraw on this name, which is what disables the button of friend 100, already
    // wished.
    post("GetSelfInfo");
    EXPECT_FALSE(scene.rowOf(0)->mBtnWish->isEnabled());
    scene.rowOf(4)->onBtnWish();
    EXPECT_EQ(alerts.size(), 1u);
    // One friend is left now, so the wish goes out at once. The count is 2 because it includes the
    // wish sent before.
    EXPECT_EQ(sent("GiveWish"), 2);
}

TEST_F(FriendSceneTest, OddNamesShowAsTheyAre) {
    FriendScene& scene = openList(static_cast<int>(kOddTexts.size()));
    // The names are changed behind the scene's back, so the list is posted again to make the rows
    // read them.
    for (std::size_t i = 0; i < kOddTexts.size(); ++i) FriendProxy::shared().friends[i].name = kOddTexts[i];
    post("GetFriendList");
    for (std::size_t i = 0; i < kOddTexts.size(); ++i) {
        FriendItem* row = scene.rowOf(static_cast<int>(i));
        ASSERT_NE(row, nullptr) << i;
        // A name goes to its label unformatted. Passed as a format, the first text would have its
        // marks read as arguments.
        EXPECT_EQ(row->mName->getString(), kOddTexts[i]);
        EXPECT_EQ(row->mLevel->getString(), formatText("LV. %d", 10 + static_cast<int>(i)));
    }
}

TEST_F(SocialViewTest, TheHelpersInvitationToastsOnlyOnTheAnswer) {
    StaticGlobal::shared().friendListMax = 30;
    FriendProxy::shared().friendCount = 3;
    auto& dialog = open<AddHelperDialog>("AddHelperDialog", FriendInfo{.gid = 42, .name = "%s|", .level = 8});
    EXPECT_EQ(dialog.mFriendInfo->mName->getString(), "%s|");
    // The dialog reuses the row of the friend list, but the wish button and the time are hidden
    // for someone who is not a friend yet.
    EXPECT_FALSE(dialog.mFriendInfo->mBtnWish->isVisible());
    EXPECT_FALSE(dialog.mFriendInfo->mTime->isVisible());
    dialog.onBtnSend();
    EXPECT_EQ(sent("AddFriendRequest"), 1);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_THAT(posts, ElementsAre("CloseAddHelper"));
    EXPECT_THAT(toasts, IsEmpty());
    // The dialog is closed by now, yet the outcome of its request still has to reach the player,
    // here as the refusal that the other list is full.
    post(kNetError, NetErrorInfo{"AddFriendRequest", static_cast<int>(NetErrorCode::TheirFriendsFull)});
    EXPECT_THAT(toasts, ElementsAre(tr("FriendListFull")));

    auto& second = open<AddHelperDialog>("AddHelperDialog", FriendInfo{.gid = 43});
    second.onBtnSend();
    post("AddFriendRequest");
    // The first answer ends the wait, so a second one under the same name adds no toast.
    post("AddFriendRequest"); // another screen's request says nothing here
    EXPECT_THAT(toasts, ElementsAre(tr("FriendListFull"), tr("AddFriendSucceed")));
}

TEST_F(SocialViewTest, AFullListKeepsTheInvitationOpenAndCancelPostsOnce) {
    StaticGlobal::shared().friendListMax = 3;
    // The count equals the cap, so sending stops before the request and the dialog stays open. The
    // one post at the end therefore comes from the cancel.
    FriendProxy::shared().friendCount = 3;
    auto& dialog = open<AddHelperDialog>("AddHelperDialog", FriendInfo{.gid = 42});
    dialog.onBtnSend();
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(sent("AddFriendRequest"), 0);
    EXPECT_THAT(posts, IsEmpty());
    dialog.onBtnCancel();
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_THAT(posts, ElementsAre("CloseAddHelper"));
}

TEST_F(SocialViewTest, DeletingAFriendNamesHimAndClosesOnTheAnswer) {
    FriendProxy::shared().friends = {{.gid = 7}, {.gid = 8}};
    auto& page = open<FriendDetailDialog>("FriendDetailDialog", OtherDetailInfo{.gid = 7, .name = "Jornya"});
    page.onBtnDelect();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(sent("DelFriend"), 0) << "not before the confirmation";
    alerts[0].onOk();
    EXPECT_EQ(sent("DelFriend"), 1);
    // The gid is left in the proxy when the request goes out, and it is the friend of the page,
    // not the first or last of the list by chance of position.
    EXPECT_EQ(FriendProxy::shared().delFriendGid, 7);
    EXPECT_FALSE(page.isClosed());
    // The page waits for the answer before it closes and toasts, so a request still under way
    // leaves it open.
    post("DelFriend");
    EXPECT_TRUE(page.isClosed());
    EXPECT_THAT(toasts, ElementsAre(tr("DelSucceed")));
}

} // namespace
} // namespace velmora
