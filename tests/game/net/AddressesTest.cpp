/*
 * Checks which server address is used and how the list changes. A list comes from the built-in
 * settings, a login reply, the saved copy or the host's answer to a lookup, and a reported fastest
 * address takes precedence over the list's current entry. A failure drops that fastest address and
 * moves along the list. The saved copy belongs to the built-in address it was learnt under, so
 * tests of a restart keep the folder and start again with the same or another address.
 */
#include "engine/storage/Settings.h"
#include "game/app/Inward.h"
#include "tests/game/net/NetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Addresses : public NetTest {
protected:
    // The settings have to be in place before setUpAddresses. The built-in address also serves as
    // the notice host.
    static void start(const std::string& builtIn) {
        HostLink::shared().setSettings(Json{{"serverAddress", builtIn}, {"apiHost", "api"}, {"noticeHost", builtIn}});
        NetController::shared().setUpAddresses();
    }

    // Counts over the whole record of host calls, so a test with several rounds clears it between
    // them.
    int speedTests() const { return static_cast<int>(std::ranges::count(calls, "getFastIp")); }
};

TEST_F(Addresses, AFailureMovesToTheNextEntry) {
    const struct {
        std::vector<std::string> list;
        std::size_t index, next;
        // A failure at index 2 of three wraps round to 0. A list of one stays where it is and
        // needs no speed test, as there is nothing to compare.
        int speedTests;
    } cases[] = {{{"a"}, 0, 0, 0}, {{"a", "b", "c"}, 2, 0, 1}, {{"a", "b", "c"}, 0, 1, 1}};
    for (const auto& [list, index, next, tests] : cases) {
        calls.clear();
        net.ipList = list;
        net.curIndex = index;
        net.bestIP = "best";
        script["BuyCoin"] = {lost()};
        net._sendCommand("BuyCoin");
        deliver();
        EXPECT_EQ(net.curIndex, next) << list.size();
        EXPECT_TRUE(net.bestIP.empty());
        EXPECT_EQ(speedTests(), tests) << list.size();
        // The failed request still went to the fastest address; the retry below goes to the next
        // entry of the list.
        EXPECT_EQ(sent.back().url.substr(0, 11), "http://best");
        net.retry();
        deliver();
        EXPECT_EQ(sent.back().url, "http://" + list[next] + "/s1/www/json/gateway.php");
    }
}

TEST_F(Addresses, ALoginListIsShuffledAndCached) {
    start("local:1");
    net.noticeAddress = "notice/page";
    script["GameInitByPid"] = {reply("GameInitByPid", {{"iplist", Json::array({"a:1", "b:2"})}})};
    net.gameInitByPid();
    deliver();
    EXPECT_THAT(net.ipList, UnorderedElementsAre("a:1", "b:2"));
    // The order after shuffling is not fixed, so the test asks just for a valid index and the same
    // members.
    EXPECT_LT(net.curIndex, 2u);
    EXPECT_EQ(speedTests(), 1);
    const Json cached = Json::parse(Settings::shared().getString("savedIPList")).value_or(Json());
    EXPECT_EQ(cached, Json::arrayOf(net.ipList));
    // The login also saves the notice address in use, which this reply does not change.
    EXPECT_EQ(Settings::shared().getString("savedBackIP"), "notice/page");

    // The next start on the same built-in address takes the list and the fastest entry back.
    dispatchHostCall(R"({"function":"setFastIp","ip":"b:2"})");
    EXPECT_EQ(net.currentHost(), "b:2");
    resetSingletons();
    Files::shared().setWritableDirectory(folder.path());
    start("local:1");
    // The reset made a new controller, so it is fetched afresh.
    EXPECT_THAT(NetController::shared().ipList, UnorderedElementsAre("a:1", "b:2"));
    EXPECT_EQ(NetController::shared().currentHost(), "b:2");
}

// Entries that are no address are left out; a list of nothing else keeps the one in use.
TEST_F(Addresses, OnlyUsableEntriesJoinTheList) {
    start("local:1");
    // The second case relies on the first: its list has no usable entry, so the "a:1" learnt
    // before has to stay. The number 7 is dropped like null and empty text.
    const std::pair<Json, std::vector<std::string>> cases[] = {
        {Json::array({Json(), "", 7, "a:1"}), {"a:1"}},
        {Json::array({Json(), ""}), {"a:1"}},
    };
    for (const auto& [list, kept] : cases) {
        script["GameInitByPid"] = {reply("GameInitByPid", {{"iplist", list}})};
        net.gameInitByPid();
        deliver();
        EXPECT_EQ(net.ipList, kept) << list.toString();
        EXPECT_LT(net.curIndex, net.ipList.size());
    }
}

TEST_F(Addresses, ANewBuiltInAddressForgetsWhatWasLearntUnderTheOld) {
    start("local:1");
    script["GameInitByPid"] = {
        reply("GameInitByPid", {{"iplist", Json::array({"old:1"})}, {"backip", "old:1/ZRACenter/GetServerSts.php"}})};
    net.gameInitByPid();
    deliver();
    net.setFastIp("old:1");
    resetSingletons();
    Files::shared().setWritableDirectory(folder.path());
    // The folder still holds a list, a fastest entry and a notice address, but they were learnt
    // under local:1. With local:2 built in, each of them gives way to the new address.
    start("local:2");
    const NetController& next = NetController::shared();
    EXPECT_THAT(next.ipList, ElementsAre("local:2"));
    EXPECT_EQ(next.currentHost(), "local:2");
    EXPECT_EQ(next.noticeAddress, "local:2/ZRACenter/GetServerSts.php");
    EXPECT_EQ(next.getInitServerAddress(), "http://local:2/ZRACenter/");
}

TEST_F(Addresses, AnUnusableCacheLeavesTheBuiltInList) {
    for (const char* saved : {"not json", "{}", "[]", "null"}) {
        // The saved owner matches the built-in address, so it is the content of the list that
        // rules the cache out: broken text, an object, an empty list or null.
        Settings::shared().setString("savedIPFor", "local:1");
        Settings::shared().setString("savedIPList", saved);
        start("local:1");
        EXPECT_THAT(net.ipList, ElementsAre("local:1")) << saved;
        EXPECT_EQ(net.curIndex, 0u);
    }
}

TEST_F(Addresses, AFailedLoginAsksForTheApiHost) {
    start("local:1");
    script["GameInitByPid"] = {{.status = 502}};
    net.gameInitByPid();
    deliver();
    // A failed login makes the host look up the API host, and the failure is reported with the
    // command and its status.
    EXPECT_THAT(calls, testing::Contains("getIpByDomain"));
    EXPECT_THAT(callTexts, testing::Contains(
                               R"({"function":"event1","name":"NetError","value":"GameInitByPid:[StatusCode:502]"})"));
    dispatchHostCall(R"({"function":"getIpByDomainSuccess","ip":"10.0.0.9"})");
    // The answer replaces the whole list, the built-in address included, and the index starts
    // again at 0.
    EXPECT_THAT(net.ipList, ElementsAre("10.0.0.9"));
    EXPECT_EQ(net.curIndex, 0u);
}

} // namespace
} // namespace velmora
