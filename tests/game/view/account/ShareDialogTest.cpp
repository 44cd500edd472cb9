/*
 * Plays the platform's answers to sharing and inviting by calling gFacebookFeedResp and
 * gFacebookInviteResp directly, and checks what the dialog then reports to the server. A report
 * leaves on a later frame and not from the handler, so the tests step frame() before they call
 * deliver(). Whether publishing is allowed hangs on fbFeedRetainTime, which the server's reply can
 * set anew.
 */
#include "game/view/account/ShareDialog.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/platform/Social.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

class ShareDialogTest : public AccountViewTest {
protected:
    // Zero means that no wait runs, so the share button starts enabled unless a test sets a wait
    // before opening.
    ShareDialogTest() { UserProxy::shared().fbFeedRetainTime = 0; }
    static void frame() { Director::shared().update(1.0f / 60); }
    static ShareDialog& open() { return AccountViewTest::open<ShareDialog>("ShareDialog"); }
};

TEST_F(ShareDialogTest, SuccessesOfOneFrameMakeOneReportAndItsReplyDisablesPublishing) {
    ShareDialog& dialog = open();
    EXPECT_TRUE(member<Button>(dialog, "mBtnShare").isEnabled());
    // The wait of 86400 in this reply is what turns the share button off below.
    const Json info{{"player", {{"info", {{"energyCur", 70}, {"energyTime", 120}, {"fbFeedRetainTime", 86400}}}}}};
    script["FacebookFeed"].push_back(reply("FacebookFeed", info));
    gFacebookFeedResp();
    // The second success comes before any frame has passed, so it must join the first one's report
    // and not make its own.
    gFacebookFeedResp();
    EXPECT_TRUE(takeSent().empty()); // not from the handler
    frame();
    deliver();
    frame();
    EXPECT_THAT(takeSent(), testing::ElementsAre("FacebookFeed"));
    EXPECT_EQ(UserProxy::shared().user.energy, 70);
    EXPECT_FALSE(member<Button>(dialog, "mBtnShare").isEnabled());
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().text, tr("FBShareSucceed"));
}

TEST_F(ShareDialogTest, AShareWhileTheWaitRunsSendsNothing) {
    // Set before opening, since the button's state is checked straight after.
    UserProxy::shared().fbFeedRetainTime = 30;
    ShareDialog& dialog = open();
    EXPECT_FALSE(member<Button>(dialog, "mBtnShare").isEnabled());
    gFacebookFeedResp();
    frame();
    frame();
    deliver();
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(ShareDialogTest, AnInviteCarriesItsRequestAndNothingIsReportedOnceClosed) {
    ShareDialog& dialog = open();
    dialog.onBtnInvite();
    EXPECT_THAT(calls, testing::Contains("facebookInvite"));
    gFacebookInviteResp("r42");
    frame();
    deliver();
    EXPECT_EQ(paramsOf("FacebookInvite")["request"].asString(), "r42");
    EXPECT_EQ(alerts.back().text, tr("FBInviteSucceed"));
    dialog.close();

    ShareDialog& again = open();
    again.onBtnInvite();
    again.close();
    frame();
    // The answer comes after the dialog has closed, so it is dropped: the one body counted below
    // is that of "r42".
    gFacebookInviteResp("r43");
    frame();
    deliver();
    EXPECT_EQ(bodiesOf("FacebookInvite").size(), 1u);
}

TEST_F(ShareDialogTest, FollowingOpensTheConfiguredPage) {
    ShareDialog& dialog = open();
    dialog.onBtnFollow();
    ASSERT_FALSE(callTexts.empty());
    EXPECT_EQ(Json::parse(callTexts.back()).value_or(Json())["url"].asString(), ShareDialog::kFanPageDefault);
}

} // namespace
} // namespace velmora
