/*
 * Drives the gateway with raw form bodies, commands and file requests, and checks what it refuses,
 * repeats or serves. The control channel sets up bans, dropped replies, faults and replaced files,
 * and the player's state is read afterwards to show whether a refused or failed request had an
 * effect. mAuth changes with an answered call, so the tests keep an earlier value to send again.
 */
#include "tests/server/ServerTest.h"

namespace server {

using GatewayTest = ServerTest;
using testing::HasSubstr;

TEST_F(GatewayTest, AnswersMalformedRequestsWithCodeOne) {
    const Json before = player();
    for (const char* body : {"", "params=", "params=%", "params=%4", "params=%zz", "params=[]", "params={\"data\":7}"})
        EXPECT_THAT(post(body).body, HasSubstr("\"__code\":1,")) << body;
    // The last count, 2^32 + 1, would turn into a valid 1 if it were cut to 32 bits.
    for (const Json& params :
         {Json(), Json(3), Json{{"num", "1"}}, Json{{"num", -1}}, Json{{"num", 2}}, Json{{"num", (Int{1} << 32) + 1}}})
        EXPECT_EQ(refusal("BuyCoin", params), Error::BadRequest) << params.dump();
    EXPECT_EQ(refusal("NoSuchCommand"), Error::BadRequest);
    EXPECT_EQ(player(), before);
}

TEST_F(GatewayTest, TakesOnlyTheOpenSessionsAuthAndIds) {
    const std::string earlier = mAuth;
    call("GetSelfInfo");
    EXPECT_NE(mAuth, earlier);
    for (const std::string& forged : {std::string(), earlier + "0", "1.9" + earlier.substr(3)}) {
        mAuth = forged;
        EXPECT_EQ(refusal("GetSelfInfo"), Error::Auth);
    }
    // The auth from before the last answered call still works within the same session; after
    // enterAs below, it is refused with Auth.
    mAuth = earlier;
    call("Async", {{"asyncNotice", 0}});
    EXPECT_EQ(refusal("GameLoad", {{"uid", 2}}), Error::Auth);
    ++mGid;
    EXPECT_EQ(refusal("GetSelfInfo"), Error::Auth);

    enterAs("device");
    control({{"ban", true}});
    EXPECT_EQ(refusal("GetSelfInfo"), Error::Banned);
    EXPECT_EQ(refusal("GameInitByPid"), Error::Banned);
    mAuth = earlier;
    EXPECT_EQ(refusal("GetSelfInfo"), Error::Auth);
}

TEST_F(GatewayTest, RunsACommandOnceWhenItsReplyIsLost) {
    control({{"drop", "reply"}, {"cmd", "BuyCoin"}});
    EXPECT_TRUE(post(formBody("BuyCoin", {{"num", 1}})).cutOff);
    EXPECT_EQ(player()["buyCoinTimes"], 1);
    // Answers 1, not 2: the purchase whose reply was lost is answered again instead of running
    // twice. The next call is a new purchase.
    EXPECT_EQ(call("BuyCoin", {{"num", 1}})["buyCoinTimes"], 1);
    EXPECT_EQ(call("BuyCoin", {{"num", 1}})["buyCoinTimes"], 2);
}

TEST_F(GatewayTest, RunsNothingUnderAFaultOrMaintenance) {
    for (const Json& order :
         {Json{{"drop", "request"}}, Json{{"http", 500}}, Json{{"error", 7}}, Json{{"update", 3}}}) {
        control(order);
        post(formBody("BuyCoin", {{"num", 1}}));
        EXPECT_EQ(player()["buyCoinTimes"], 0) << order.dump();
    }
    // The update order, last in the loop, is still in force here.
    EXPECT_THAT(post(formBody("GetSelfInfo")).body, AllOf(HasSubstr("\"flag\":3"), HasSubstr("\"status\":0")));
}

TEST_F(GatewayTest, ServesEveryVersionedFileAndNothingElse) {
    const Json versions = call("GetSelfInfo")["ftime"];
    EXPECT_TRUE(versions.has("Global") && versions.has("LocalString"));
    for (const auto& [name, version] : versions.members()) {
        const char* folder = name.ends_with("String")                 ? "/s1/config2/localize/zh_cn/"
                             : name.ends_with("ForAll")               ? "/ZRACenter/config/"
                             : name == "Event" || name == "Broadcast" ? "/s1/config/1/"
                                                                      : "/s1/config2/";
        EXPECT_THAT(mGateway.get(folder + name + ".xml").body, HasSubstr("<")) << name;
    }
    EXPECT_EQ(mGateway.get("/pages/zh_tw/maintain.html").status, 200);
    // The first path would resolve to a served file, yet it must give 404 as well.
    for (const char* path : {"/s1/config2/../config2/Global.xml", "/s1/config2/localize/../Global.xml", "/etc/passwd"})
        EXPECT_EQ(mGateway.get(path).status, 404) << path;

    control({{"file", "Prop"}, {"version", 7}, {"fail", 1}, {"text", "<new/>"}});
    EXPECT_EQ(call("GetSelfInfo")["ftime"]["Prop"], 7);
    // A fail of 1 spoils just one download: the first gives 500, the next the replaced text.
    EXPECT_EQ(mGateway.get("/s1/config2/Prop.xml").status, 500);
    EXPECT_EQ(mGateway.get("/s1/config2/Prop.xml").body, "<new/>");
}

} // namespace server
