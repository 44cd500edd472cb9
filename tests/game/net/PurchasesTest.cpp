/*
 * Follows a store purchase from the host's message to the server's command and checks that it is
 * not lost on the way. A success is first queued; gSavePurchaseResults then writes it to
 * kPurchaseFile, and after that come the acknowledgement to the host and the BuyMoney command. The
 * tests push host messages in and read back three traces: the file, the recorded host calls and
 * the recorded commands. An entry left in the file can be sent again by gRequestAsyncPurchase
 * until gDelCachePurchaseInfo removes it. Player, queue and file are shared state, so the order of
 * calls inside a test matters.
 */
#include "game/net/Purchases.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Settings.h"
#include "game/app/Inward.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "tests/game/net/HostFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Purchases : public HostFixture {
protected:
    // Account 7 and gid 70 match the uid and gid that entry() writes, so by default a hand-written
    // entry with server 3 belongs to the current player.
    Purchases() { loadPlayer(7, 70, 3); }

    static void loadPlayer(int account, int gid, int server) {
        UserProxy& user = UserProxy::shared();
        user.user.accountId = account;
        user.user.gid = gid;
        user.serverId = server;
    }

    // This leaves the purchase in the queue; a test has to call gSavePurchaseResults before it can
    // expect a file entry, an acknowledgement or a command.
    static void storeSuccess(const std::string& sku, const std::string& order) {
        dispatchHostCall(Json{{"function", "gpPurchaseSuccess"}, {"sku", sku}, {"orderId", order}}.toString());
    }

    // A missing file and an unparsable one both come back as a null Json, so tests that must tell
    // them apart ask existsWritable or read the raw text.
    static Json file() {
        return Json::parse(Files::shared().readWritable(kPurchaseFile).value_or("")).value_or(Json());
    }

    static void writeFile(const Json& entries) {
        ASSERT_TRUE(Files::shared().write(kPurchaseFile, entries.toString()));
    }

    // The receipt is built from the guid, so a command shows which entry it came from: entry(3, 2,
    // "e") carries "r-e".
    static Json entry(int server, int type, const std::string& guid) {
        return {{"uid", 7},           {"gid", 70},    {"serverID", server},   {"type", type},
                {"identifier", "p1"}, {"guid", guid}, {"gpIdentifier", "p1"}, {"gpReceipt", "r-" + guid}};
    }

    // Keeps call order and repeats, so ElementsAre can check both.
    std::vector<std::string> acknowledged() const {
        std::vector<std::string> orders;
        for (const Json& call : callsOf("gpPurchaseResponse")) orders.push_back(call["orderId"].asString());
        return orders;
    }
};

TEST_F(Purchases, EverySuccessOfOneFrameIsSavedBeforeItIsAcknowledgedAndSentOnce) {
    // The ids are handed out in order: "g1" goes to order-1 and "g2" to order-2, and they become
    // the keys of the file.
    uuids = {"g1", "g2"};
    storeSuccess("pack.small", "order-1");
    storeSuccess("pack.large", "order-2");
    EXPECT_THAT(acknowledged(), SizeIs(0)); // nothing before the frame's save
    // The statistic goes out as soon as the success arrives, unlike the acknowledgement, which has
    // to wait for the save.
    ASSERT_THAT(callsOf("event1"), SizeIs(2));
    EXPECT_EQ(callsOf("event1")[0],
              (Json{{"function", "event1"}, {"name", "BuyMoneyStatistic"}, {"value", "order-1,jni,jniJavaCallC"}}));
    EXPECT_EQ(Files::shared().existsWritable(kPurchaseFile), false);

    // The return value counts entries newly written, here both successes in a single call.
    EXPECT_EQ(gSavePurchaseResults(), 2);
    const Json saved = file();
    EXPECT_EQ(saved["g1"]["identifier"].asString(), "pack.small");
    EXPECT_EQ(saved["g1"]["gpReceipt"].asString(), "order-1");
    EXPECT_EQ(saved["g2"]["gpIdentifier"].asString(), "pack.large");
    EXPECT_EQ(saved["g2"]["serverID"].asInt(), 3);
    EXPECT_THAT(acknowledged(), ElementsAre("order-1", "order-2"));
    const std::vector<Json> sent = commands();
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0]["cmd"].asString(), "BuyMoney");
    // The command's receipt has an underscore appended, while the file keeps the bare "order-1".
    EXPECT_EQ(sent[0]["params"], (Json{{"identifier", "pack.small"}, {"receipt", "order-1_"}, {"guid", "g1"}}));
    EXPECT_EQ(sent[1]["params"]["guid"].asString(), "g2");
    // The queue is empty after a successful save, so a further call neither writes nor sends
    // again.
    EXPECT_EQ(gSavePurchaseResults(), 0);
}

TEST_F(Purchases, AResultWaitsUnacknowledgedForAPlayerAndForAWritableFile) {
    // With account 0 there is no player to file the purchase under, so the result stays queued
    // instead of being written with zero ids.
    loadPlayer(0, 0, 0);
    storeSuccess("pack.small", "order-1");
    EXPECT_EQ(gSavePurchaseResults(), 0);

    loadPlayer(7, 70, 3);
    std::filesystem::create_directory(Files::shared().writablePath(kPurchaseFile)); // the file cannot be replaced
    EXPECT_EQ(gSavePurchaseResults(), 0);
    EXPECT_THAT(acknowledged(), SizeIs(0));
    EXPECT_THAT(commands(), SizeIs(0));
    // Two attempts have failed by now, and the queue still holds exactly one result: a failed save
    // neither drops nor doubles it.
    EXPECT_THAT(gQueuedPurchases(), SizeIs(1));

    std::filesystem::remove(Files::shared().writablePath(kPurchaseFile));
    // No new host message is needed; the retry works from the queue alone.
    EXPECT_EQ(gSavePurchaseResults(), 1);
    EXPECT_THAT(acknowledged(), ElementsAre("order-1"));
}

TEST_F(Purchases, OnAFullDiskASuccessWaitsUnacknowledgedAndIsSavedOnceThereIsRoom) {
    engine::disk::simulateWriteError(ENOSPC);
    storeSuccess("pack.small", "order-1");
    EXPECT_EQ(gSavePurchaseResults(), 0);
    // The second call shows that a failed attempt can be repeated without side effects; the counts
    // below would reveal an early acknowledgement or command.
    EXPECT_EQ(gSavePurchaseResults(), 0);
    engine::disk::simulateWriteError(0);
    EXPECT_THAT(acknowledged(), SizeIs(0));
    EXPECT_THAT(commands(), SizeIs(0));
    EXPECT_FALSE(Files::shared().existsWritable(kPurchaseFile));

    EXPECT_EQ(gSavePurchaseResults(), 1);
    EXPECT_THAT(acknowledged(), ElementsAre("order-1"));
    EXPECT_EQ(file().size(), 1);
}

TEST_F(Purchases, AnOrderAlreadyPendingIsAcknowledgedWithoutASecondEntry) {
    uuids = {"g1", "g2"};
    storeSuccess("pack.small", "order-1");
    gSavePurchaseResults();
    storeSuccess("pack.small", "order-1"); // told again after a restart
    // Zero, because the order is recognised by its id in the file and adds no entry. The host
    // still gets its acknowledgement a second time, but the server gets no second command.
    EXPECT_EQ(gSavePurchaseResults(), 0);
    EXPECT_EQ(file().size(), 1);
    EXPECT_THAT(acknowledged(), ElementsAre("order-1", "order-1"));
    EXPECT_THAT(commands(), SizeIs(1));
}

TEST_F(Purchases, AnEmptyHostIdIsReplacedByAnIdOfOurOwn) {
    // No uuids are set here, so the host supplies no id. The two generated ids must differ, or the
    // second purchase would overwrite the first and the size would be 1.
    storeSuccess("pack.small", "order-1");
    storeSuccess("pack.small", "order-2");
    gSavePurchaseResults();
    const Json saved = file();
    ASSERT_EQ(saved.size(), 2);
    for (const auto& [guid, entry] : saved.members()) {
        EXPECT_NE(guid, "");
        EXPECT_EQ(entry["guid"].asString(), guid);
    }
}

TEST_F(Purchases, AnIdThatTheHostGivesTwiceReplacesNoPendingPurchase) {
    // The clash is resolved with a suffix: "g1" is taken, so the second purchase becomes "g1-2".
    // The key, the guid member and the command must all carry the new id, since the entry is later
    // deleted by it.
    uuids = {"g1", "g1"};
    storeSuccess("pack.small", "order-1");
    storeSuccess("pack.large", "order-2");
    EXPECT_EQ(gSavePurchaseResults(), 2);
    const Json saved = file();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved["g1"]["gpReceipt"].asString(), "order-1");
    EXPECT_EQ(saved["g1-2"]["gpReceipt"].asString(), "order-2");
    EXPECT_EQ(saved["g1-2"]["guid"].asString(), "g1-2");
    EXPECT_EQ(commands()[1]["params"]["guid"].asString(), "g1-2");
}

TEST_F(Purchases, ADamagedFileReadsAsEmptyAndIsSetAsideBeforeTheNextAddition) {
    // The text breaks off in the middle of an object, as an interrupted write would leave it.
    ASSERT_TRUE(Files::shared().write(kPurchaseFile, "{\"g0\": {\"uid\""));
    EXPECT_TRUE(gGetCachePurchaseInfo().isNull());
    EXPECT_FALSE(gRequestAsyncPurchase());
    gDelCachePurchaseInfo("g0");
    // Reading, re-sending and deleting must leave the damaged bytes as they are; the addition
    // below is what moves them to ".damaged-1".
    EXPECT_EQ(Files::shared().readWritable(kPurchaseFile), "{\"g0\": {\"uid\"");

    uuids = {"g1"};
    EXPECT_EQ(gAddCachePurchaseInfo(PurchaseType::GooglePlay, "p1", {"p1", "r1"}), "g1");
    EXPECT_EQ(file().size(), 1);
    EXPECT_EQ(Files::shared().readWritable(std::string(kPurchaseFile) + ".damaged-1"), "{\"g0\": {\"uid\"");
}

TEST_F(Purchases, AFileThatCannotBeReadIsSetAsideAndNotOverwritten) {
    writeFile({{"g0", entry(3, 2, "g0")}});
    const auto path = folder.path() / kPurchaseFile;
    std::filesystem::permissions(path, std::filesystem::perms::none);
    uuids = {"g1"};
    // Root reads any file, so a root run adds the purchase as a user without rights, in a child process.
    const auto add = [] { return gAddCachePurchaseInfo(PurchaseType::GooglePlay, "p1", {"p1", "r1"}); };
    if (geteuid() == 0) {
        // Setting the file aside needs write permission on the folder rather than on the file, so
        // the folder is opened to the child's user.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
        constexpr uid_t kNobody = 65534;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The group is changed before the user, because a process that has given up root may no
        // longer change its group. The child has its own copy of uuids and reports through its
        // exit code; _exit keeps it from running the parent's exit handlers.
        if (child == 0) _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && add() == "g1" ? 0 : 1);
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the added purchase's id";
    } else {
        EXPECT_EQ(add(), "g1");
    }
    std::error_code none;
    // Renaming keeps the mode, so the set-aside file is still unreadable until the owner gets the
    // right back. The error_code overload does not throw if the file is absent; the expectation
    // below then fails instead.
    std::filesystem::permissions(folder.path() / (std::string(kPurchaseFile) + ".damaged-1"),
                                 std::filesystem::perms::owner_read, none);
    EXPECT_THAT(Files::shared().readWritable(std::string(kPurchaseFile) + ".damaged-1").value_or(""),
                testing::HasSubstr("g0"));
    EXPECT_EQ(file().size(), 1);
}

TEST_F(Purchases, TheReSendTakesTheFirstEntryOfThisPlayerThatHasAMakeUpCommand) {
    writeFile({{"a", entry(3, 5, "a")},  // a store without a make-up command
               {"b", Json("no object")}, //
               {"c", entry(9, 2, "c")},  // another server
               {"d", entry(3, 99, "d")}, // an unknown store
               {"e", entry(3, 2, "e")},  //
               {"f", entry(3, 2, "f")}});
    // This lookup checks the player but not the store, so it returns "a", which the re-send has to
    // skip.
    EXPECT_EQ(gGetCachePurchaseInfo()["guid"].asString(), "a");
    EXPECT_TRUE(gRequestAsyncPurchase());
    ASSERT_THAT(commands(), SizeIs(1));
    EXPECT_EQ(commands()[0]["cmd"].asString(), "MakeupMoney");
    EXPECT_EQ(commands()[0]["params"], (Json{{"identifier", "p1"}, {"receipt", "r-e_"}, {"guid", "e"}}));

    gDelCachePurchaseInfo("e"); // the reply's work
    EXPECT_TRUE(gRequestAsyncPurchase());
    EXPECT_EQ(commands()[1]["params"]["guid"].asString(), "f");
    gDelCachePurchaseInfo("f");
    EXPECT_FALSE(gRequestAsyncPurchase());
    // Left are "a" to "d": entries that cannot be sent now are skipped, not cleaned up.
    EXPECT_EQ(file().size(), 4); // the others stay
}

TEST_F(Purchases, EachStoreSendsItsOwnMembers) {
    // The fields are positional and each store names them differently: Amazon's {"u", "t"} become
    // userId and receiptId. The iOS receipt goes out as "r", without the underscore that the
    // Google command adds.
    const struct {
        PurchaseType type;
        std::vector<std::string> fields;
        const char* cmd;
        Json params;
    } cases[] = {
        {PurchaseType::PayPal, {"pay-1"}, "MakeupMoneyByPaypal", {{"paymentId", "pay-1"}, {"guid", "g"}}},
        {PurchaseType::Samsung, {"sam-1"}, "MakeupMoneyBySamsung", {{"purchaseId", "sam-1"}, {"guid", "g"}}},
        {PurchaseType::Amazon,
         {"u", "t"},
         "MakeupMoneyByAmazon2",
         {{"userId", "u"}, {"receiptId", "t"}, {"guid", "g"}}},
        {PurchaseType::IOS, {"i", "r"}, "MakeupMoneyByIOS", {{"identifier", "i"}, {"receipt", "r"}, {"guid", "g"}}},
    };
    for (const auto& [type, fields, cmd, params] : cases) {
        uuids = {"g"};
        ASSERT_EQ(gAddCachePurchaseInfo(type, "p1", fields), "g");
        EXPECT_TRUE(gRequestAsyncPurchase());
        EXPECT_EQ(commands().back()["cmd"].asString(), cmd);
        EXPECT_EQ(commands().back()["params"], params) << cmd;
        // Without this deletion the next turn would find "g" taken and would not get the id it
        // expects.
        gDelCachePurchaseInfo("g");
    }
}

TEST_F(Purchases, NoLogShowsAStoresToken) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    uuids = {"g"};
    gAddCachePurchaseInfo(PurchaseType::Amazon, "p1", {"user-1", "token-secret"});
    EXPECT_TRUE(gRequestAsyncPurchase());
    // The sink refers to the local vector, so it is removed before the vector goes out of scope.
    log::setSink({});
    // Proves that the command was logged at all; otherwise the loop below could pass on an empty
    // list.
    ASSERT_THAT(lines, testing::Contains(testing::HasSubstr("MakeupMoneyByAmazon2")));
    for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr("token-secret")));
}

TEST_F(Purchases, AFailureTouchesNothingAndAChannelStoreHurriesTheSync) {
    std::vector<std::string> posted;
    Lifetime listener;
    observe(&listener, {kBuyMoneySucceedPost, kBuyMoneyFailedPost},
            [&](const NotificationObserver& o) { posted.push_back(o.getName()); });
    dispatchHostCall(R"({"function":"gpPurchaseFailed"})");
    EXPECT_EQ(gSavePurchaseResults(), 0);
    EXPECT_FALSE(Files::shared().existsWritable(kPurchaseFile));

    std::vector<float> syncs;
    gSetSyncTime = [&](float seconds) { syncs.push_back(seconds); };
    UserProxy::shared().user.payCount = 1;
    gLoadPurchaseOrder();    // none counted yet
    gUCPurchaseResp("uc-1"); // the counter becomes 1: not above the server's count
    gUCPurchaseResp("uc-2");
    gHuaweiPurchaseResp();
    // The callback holds a reference to the local syncs and must not outlive the test.
    gSetSyncTime = nullptr;
    // Three store replies give three success posts but just two sync times.
    EXPECT_THAT(syncs, ElementsAre(30, 15));
    EXPECT_EQ(gUCOrderId, "uc-2");
    EXPECT_THAT(posted,
                ElementsAre(kBuyMoneyFailedPost, kBuyMoneySucceedPost, kBuyMoneySucceedPost, kBuyMoneySucceedPost));
}

TEST_F(Purchases, TheCounterBelongsToTheAccount) {
    gSetPurchaseOrder(4);
    gAddPurchaseOrder();
    loadPlayer(8, 80, 3);
    gLoadPurchaseOrder();
    EXPECT_EQ(gPurchaseOrder, 0);
    loadPlayer(7, 70, 3);
    gLoadPurchaseOrder();
    // 4 set plus 1 added gives 5, read back after another account was loaded, so the addition was
    // stored too and under account 7.
    EXPECT_EQ(gPurchaseOrder, 5);
}

TEST_F(Purchases, TheHostsPricesReplaceTheShownOnes) {
    StaticShop::shared().packs = {{1, {.id = 1, .identifier = "p1", .dollar = "$1"}},
                                  {2, {.id = 2, .identifier = "p2", .dollar = "$2"}}};
    int posted = 0;
    Lifetime listener;
    observe(&listener, {"UpdateGooglePrice"}, [&] { ++posted; });
    // detailsList is JSON inside a JSON string and has to be parsed a second time. An object in
    // place of the list changes no price and posts nothing.
    dispatchHostCall(R"({"function":"gpUpdateSkuDetailsSuccess","detailsList":"{\"id\":\"p1\"}"})");
    EXPECT_EQ(posted, 0);
    dispatchHostCall(
        R"({"function":"gpUpdateSkuDetailsSuccess","detailsList":"[{\"id\":\"p2\",\"price\":\"€2,29\"},7]"})");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(StaticShop::shared().packs[1].dollar, "$1");
    EXPECT_EQ(StaticShop::shared().packs[2].dollar, "€2,29");
}

} // namespace
} // namespace velmora
