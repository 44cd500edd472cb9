// The client against a real velmora-server, as a player would meet it. Steps that need screens come with the screens.
#include "engine/storage/Settings.h"
#include "game/app/observer/CommonNotify.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/Commands.h"
#include "game/net/Download.h"
#include "game/net/Purchases.h"
#include "tests/game/net/ServerFixture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Journey : public ServerFixture {
protected:
    Journey() : ServerFixture("novice") {}
};

TEST_F(Journey, AFreshDeviceLogsInAsAGuestAndComesBackByKey) {
    enter(false);
    EXPECT_THAT(takeEvents(), testing::IsSupersetOf({"GameInitByPid", "GameLoad"}));
    const UserProxy& account = UserProxy::shared();
    ASSERT_FALSE(account.loginUid.empty());
    EXPECT_EQ(account.isNew, 1);
    EXPECT_FALSE(account.serverList.empty());
    const int gid = NetController::shared().gid;
    EXPECT_GT(gid, 0);
    EXPECT_EQ(account.user.gid, gid);
    EXPECT_THAT(NetController::shared().xmlVersions, Contains(testing::Key("Event.xml")));
    EXPECT_THAT(NetController::shared().xmlVersions, Contains(testing::Key("Equipage.xml")));
    const std::string uid = account.loginUid;

    // Every versioned file is fetched and kept.
    std::vector<std::string> versioned;
    for (const auto& [file, version] : NetController::shared().xmlVersions) versioned.push_back(file);
    EXPECT_EQ(downloadVersionedFiles(), versioned);
    for (const std::string& file : versioned) EXPECT_TRUE(FileDownload::isFileExistsInWritablePath(file)) << file;
    takeSent();

    restart();
    enter(true);
    const std::vector<std::string> relaunch = takeSent();
    EXPECT_THAT(relaunch, testing::IsSupersetOf({"GameInitByUID", "GameLoad"}));
    EXPECT_THAT(relaunch, Not(Contains("GameInitByPid")));
    // The copies are current; only the events are fetched again, once a run.
    EXPECT_THAT(downloadVersionedFiles(), ElementsAre("Event.xml"));
    EXPECT_THAT(takeEvents(), testing::IsSupersetOf({"GameInitByUID", "GameLoad"}));
    EXPECT_EQ(UserProxy::shared().loginUid, uid);
    EXPECT_EQ(UserProxy::shared().isNew, 0);
    EXPECT_EQ(NetController::shared().gid, gid);
}

TEST_F(Journey, ALostReplyIsResentOnceAndPaidOnce) {
    enter(false);
    control({{"grant", {{"money", 500}}}});
    takeEvents();
    takeSent();

    // A background poll whose reply is lost goes again, silently, behind the next request.
    control({{"drop", "reply"}, {"cmd", "Async"}});
    net.async(0, 1);
    deliver();
    EXPECT_THAT(takeEvents(), Not(Contains("NetSignalError Async")));
    EXPECT_EQ(net.putAsidePackages().size(), 1u);
    net.getSelfInfo();
    deliver();
    // The first ordinary reply of the day fetches the day's campaign.
    EXPECT_THAT(takeSent(), ElementsAre("Async", "GetSelfInfo", "Async", "GetEveryDayCampaignInfo"));
    EXPECT_THAT(takeEvents(), testing::IsSupersetOf({"GetSelfInfo", "Async"}));

    // A paid command whose reply is lost opens the retry alert. The player leaves and returns, then tries again.
    control({{"drop", "reply"}, {"cmd", "BuyCoin"}});
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    EXPECT_THAT(takeEvents(), Contains("NetSignalError BuyCoin"));
    net.getSelfInfo(); // back in the foreground
    deliver();
    net.retry();
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "BuyCoin", "GetSelfInfo"));
    const std::vector<std::string> bodies = bodiesOf("BuyCoin");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_THAT(takeEvents(), Contains("GetSelfInfo"));
    EXPECT_EQ(UserProxy::shared().buyCoinTimes, 1); // as "GetSelfInfo" told
    EXPECT_EQ(control({{"player", true}})["player"]["buyCoinTimes"], Json(1));
}

TEST_F(Journey, ADeadAddressFailsOverAndReportedMaintenanceEndsPlay) {
    enter(false);
    control({{"grant", {{"money", 500}}}});
    takeEvents();
    net.ipList = {"127.0.0.1:1", server.address()};
    net.curIndex = 0;
    net.bestIP.clear();
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    EXPECT_THAT(takeEvents(), Contains("NetSignalError BuyCoin"));
    net.retry();
    deliver();
    EXPECT_THAT(takeEvents(), Not(Contains("NetSignalError BuyCoin")));
    EXPECT_EQ(control({{"player", true}})["player"]["buyCoinTimes"], Json(1));

    control({{"notice", 3}});
    control({{"drop", "request"}, {"times", 2}});
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    EXPECT_THAT(takeEvents(), Contains("NetSignalError BuyCoin"));
    EXPECT_TRUE(GlobalProxy::shared().maintenance);
    EXPECT_TRUE(dialogs().empty());
    net.retry();
    deliver();
    EXPECT_THAT(dialogs(), ElementsAre(std::pair<std::string, int>("MaintainDialog", 1)));
    EXPECT_THAT(takeEvents(), Not(Contains("NetSignalError BuyCoin")));
}

// The next foreground command shows "AuthError", whose OK restarts. A purchase paid meanwhile stays pending, since the
// refusal says nothing of it, and is credited once after the next login.
TEST_F(Journey, ALoginOnASecondDeviceEndsTheFirstSession) {
    CommonNotify::registerNotify();
    enter(false);
    takeEvents();
    ASSERT_FALSE(
        gAddCachePurchaseInfo(PurchaseType::GooglePlay, "velmora.gems.60", {"velmora.gems.60", "order-7"}).empty());
    const Json envelope{
        {"auth", ""},
        {"data", Json::array({Json{
                     {"cmd", "GameInitByUID"},
                     {"params", {{"uid", UserProxy::shared().loginUid}, {"key", UserProxy::shared().loginKey}}}}})},
        {"pid", "device-b"},
        {"platform", 2},
        {"sid", 1},
        {"version", "1.0.0"}};
    const HttpResponse other = transfer({.method = HttpRequest::Method::Post,
                                         .url = "http://" + server.address() + "/ZRACenter/www/json/gateway.php",
                                         .body = "params=" + NCUtils::uriEncode(envelope.toString() + "\n")});
    ASSERT_TRUE(other.isOk());
    ASSERT_EQ(Json::parse(other.body).value_or(Json())["result"][0]["status"], Json(0)) << other.body;
    const Json before = control({{"player", true}})["player"]["money"];

    EXPECT_TRUE(gRequestAsyncPurchase()); // refused in silence
    deliver();
    EXPECT_FALSE(gGetCachePurchaseInfo().isNull());
    alerts.clear();
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    EXPECT_THAT(takeEvents(), Contains("NetError BuyCoin 0x5"));
    EXPECT_FALSE(net.isStopped());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, tr("AuthError"));
    alerts[0].onOk();
    EXPECT_THAT(calls, Contains("restart"));
    EXPECT_EQ(control({{"player", true}})["player"]["money"], before);

    restart();
    enter(true);
    EXPECT_TRUE(gRequestAsyncPurchase());
    deliver();
    const Json credited = control({{"player", true}})["player"]["money"];
    EXPECT_GT(credited.asInt(), before.asInt());
    EXPECT_TRUE(gGetCachePurchaseInfo().isNull()); // the credited purchase has left the file
    NetController::shared()._sendCommand(
        "MakeupMoney", {{"identifier", "velmora.gems.60"}, {"receipt", "order-7_"}, {"guid", "again"}});
    deliver();
    EXPECT_EQ(control({{"player", true}})["player"]["money"], credited);
}

// With one power point, a shortage offers the rest; filling up costs two points' price and is confirmed. Without the
// gems, the same tap opens the store.
TEST_F(Journey, APowerShortageOffersToFillUp) {
    Files::shared().setSearchPaths({"config"});
    StaticShop::shared().parse(true);
    const int price = StaticShop::shared().powerPrice;
    ASSERT_GT(price, 0);
    CommonNotify::registerNotify();
    enter(false);
    control({{"set", {{"power", 1}, {"money", 2 * price}}}});
    net.getSelfInfo();
    deliver();
    alerts.clear();

    EXPECT_FALSE(gCheckPower(2));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, tr("BuyPower1", gTQCommaPrint(price), gTQCommaPrint(2 * price)));
    EXPECT_EQ(alerts[0].okLabel, tr("BuyFull"));
    takeEvents();
    alerts[0].onOk();
    deliver();
    EXPECT_THAT(takeEvents(), Contains("ShowToast " + tr("164")));
    const Json player = control({{"player", true}})["player"];
    EXPECT_EQ(player["powerCur"], Json(3));
    EXPECT_EQ(player["money"], Json(0));

    control({{"set", {{"power", 1}, {"money", 2 * price - 1}}}});
    net.getSelfInfo();
    deliver();
    alerts.clear();
    EXPECT_FALSE(gCheckPower(2));
    ASSERT_EQ(alerts.size(), 1u);
    alerts[0].onOk();
    EXPECT_THAT(dialogs(), Contains(std::pair<std::string, int>("BuyMoneyDialog", 0)));
    EXPECT_EQ(control({{"player", true}})["player"]["powerCur"], Json(1));
}

// A mail address tied to the account of another device; this device's player switches to it, confirms twice, and the
// next start logs in as that account.
TEST_F(Journey, ASwitchToAMailAccountHoldsFromTheNextStart) {
    net.pid = "device-b";
    enter(false);
    const std::string mailUid = UserProxy::shared().loginUid;
    const int mailGid = net.gid;
    net.bindMail("ada@example.com", "secret-1");
    deliver();
    ASSERT_THAT(takeEvents(), Contains("BindMail"));

    UserProxy& other = UserProxy::shared();
    other.loginUid = other.loginKey = other.userName = other.password = "";
    other.saveLoginInfo();
    restart(); // on this device
    enter(false);
    ASSERT_NE(UserProxy::shared().loginUid, mailUid);
    alerts.clear();
    NetController::shared().link("ada@example.com", "secret-1");
    deliver();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, tr("FoundAccount"));
    alerts[0].onOk();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1].text, tr("NeedToRestart"));
    alerts[1].onOk();
    EXPECT_THAT(calls, Contains("restart"));

    restart();
    enter(true);
    EXPECT_EQ(UserProxy::shared().loginUid, mailUid);
    EXPECT_EQ(NetController::shared().gid, mailGid);
    EXPECT_THAT(takeEvents(), Contains("GameInitByUID"));
}
} // namespace
} // namespace velmora
