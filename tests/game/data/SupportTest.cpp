/*
 * Checks the help mail, the store links and the replacing of pictures. Answers to host calls and
 * values in the shared proxies are set first, then the function under test runs, and the recorded
 * host calls or the changed node show the result.
 */
#include "game/data/player/support/Support.h"

#include "engine/scene/Sprite.h"
#include "game/core/Pictures.h"
#include "game/core/SupportMail.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "tests/game/net/HostFixture.h"

namespace velmora {
namespace {

class Support : public HostFixture {};

TEST_F(Support, TheMailGoesToTheSupportAddressAndSaysWhoAndWhereThePlayerIs) {
    gMail = "help@velmora.test";
    answers = {{"getAppVer", {{"version", "1.2.3"}}},
               {"getModel", {{"model", "Desk"}}},
               {"getChannel", {{"channel", "web"}}},
               {"getCountry", {{"country", "NZ"}}},
               {"getAndroidVer", {{"version", "14"}}}};
    UserProxy& user = UserProxy::shared();
    // The mail names the server by finding serverId 3 in this list, so both have to be set.
    user.serverList = {{.id = 3, .name = "Emberfall"}};
    user.serverId = 3;
    gSendMail("Help");
    const std::vector<Json> mails = callsOf("sendMail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["mail"].asString(), "help@velmora.test");
    EXPECT_EQ(mails[0]["subject"].asString(), "Help");
    const std::string body = mails[0]["body"].asString();
    // The time and the player's code are not fixed by this test, so the body is matched in pieces
    // around them.
    EXPECT_TRUE(body.starts_with(std::string(11, '\n') + "--------NoDelete--------\nTime: ")) << body;
    EXPECT_THAT(body, testing::HasSubstr("\nGame: FBFeedName1_ZR\nGame Version: 1.2.3\nYour Code: "));
    EXPECT_THAT(body, testing::EndsWith("\nLanguage: zh_cn\nDevice Type: Desk\nChannel: web\nCountry: NZ\n"
                                        "Server: Emberfall\nAndroid Version: 14\n------------------------"));
}

TEST_F(Support, TheStorePagesOpenOnlyOnceTheServerHasNamedThem) {
    gGotoReview();
    gJumpToStore();
    // No address has been set yet, so neither call may reach the host.
    EXPECT_TRUE(callsOf("openUrl").empty());
    GlobalProxy::shared().rateUrl = "https://rate.test/";
    GlobalProxy::shared().storeUrl = "https://store.test/";
    gGotoReview();
    gJumpToStore();
    ASSERT_EQ(callsOf("openUrl").size(), 2u);
    // Index 1 is the store page because the review page was asked for first.
    EXPECT_EQ(callsOf("openUrl")[1]["url"].asString(), "https://store.test/");
}

TEST_F(Support, AReplacedPictureKeepsTheNodesPlace) {
    Files::shared().setSearchPaths({"images"});
    const Ref<Sprite> node = Sprite::create("bg_52.jpg");
    node->setContentSize({64, 96});
    gReplacePic("bg_52.jpg", node.get(), ReplacePic::AddOnTop);
    ASSERT_EQ(node->getChildren().size(), 1u);
    const Node& added = *node->getChildren()[0];
    // Half of 64 by 96 puts the added picture at the node's centre, (32, 48).
    EXPECT_EQ(added.getPosition(), Vec2(32, 48));
    EXPECT_FLOAT_EQ(added.getScaleX(), 0.1f);
    EXPECT_FLOAT_EQ(added.getScaleY(), 0.1f);

    // Swapping changes the node's own picture, whose size must not replace the 64 by 96 set above.
    gReplacePic("bg_52.jpg", node.get(), ReplacePic::Swap);
    EXPECT_EQ(node->getContentSize(), Size(64, 96));
}

} // namespace
} // namespace velmora
