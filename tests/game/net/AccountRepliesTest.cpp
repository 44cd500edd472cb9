/*
 * Checks account requests and what their replies change. A test puts replies into script under the
 * command's name, calls net, and lets deliver carry requests and replies; sent then holds what
 * went out. Replies end up in UserProxy, GlobalProxy and Settings, and the player sees them as
 * events and alerts. Values that a request takes from the account have to be set before the call,
 * and replies have to be scripted before deliver.
 */
#include "engine/storage/Settings.h"
#include "game/core/platform/Device.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/account/Login.h"
#include "tests/game/net/NetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class AccountReplies : public NetTest {
protected:
    // Reads the first command of a request, so it fits requests that carry a single one. The index
    // follows the order of sending, and at() throws if there were fewer.
    Json paramsOf(std::size_t index) const { return envelopeOf(sent.at(index))["data"][0]["params"]; }

    // These refer to the shared objects themselves, so a test sets and reads the same state that
    // the replies change.
    UserProxy& account = UserProxy::shared();
    GlobalProxy& global = GlobalProxy::shared();
};

TEST_F(AccountReplies, LoginRequestsCarryTheirParameters) {
    // The empty second argument is the MAC address, which must then be left out of the parameters
    // instead of being sent empty.
    gSetDeviceInfo("imei-1", "", "android-1");
    net.gameInitByPid();
    // Delivering after each call keeps the logins in separate requests, so sent[0] to sent[2] line
    // up with the cases below.
    deliver();
    // This login takes no arguments: uid and key are read from the account.
    account.loginUid = "7";
    account.loginKey = "k7";
    net.gameInitByUID();
    deliver();
    net.gameInitByMail("a@b.c", "pw");
    deliver();
    const struct {
        const char* cmd;
        std::vector<std::string> members;
    } cases[] = {{"GameInitByPid", {"source"}},
                 {"GameInitByUID", {"uid", "key"}},
                 {"GameInitByMail", {"mail", "password", "islogin", "source"}}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Json params = paramsOf(i);
        EXPECT_EQ(cmdOf(sent[i]), cases[i].cmd);
        for (const char* common : {"channel", "country", "timezone", "language", "model", "width", "height", "request",
                                   "gpadsid", "gpisenable", "imei", "deviceid"})
            EXPECT_TRUE(params.has(common)) << cases[i].cmd << " " << common;
        for (const std::string& own : cases[i].members) EXPECT_TRUE(params.has(own)) << own;
        EXPECT_FALSE(params.has("mac")) << "no MAC was reported";
        EXPECT_TRUE(params["width"].isInteger());
        EXPECT_TRUE(params["request"].isString());
    }
    // The uid goes out as text, not as a number.
    EXPECT_EQ(paramsOf(1)["uid"], Json("7"));
    EXPECT_EQ(paramsOf(1)["key"], Json("k7"));
    EXPECT_EQ(paramsOf(2)["islogin"], Json(true));
    // Device details are cleared again, since other tests here expect them to be empty.
    gSetDeviceInfo("", "", "");
}

TEST_F(AccountReplies, AccountRequestsTable) {
    net.bindMail("m", "p");
    net.link("m", "p");
    net.linkToFBID("f");
    net.linkWithFBID("f");
    net.unLinkWithFBID();
    net.linkToGPID("g");
    net.linkWithGPID("g");
    net.unLinkWithGPID();
    net.setName("Ayla", 3, 2);
    net.rename("Bryn");
    net.getSelfInfo();
    net.gameLoad(42);
    net.changeAvata(4, 1);
    net.updateGuideID(1, 5);
    // The second argument becomes asyncNotice; the first, 0, adds no parameter.
    net.async(0, 1);
    net.getEveryDayCampaignInfo();
    deliver();
    // Json() stands for commands whose params read as null, not as an empty object. The members of
    // GetSelfInfo are sent even when the device details are empty.
    const std::pair<const char*, Json> cases[] = {
        {"BindMail", {{"mail", "m"}, {"password", "p"}}},
        {"Link", {{"mail", "m"}, {"password", "p"}}},
        {"LinkToFBID", {{"fbid", "f"}}},
        {"LinkWithFBID", {{"fbid", "f"}}},
        {"UnLinkWithFBID", Json()},
        {"LinkToGPID", {{"gpid", "g"}}},
        {"LinkWithGPID", {{"gpid", "g"}}},
        {"UnLinkWithGPID", Json()},
        {"SetName", {{"name", "Ayla"}, {"avata", 3}, {"sex", 2}}},
        {"Rename", {{"name", "Bryn"}}},
        {"GetSelfInfo", {{"model", ""}, {"width", 0}, {"height", 0}, {"request", ""}}},
        {"GameLoad", {{"uid", 42}}},
        {"ChangeAvata", {{"avata", 4}, {"sex", 1}}},
        {"UpdateGuideID", {{"part", 1}, {"step", 5}}},
        {"Async", {{"asyncNotice", 1}}},
        {"GetEveryDayCampaignInfo", Json()},
    };
    for (const auto& [cmd, params] : cases) {
        // Requests are looked up by command and not by position, because they were made together
        // before a single deliver.
        const auto found = std::ranges::find_if(sent, [&](const HttpRequest& r) { return cmdOf(r) == cmd; });
        ASSERT_NE(found, sent.end()) << cmd;
        EXPECT_EQ(envelopeOf(*found)["data"][0]["params"], params) << cmd;
    }
}

TEST_F(AccountReplies, ALoginReplyFillsTheAccountAndTheLinks) {
    const Json data{
        {"player", {{"uid", "31"}, {"key", "k31"}, {"fbid", "fb"}, {"gpid", "gp"}}},
        {"isNew", 1},
        {"timeOffset", 3600},
        {"curServer", 2},
        {"urls", Json::array({Json{{"id", 1}, {"url", "s1"}, {"name", "One"}, {"sts", 0}, {"loginSts", 0}},
                              Json{{"id", 2}, {"url", "s2"}, {"name", "Two"}, {"sts", 1}, {"loginSts", 3}}})},
        {"jump",
         {{"rate", "r"},
          {"update", "u"},
          {"maintainurl", "m"},
          {"facebook", "f"},
          {"facebook_pic", "fp"},
          {"pay_notice", std::string(200, 'p')}}}};
    script["GameInitByUID"] = {reply("GameInitByUID", data)};
    net.gameInitByUID();
    deliver();
    EXPECT_EQ(account.loginUid, "31");
    EXPECT_EQ(account.loginKey, "k31");
    EXPECT_EQ(Settings::shared().getString("uid"), "31");
    EXPECT_EQ(account.facebookAccount, "fb");
    EXPECT_EQ(account.googleAccount, "gp");
    EXPECT_EQ(account.isNew, 1);
    // The same uid is kept twice, as text for the next login and as the number 31 for the player.
    EXPECT_EQ(account.user.accountId, 31);
    EXPECT_EQ(global.timeOffset, 3600);
    EXPECT_EQ(global.curServer, 2);
    ASSERT_EQ(account.serverList.size(), 2u);
    EXPECT_EQ(account.serverList[0].id, 2); // a new server comes first
    EXPECT_EQ(account.serverList[0].loginSts, 3);
    EXPECT_EQ(global.rateUrl, "r");
    EXPECT_EQ(global.storeUrl, "u");
    EXPECT_EQ(global.maintainUrl, "m");
    EXPECT_EQ(global.facebookUrl, "f");
    EXPECT_EQ(global.facebookPic, "fp");
    // Of the 200 characters sent, the first 127 are kept.
    EXPECT_EQ(gPayNoticeUrl, std::string(127, 'p'));
    EXPECT_THAT(takeEvents(), testing::Contains("GameInitByUID"));

    // Without "urls" the list is empty; without "jump" no address changes.
    script["GameInitByPid"] = {reply("GameInitByPid", {{"urls", Json::array()}})};
    net.gameInitByPid();
    deliver();
    EXPECT_TRUE(account.serverList.empty());
    EXPECT_EQ(global.rateUrl, "r");
    // Nor does a login without the account's id and key lose the stored ones.
    EXPECT_EQ(account.loginUid, "31");
    EXPECT_EQ(account.loginKey, "k31");
    EXPECT_EQ(Settings::shared().getString("uid"), "31");
    EXPECT_EQ(account.user.accountId, 31);
}

TEST_F(AccountReplies, BindingAndUnbinding) {
    script["BindMail"] = {
        reply("BindMail",
              {{"player", {{"info", {{"money", 150}, {"mail", "a@b.c"}, {"bindTimes", 1}, {"password", "pw"}}}}}})};
    script["LinkToFBID"] = {
        reply("LinkToFBID", {{"player", {{"info", {{"money", 200}, {"bindTimes", 2}, {"fbid", "f9"}}}}}})};
    script["UnLinkWithGPID"] = {reply("UnLinkWithGPID", {{"player", {{"info", {{"gpid", ""}}}}}})};
    // Both start filled, so that the reply to BindMail, which names neither, can be seen to clear
    // them.
    account.googleAccount = account.facebookAccount = "old";
    net.bindMail("a@b.c", "pw");
    deliver();
    EXPECT_EQ(account.user.money, 150);
    EXPECT_EQ(account.userName, "a@b.c");
    EXPECT_EQ(account.password, "pw");
    EXPECT_EQ(account.user.bindTimes, 1);
    EXPECT_EQ(account.googleAccount, "");
    EXPECT_EQ(account.facebookAccount, "");
    EXPECT_EQ(Settings::shared().getString("un"), "a@b.c");
    net.linkToFBID("f9");
    net.unLinkWithGPID();
    // Set after the requests were made, so it has to be a reply that clears it.
    account.googleAccount = "g";
    deliver();
    // The unlink reply has no money, and the 200 from the reply before it must stay.
    EXPECT_EQ(account.user.money, 200);
    EXPECT_EQ(account.facebookAccount, "f9");
    EXPECT_EQ(account.googleAccount, "");
    // The second deliver covers two commands but shows one spinner, which goes off after the first
    // reply is handled and before the second toast.
    EXPECT_THAT(takeEvents(),
                ElementsAre("ShowSpinner on", "ShowSpinner off", "BindMail", "ShowSpinner on", "ShowToast BindSucceed",
                            "LinkToFBID", "ShowSpinner off", "ShowToast UnLinkSucceed", "UnLinkWithGPID"));
}

TEST_F(AccountReplies, ASwitchTakesEffectAfterTheRestart) {
    account.loginUid = "1";
    // A found account without its key is not offered: confirming it would lose this one.
    script["Link"] = {reply("Link", {{"player", {{"info", {{"uid", "88"}}}}}})};
    net.link("a@b.c", "pw");
    deliver();
    EXPECT_TRUE(alerts.empty());
    // The first pass leaves the alert unanswered, which counts as cancelling; the second confirms
    // it.
    for (const bool confirmed : {false, true}) {
        script["Link"] = {reply("Link", {{"player", {{"info", {{"uid", "88"}, {"key", "k88"}}}}}})};
        net.link("a@b.c", "pw");
        deliver();
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(alerts.back().text, "FoundAccount");
        if (!confirmed) {
            EXPECT_EQ(account.loginUid, "1"); // cancelled: nothing changes
            alerts.clear();
            continue;
        }
        // Confirming stores the found account at once and raises another alert, so back() is now
        // the request to restart. The restart itself waits for that one to be confirmed.
        alerts.back().onOk();
        EXPECT_EQ(account.loginUid, "88");
        EXPECT_EQ(Settings::shared().getString("uid"), "88");
        EXPECT_EQ(alerts.back().text, "NeedToRestart");
        alerts.back().onOk();
        EXPECT_THAT(calls, testing::Contains("restart"));
    }
}

} // namespace
} // namespace velmora
