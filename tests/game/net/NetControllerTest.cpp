/*
 * Runs the network controller against scripted answers and checks what it sends, in what order,
 * and what the player gets to see. A test fills `script` with the answers for a command, issues
 * commands, and calls `deliver()` to let the transfers run; a send with no scripted answer left
 * gets an ordinary success. `sent` keeps the requests of the whole test, while `takeSent()` and
 * `takeEvents()` hand over what came since their last call, so the order of these calls matters.
 * Plain tests beside them check the encoder, the amount reader, the command classes and the parser
 * lookup that the controller builds on. Some tests also set up the shared proxies and the purchase
 * file, because replies change the clock, the server day and the pending purchases there.
 */
#include "engine/storage/Files.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Commands.h"
#include "game/net/Purchases.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "tests/game/net/NetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pins the request down to the byte: the keys stand in alphabetical order, omitted parameters
// become null, and the command sits in a one-element `data` array. A change of key order or
// spacing in the JSON writer fails here.
TEST_F(NetTest, WritesTheEnvelopeAndEncodesTheBody) {
    net._sendCommand("GetShop");
    deliver();
    ASSERT_EQ(sent.size(), 1u);
    // This text can be compared as it stands because it holds nothing the encoder escapes: braces,
    // brackets, quotes, colons, commas and dots stay plain.
    const std::string text = R"({"auth":"","data":[{"cmd":"GetShop","params":null}],"gid":1234,"pid":"d1","sid":3,)"
                             R"("version":"1.2"})";
    // The trailing %0A is an escaped newline after the JSON, part of the body that is sent.
    EXPECT_EQ(sent[0].body, "params=" + text + "%0A");
    EXPECT_EQ(sent[0].url, "http://front:80/s1/www/json/gateway.php");
    EXPECT_EQ(sent[0].tag, "POST TQ JSON");
    EXPECT_EQ(sent[0].method, HttpRequest::Method::Post);
}

// Whether `gid` and `platform` are in the envelope depends on the command alone. GameInitByPid
// goes without a gid and to a path of its own, GameLoad drops the gid but keeps the server path,
// and the purchase commands add the platform to the gid. BuyMoneyNoCheck is the exception among
// the purchases and looks like an ordinary command such as Async.
TEST_F(NetTest, CarriesTheGidAndThePlatformByClass) {
    net.init();
    const struct {
        const char* cmd;
        bool gid, platform;
        const char* path;
    } cases[] = {{"GameInitByPid", false, true, "ZRACenter"},
                 {"BuyMoney", true, true, "s1"},
                 {"BuyMoneyNoCheck", true, false, "s1"},
                 {"Async", true, false, "s1"},
                 {"GameLoad", false, true, "s1"},
                 {"MakeupMoney", true, true, "s1"}};
    for (const auto& [cmd, gid, platform, path] : cases) {
        net._sendCommand(cmd, {{"x", 1}});
        deliver();
        // `sent` grows through the loop, so the latest request is the one that belongs to this
        // case.
        const Json envelope = envelopeOf(sent.back());
        EXPECT_EQ(envelope.has("gid"), gid) << cmd;
        EXPECT_EQ(envelope.has("platform"), platform) << cmd;
        // The value is looked up just where the key is expected; in the other cases its absence
        // has been checked above.
        if (platform) {
            EXPECT_EQ(envelope["platform"], Json(2)) << cmd;
        }
        EXPECT_EQ(sent.back().url, fmt::format("http://front:80/{}/www/json/gateway.php", path)) << cmd;
    }
}

// With no server or account chosen, both fields are still written, as -1, and not left out of the
// envelope.
TEST_F(NetTest, BeforeAChoiceSidAndGidAreMinusOne) {
    // A second name for the fixture's controller, not a copy, so the two ids set below are the
    // ones the request carries.
    NetController& fresh = net;
    fresh.sid = fresh.gid = -1;
    fresh._sendCommand("GetShop");
    deliver();
    EXPECT_EQ(envelopeOf(sent[0])["sid"], Json(-1));
    EXPECT_EQ(envelopeOf(sent[0])["gid"], Json(-1));
    // The type is checked apart from the value: -1 must go out as a whole number, not as text or a
    // real.
    EXPECT_TRUE(envelopeOf(sent[0])["sid"].isInteger());
}

// Escaping works byte by byte: the two UTF-8 bytes C3 A9 of one letter become two escapes. A space
// stays a space, while plus, ampersand and equals are escaped, since they would otherwise break up
// a form body. The zero byte is built with a count because a string literal would end at it and
// give an empty text.
TEST(NetEncoding, KeepsSeventyFivePlainBytes) {
    const std::pair<std::string, std::string> cases[] = {{"+&=", "%2B%26%3D"},
                                                         {"\xC3\xA9", "%C3%A9"},
                                                         {"a b", "a b"},
                                                         {"\n", "%0A"},
                                                         {R"({"k":[1,-2.5];?_})", R"({"k":[1,-2.5];?_})"},
                                                         {"/%#'", "%2F%25%23%27"},
                                                         {std::string(1, '\0'), "%00"}};
    for (const auto& [text, encoded] : cases) EXPECT_EQ(NCUtils::uriEncode(text), encoded) << text;
    // Counts the bytes that come out as one character; an escaped byte takes three. The 62 ASCII
    // letters and digits and 13 marks, namely the space and the 12 marks in the JSON-like case
    // above, make 75, so one more or one fewer plain byte is noticed even if no case names it.
    int plain = 0;
    // The counter is an int because an 8-bit one could not reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte)
        plain += NCUtils::uriEncode(std::string(1, static_cast<char>(byte))).size() == 1;
    EXPECT_EQ(plain, 75);
}

// The reader yields an amount within unsigned 32 bits and falls back to 0 for anything else. The
// text "4000000000" is past the signed limit of 2147483647 but below 4294967296, so it is kept,
// while 1 << 40 is 1099511627776 and becomes 0. Text must be a number from end to end, so "12x"
// gives 0 and not 12. A real loses its fraction (7.9 gives 7), true counts as 1, and null,
// negatives, arrays and objects give 0.
TEST(NetReaders, ReadUnsignedAmounts) {
    const std::pair<Json, std::int64_t> cases[] = {{Json(), 0},
                                                   {Json(12), 12},
                                                   {Json("4000000000"), 4000000000},
                                                   {Json("12x"), 0},
                                                   {Json("-3"), 0},
                                                   {Json(-3), 0},
                                                   {Json(7.9), 7},
                                                   {Json(true), 1},
                                                   {Json::array({Json(1)}), 0},
                                                   {Json{{"a", 1}}, 0},
                                                   {Json(std::int64_t{1} << 40), 0}};
    for (const auto& [value, amount] : cases) EXPECT_EQ(net::_readJsonUInt(value), amount) << value.toString();
}

// The classes decide how a command is queued and what happens when it fails, so a command in the
// wrong class changes behaviour in the queue tests below. Names are matched with their case:
// "gameinitbypid" is no login command.
TEST(NetClasses, FollowTheTables) {
    EXPECT_TRUE(_isGameInitCmd("GameInitByUC"));
    EXPECT_FALSE(_isGameInitCmd("gameinitbypid"));
    EXPECT_TRUE(_isBuyMoneyCmd("MakeupMoneyByIOS"));
    // This agrees with the envelope test, where BuyMoneyNoCheck goes out without a platform.
    EXPECT_FALSE(_isBuyMoneyCmd("BuyMoneyNoCheck"));
    EXPECT_TRUE(_isBuyMoneyAsyncCmd("MakeupMoney"));
    EXPECT_FALSE(_isBuyMoneyAsyncCmd("BuyMoney"));
    // These do not overtake the queue, yet losing one still stops it until the player retries, as
    // happens to GameLoad in the spinner test.
    for (const char* background : {"GameLoad", "GetSelfInfo", "DrawLottery", "UpdateGuideID"}) {
        EXPECT_FALSE(_canAround(background)) << background;
        EXPECT_TRUE(_needRetry(background)) << background;
    }
    // These neither overtake nor trouble the player: a lost one is put aside and goes again with a
    // later request.
    for (const char* silent : {"Async", "GetTaskList", "MakeupMoneyByAmazon2", "UpdateTextMessageFlag"}) {
        EXPECT_FALSE(_canAround(silent)) << silent;
        EXPECT_FALSE(_needRetry(silent)) << silent;
    }
    // An ordinary player action is in both classes: it goes ahead of what is waiting, and its
    // failure is shown.
    EXPECT_TRUE(_canAround("BuyCoin"));
    EXPECT_TRUE(_needRetry("BuyCoin"));
}

// Every command that the server answers reaches its parser, under the spelling that the server uses.
TEST(NetDispatch, EveryCommandHasItsParser) {
    // The names are wire spellings and must stay as they are, oddities included: "ChangeAvata",
    // "BuylotteryFree", and "GetGobelinHelperList" beside "GetGoblinList". Correcting one here or
    // in the parser table would break the match with the server.
    constexpr std::string_view kCommands[] = {"GameInitByMail",
                                              "GameInitByUID",
                                              "GameInitByPid",
                                              "BindMail",
                                              "Link",
                                              "LinkToFBID",
                                              "LinkWithFBID",
                                              "UnLinkWithFBID",
                                              "LinkToGPID",
                                              "LinkWithGPID",
                                              "UnLinkWithGPID",
                                              "GameLoad",
                                              "GetSelfInfo",
                                              "SetName",
                                              "Rename",
                                              "ChangeAvata",
                                              "UpdateGuideID",
                                              "Async",
                                              "GetEveryDayCampaignInfo",
                                              "DungeonStart",
                                              "DungeonOpenBox",
                                              "DungeonFinish",
                                              "DungeonFinishByMoney",
                                              "DungeonGiveUp",
                                              "DungeonFightMonsterByPos",
                                              "DungeonFightBossByPos",
                                              "DungeonFightMonsterByGuide",
                                              "DungeonBuyLifeByPos",
                                              "DungeonBuyLifeByGuide",
                                              "DungeonUseChance",
                                              "DungeonGetHelperList",
                                              "GetDungeonReward",
                                              "EliteFightBoss",
                                              "ResetEliteTimes",
                                              "SpecialStart",
                                              "SpecialFightMonsterByPos",
                                              "SpecialFightBossByPos",
                                              "SpecialBuyLife",
                                              "SpecialGiveUp",
                                              "SpecialFinish",
                                              "DungeonCleanOutByTimes",
                                              "BuyDungeonCleanOutTimes",
                                              "BuyEnergy",
                                              "BuyPower",
                                              "BuyLife",
                                              "BuySpeedUp",
                                              "PluginBuyDrop",
                                              "PluginExtend",
                                              "PluginPickup",
                                              "LoadEquipage",
                                              "SellEquipage",
                                              "UnloadEquipage",
                                              "IntensifyEquipage",
                                              "IntensifyEquipageByMoney",
                                              "UseItem",
                                              "UpgradeTechnology",
                                              "Train",
                                              "TrainSave",
                                              "UpgradeProficiency",
                                              "IntensifyEquipageByMoneyByGuide",
                                              "UpgradeTechnologyByGuide",
                                              "TrainByGuide",
                                              "ResetEquipageExt",
                                              "ResetEquipageExtSave",
                                              "ResetEquipageExtByMoney",
                                              "LockEquipageExt",
                                              "IntensifyEquipageExt",
                                              "RefineAll",
                                              "Refine10",
                                              "EvolveEquipage",
                                              "BuyEquipageListMax",
                                              "ComposeEquipage",
                                              "ResolveEquipage",
                                              "MakeEquipageQuality",
                                              "ComposeItem",
                                              "ExchangeCollection",
                                              "SellProp",
                                              "UseProp",
                                              "ProtectEquipage",
                                              "ComposeGem",
                                              "UnmountGem",
                                              "MountGem",
                                              "MakeEquipageHole",
                                              "ChangeGem",
                                              "GemFactoryGet",
                                              "GemFactoryIdentify",
                                              "GemFactoryIdentifyAll",
                                              "GemFactoryRef",
                                              "GemFactorySell",
                                              "GemFactoryBuyOri",
                                              "UpdateEquipage",
                                              "BuyProp",
                                              "OpenBox",
                                              "BuyMoney",
                                              "BuyMoneyByIOS",
                                              "BuyMoneyNoCheck",
                                              "BuyCoin",
                                              "GetLotteryList",
                                              "RefreshLotteryList",
                                              "DrawLottery",
                                              "GetLoginReward2",
                                              "GetLevelReward",
                                              "GetTaskList",
                                              "GetTask",
                                              "RefreshTaskList",
                                              "FinishTask",
                                              "GiveUpTask",
                                              "BuylotteryFree",
                                              "BuyItem",
                                              "RefreshShop",
                                              "BuyLimitItem",
                                              "BuyLimitItem2",
                                              "GetLimitShop",
                                              "GetShop",
                                              "ExchangeCode",
                                              "BuyMoneyBySamsung",
                                              "BuyMoneyByPaypal",
                                              "BuyMoneyByAmazon2",
                                              "GetFirstRechargeReward",
                                              "GetBetaReward",
                                              "MakeupMoney",
                                              "MakeupMoneyByIOS",
                                              "MakeupMoneyByPaypal",
                                              "MakeupMoneyBySamsung",
                                              "MakeupMoneyByAmazon2",
                                              "GetDailyTaskReward",
                                              "WBGetShop",
                                              "WBBuyItem",
                                              "WBRefreshShop",
                                              "GetPvpChallengeList",
                                              "GetCreditDayRank",
                                              "GetPvpHistory",
                                              "GetPvpRank",
                                              "PvpChallengePlayer",
                                              "BuyPvpTimes",
                                              "PvpResetCDTime",
                                              "DelMessage",
                                              "GetFriendList",
                                              "AddFriendRequest",
                                              "AddFriendRequestByFid",
                                              "AddFriendResponse",
                                              "DelFriend",
                                              "SendTextMsg",
                                              "GiveWish",
                                              "GiveAllWish",
                                              "GetWishPoint",
                                              "GetAllWishPoint",
                                              "GetInfo",
                                              "BuyFriendListMax",
                                              "GetPvpHistoryRound",
                                              "UpgradeTitle",
                                              "GetTitleReward",
                                              "GetRewardMsg",
                                              "DrawSubRebate",
                                              "SetParentFid",
                                              "FacebookFeed",
                                              "FacebookInvite",
                                              "GetLevelRank",
                                              "GetNewRank",
                                              "GetPrivateMessage",
                                              "GetTextMessage",
                                              "UpdateTextMessageFlag",
                                              "UpdatePrivateMessageFlag",
                                              "DelTextMessage",
                                              "PvpGetFreedomList",
                                              "PvpGetShop",
                                              "PvpRefreshShop",
                                              "PvpBuyItem",
                                              "PvpFreedomChallengePlayer",
                                              "GetGoblinList",
                                              "GetGoblinFightList",
                                              "GoblinFightBoss",
                                              "GoblinFightBossByIndex",
                                              "GetGoblinHurtList",
                                              "GetGobelinHelperList",
                                              "InviteGoblinHelper",
                                              "GetGoblinReward",
                                              "WBGetBoss",
                                              "WBFightBoss",
                                              "WBFightBossAdv",
                                              "WBResetCDTime"};
    // The array takes its size from its entries, so without this count a name dropped by accident
    // would go unnoticed. Adding a command means raising the number too.
    EXPECT_EQ(std::size(kCommands), 181u);
    for (const std::string_view cmd : kCommands) EXPECT_NE(net::findReplyParser(cmd), nullptr) << cmd;
    // A near miss finds nothing, which shows that the lookup wants the exact name and that the
    // matches above do not come from a catch-all parser.
    EXPECT_EQ(net::findReplyParser("GetShops"), nullptr);
}

// Async finds the line free and leaves at once, so nothing can overtake it. GetTaskList then
// waits. BuyCoin goes in front of it and BuyEnergy in front of BuyCoin, which gives Async,
// BuyEnergy, BuyCoin, GetTaskList.
TEST_F(NetTest, ForegroundRequestsOvertakeTheQueueLastInFirstOut) {
    net._sendCommand("Async");
    net._sendCommand("GetTaskList");
    net._sendCommand("BuyCoin");
    net._sendCommand("BuyEnergy");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("Async", "BuyEnergy", "BuyCoin", "GetTaskList"));
}

// A refusal is an answer, so neither command is sent again and the queue moves on: GetTaskList
// follows the refused Async. The class decides whether the player hears of it. Async fails without
// an event, while BuyCoin reports its name and code once the spinner is gone.
TEST_F(NetTest, AnErrorReachesThePlayerOnlyForRetriedCommands) {
    script["Async"].push_back(refusal("Async", 0x20000001));
    script["BuyCoin"].push_back(refusal("BuyCoin", 0x20000005));
    net._sendCommand("Async");
    net._sendCommand("GetTaskList");
    deliver();
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("Async", "GetTaskList", "BuyCoin"));
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner on", "ShowSpinner off", "NetError BuyCoin 0x20000005"));
}

// A silent command that gets lost does not stop the queue. It is kept aside until a fresh request
// gives it a ride, and it then goes behind that request.
TEST_F(NetTest, APutAsideRequestGoesAgainBehindTheNextFreshOne) {
    // Two losses for each command: the first spoils the fresh send, the second the send from the
    // put-aside list. The third send of Async finds the script used up and succeeds.
    script["Async"] = {lost(), lost()};
    script["GetTaskList"] = {lost(), lost()};
    net._sendCommand("Async");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("Async"));
    net._sendCommand("GetTaskList");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("GetTaskList", "Async"));
    // GetTaskList was lost first and Async after it, so they are kept in that order, and the next
    // round sends them in that order.
    EXPECT_EQ(net.putAsidePackages().size(), 2u);
    EXPECT_THAT(takeEvents(), IsEmpty()); // a silent failure

    // Sending a put-aside request does not bring the others back, so the two do not chase each other.
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "GetTaskList", "Async"));
    // In this round GetTaskList used up its second loss and was put aside again, while Async got
    // through. The one left is therefore GetTaskList, which the next BuyCoin takes along.
    EXPECT_EQ(net.putAsidePackages().size(), 1u);
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "GetTaskList"));
    EXPECT_TRUE(net.putAsidePackages().empty());
}

// What a screen needs to know to show nothing in place of a figure that no answer brought, and to ask once more.
TEST_F(NetTest, ARefusedOrLostCommandCountsAsFailedUntilItsNextAnswer) {
    script["GetTaskList"] = {refusal("GetTaskList", 0x20000015), lost(), reply("GetTaskList")};
    script["WBGetShop"] = {lost(), reply("WBGetShop")};
    // A command that was not sent yet does not count as failed, so a screen can tell "not asked"
    // from "asked in vain".
    EXPECT_FALSE(net.hasFailed("GetTaskList"));
    net._sendCommand("GetTaskList");
    deliver();
    EXPECT_TRUE(net.hasFailed("GetTaskList"));
    // The refusal settled the request, so nothing is kept to be sent again and a screen has to ask
    // anew.
    EXPECT_FALSE(net.isAwaited("GetTaskList"));
    net._sendCommand("GetTaskList");
    deliver();
    EXPECT_TRUE(net.hasFailed("GetTaskList"));
    EXPECT_TRUE(net.isAwaited("GetTaskList")) << "put aside for the next request";
    // A fresh request sends the one put aside in its place, not after it.
    net._sendCommand("GetTaskList");
    deliver();
    // Three calls give three sends. Had the put-aside request gone out as well as the fresh one,
    // there would be four.
    EXPECT_THAT(takeSent(), ElementsAre("GetTaskList", "GetTaskList", "GetTaskList"));
    EXPECT_FALSE(net.hasFailed("GetTaskList"));
    EXPECT_TRUE(net.putAsidePackages().empty());

    net._sendCommand("WBGetShop"); // retried: the queue waits for the player
    deliver();
    EXPECT_TRUE(net.hasFailed("WBGetShop"));
    EXPECT_TRUE(net.isAwaited("WBGetShop"));
    net.retry();
    deliver();
    EXPECT_FALSE(net.hasFailed("WBGetShop"));
    EXPECT_FALSE(net.isAwaited("WBGetShop"));
}

// A put-aside purchase re-send gives way only to the very same purchase: one of another purchase goes out after it.
TEST_F(NetTest, APutAsideMakeUpGivesWayOnlyToTheSamePurchase) {
    const auto makeUp = [&](const char* guid) {
        net._sendCommand("MakeupMoney", Json{{"guid", guid}});
        deliver();
    };
    script["MakeupMoney"] = {lost()};
    makeUp("purchaseA");
    makeUp("purchaseB");
    // The first loss was used up by purchase A, so this one hits the next send, which is purchase
    // C.
    script["MakeupMoney"] = {lost()};
    makeUp("purchaseC");
    makeUp("purchaseC");
    // `takeSent()` would show MakeupMoney five times, so the purchases are told apart by the guid
    // in the request body. Its letters are not escaped and can be searched for directly.
    std::vector<std::string> guids;
    for (const HttpRequest& request : sent)
        for (const char* guid : {"purchaseA", "purchaseB", "purchaseC"})
            if (request.body.find(guid) != std::string::npos) guids.emplace_back(guid);
    EXPECT_THAT(guids, ElementsAre("purchaseA", "purchaseB", "purchaseA", "purchaseC", "purchaseC"));
    EXPECT_TRUE(net.putAsidePackages().empty());
}

// A periodic request must not pile up during a long outage. Each new Async with the same
// parameters takes the place of the one put aside, so four lost tries leave one entry and not
// four.
TEST_F(NetTest, ARequestThatKeepsFailingIsPutAsideOnce) {
    constexpr int kTries = 4;
    // Twelve losses are more than the test can use up, so no try succeeds by running out of
    // script. The four tries and the last round, with one fresh and one put-aside request, need
    // six.
    script["Async"] = std::deque<HttpResponse>(3 * kTries, lost());
    for (int i = 0; i < kTries; ++i) {
        net.async(0, 0);
        deliver();
    }
    ASSERT_EQ(net.putAsidePackages().size(), 1u);
    EXPECT_EQ(net.putAsidePackages().front().cmd, "Async");
    net.async(0, 1); // other parameters are another request
    deliver();
    // The request with other parameters was lost, and so was the older one that went behind it.
    // Both are kept, because the parameters are part of what makes two requests the same.
    EXPECT_EQ(net.putAsidePackages().size(), 2u);
}

// Here the duplicates meet in the waiting queue and not in the put-aside list. Five equal Async
// calls leave one entry and the call with other parameters a second one, so two Async requests
// follow the retried BuyCoin.
TEST_F(NetTest, WhileTheQueueStandsForARetryTheSameBackgroundRequestWaitsOnce) {
    script["BuyCoin"] = {lost()};
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    ASSERT_TRUE(net.isStopped());
    for (int period = 0; period < 5; ++period) net.async(0, 0);
    net.async(0, 1); // other parameters are another request
    // The first BuyCoin has used up its loss, so this answer is for the retry.
    script["BuyCoin"] = {reply("BuyCoin")};
    net.retry();
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "BuyCoin", "Async", "Async"));
}

// The failed request is kept as it was built and goes first, before anything that was queued while
// the alert was open. Behind it the usual order holds: BuyEnergy overtakes GetSelfInfo, although
// it was asked for later.
TEST_F(NetTest, RetrySendsTheFailedRequestFirstByteForByte) {
    script["BuyCoin"] = {lost()};
    net._sendCommand("BuyCoin", {{"num", 1}});
    deliver();
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner on", "ShowSpinner off", "NetSignalError BuyCoin"));
    ASSERT_TRUE(net.isStopped());

    // While the alert is open, new requests only queue, without a spinner.
    script["GetSelfInfo"] = {reply("GetSelfInfo", {{"auth", "a2"}})};
    net._sendCommand("GetSelfInfo");
    net._sendCommand("BuyEnergy");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin"));
    EXPECT_THAT(takeEvents(), IsEmpty());

    net.retry();
    net.retry(); // a second tap while it is in flight
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "BuyEnergy", "GetSelfInfo"));
    // `takeSent()` leaves `sent` as it is, so index 0 is still the lost request and index 1 its
    // retry. Equal bodies mean that the retry was not written anew.
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_EQ(net.auth, "a2");
    // The spinner comes back with the retry and goes once BuyCoin is answered. The two requests
    // queued during the alert run without one.
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner on", "BuyCoin", "ShowSpinner off", "BuyEnergy", "GetSelfInfo"));
}

// BuyCoin is still waiting behind GameLoad when the queue stops. The spinner must go all the same,
// and before the alert, or it would stay up while the game waits for the player.
TEST_F(NetTest, TheSpinnerGoesWhenTheQueueStops) {
    script["GameLoad"] = {lost()};
    net._sendCommand("GameLoad", {{"uid", 1}});
    net._sendCommand("BuyCoin");
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner on"));
    deliver();
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner off", "NetSignalError GameLoad"));
    EXPECT_THAT(takeSent(), ElementsAre("GameLoad"));
}

// The parameter pairs the update flag of a reply with the mode of the dialog that it opens.
class EndOfPlay : public NetTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Once a reply carries such a flag, the session is over: the queued BuyEnergy, a new command and a
// retry all send nothing, and no second dialog opens. The reply itself is not used either, so its
// auth is not taken over and no BuyCoin event follows.
TEST_P(EndOfPlay, SendsNothingMoreAndOpensOneDialog) {
    const auto [flag, mode] = GetParam();
    script["BuyCoin"] = {reply("BuyCoin", {{"auth", "new"}}, flag)};
    net._sendCommand("BuyCoin");
    net._sendCommand("BuyEnergy");
    deliver();
    net._sendCommand("BuyEnergy");
    net.retry();
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin"));
    EXPECT_THAT(dialogs(), ElementsAre(std::pair<std::string, int>("MaintainDialog", mode)));
    EXPECT_TRUE(net.auth.empty());
    EXPECT_THAT(takeEvents(), ElementsAre("ShowSpinner on", "ShowSpinner off"));
}

// Maintenance shows mode 1, a forced update mode 3.
INSTANTIATE_TEST_SUITE_P(Flags, EndOfPlay, testing::Values(std::pair{3, 1}, std::pair{1, 3}));

// Flag 2 offers an update and does not end the session. A new account gets no dialog, a known one
// gets mode 4.
TEST_F(NetTest, AnOptionalUpdateIsOfferedToKnownAccountsAfterTheirLogin) {
    for (const int isNew : {1, 0}) {
        script["GameInitByPid"] = {reply("GameInitByPid", {{"isNew", isNew}}, 2)};
        net.gameInitByPid();
        deliver();
        // One minus `isNew` is the number of dialogs so far: 0 after the new account, 1 after the
        // known one. The new account must come first, because the dialogs add up through the loop.
        EXPECT_EQ(dialogs().size(), 1u - isNew);
    }
    EXPECT_THAT(dialogs(), ElementsAre(std::pair<std::string, int>("MaintainDialog", 4)));
    net._sendCommand("BuyCoin"); // an optional update does not stop play
    deliver();
    EXPECT_THAT(takeSent(), testing::Contains("BuyCoin"));
    EXPECT_THAT(takeEvents(), testing::Contains("GameInitByPid"));
    EXPECT_EQ(net.defaultVersion, "1.3");
}

// An HTTP status of 200 is not enough: without `result` the reply counts as a lost transfer and
// can be retried. A missing or unusable time is milder, as the reply is used and the clock stays
// where it was.
TEST_F(NetTest, AReplyWithoutResultIsAFailedTransferAndNoTimeKeepsTheClock) {
    // A value that no reply brings, so the noon seen after the retry must come from the reply to
    // it.
    GlobalProxy::shared().serverTime = 77;
    script["BuyCoin"] = {{.status = 200, .body = R"({"update":{"flag":0}})"}};
    script["BuyEnergy"] = {{.status = 200, .body = R"({"result":[{"cmd":"BuyEnergy","status":0}]})"}};
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeEvents(), testing::Contains("NetSignalError BuyCoin"));
    net.retry();
    deliver();
    EXPECT_EQ(GlobalProxy::shared().serverTime, kNoon);
    net._sendCommand("BuyEnergy");
    deliver();
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains("NetSignalError BuyEnergy")));
    EXPECT_EQ(GlobalProxy::shared().serverTime, kNoon);
    // Past January 2038 a time no longer fits 32 bits, and still sets the clock (on a day whose campaign is known).
    constexpr std::int64_t kIn2039 = 2200000000;
    // Without this, the jump to 2039 would look like a new server day and set off a request for
    // that day's campaign.
    UserProxy::shared().serverDay = GlobalProxy::shared().getTM(kIn2039);
    script["BuyEnergy"] = {{.status = 200, .body = R"({"time":2200000000,"result":[{"cmd":"BuyEnergy","status":0}]})"}};
    net._sendCommand("BuyEnergy");
    deliver();
    EXPECT_EQ(GlobalProxy::shared().serverTime, kIn2039);
    UserProxy::shared().serverDay = GlobalProxy::shared().getTM(kNoon);
    // The case above moved the clock to 2039, so it is set back to noon, the value that the
    // unusable times must leave alone.
    GlobalProxy::shared().serverTime = GlobalProxy::shared().replyTime = kNoon;
    // Text that is no number, an object, null and zero are all refused as a time, and none of them
    // may reset the clock.
    for (const char* time : {R"("soon")", R"({"s":1})", "null", "0"}) {
        // The doubled braces are how fmt writes a single literal brace; the lone pair takes the
        // time.
        script["BuyEnergy"] = {
            {.status = 200, .body = fmt::format(R"({{"time":{},"result":[{{"cmd":"BuyEnergy","status":0}}]}})", time)}};
        net._sendCommand("BuyEnergy");
        deliver();
        EXPECT_EQ(GlobalProxy::shared().serverTime, kNoon) << time;
    }

    // This reply has no `result` either, yet its flag is honoured before the reply can count as a
    // lost transfer: the maintenance dialog opens.
    script["BuyCoin"] = {{.status = 200, .body = R"({"time":"1903838500","update":{"flag":3}})"}};
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(dialogs(), ElementsAre(std::pair<std::string, int>("MaintainDialog", 1)));
}

// A refusal that judges the purchase drops its entry, and a refused re-send moves on to the next one. A bad session
// or a ban says nothing of the receipt: both entries stay, and nothing more is re-sent.
TEST_F(NetTest, ARefusedPurchaseLeavesTheFileOnlyWhenTheRefusalJudgesIt) {
    UserProxy& user = UserProxy::shared();
    user.user.accountId = 7;
    user.user.gid = net.gid;
    user.serverId = net.sid;
    // Counts the purchases still in the file by reading it afresh. A missing file counts as none,
    // which is the state after each removal below.
    const auto pending = [] {
        const Json file = Json::parse(Files::shared().readWritable(kPurchaseFile).value_or("{}")).value_or(Json());
        return file.members().size();
    };
    // With two purchases on file, a code that judges the receipt leaves 0 entries after 2
    // re-sends, since each refusal drops one and starts the next. A code about the session or the
    // account leaves both entries after a single re-send.
    const struct {
        int code;
        std::size_t left, resends;
    } cases[] = {{0x20000023, 0, 2}, {0x00000001, 0, 2}, {0x00000005, 2, 1}, {0x00000006, 2, 1}};
    for (const auto& [code, left, resends] : cases) {
        Files::shared().removeWritable(kPurchaseFile);
        for (const char* order : {"order-1", "order-2"})
            ASSERT_FALSE(gAddCachePurchaseInfo(PurchaseType::GooglePlay, "p1", {"p1", order}).empty());
        // In the cases that stop after one re-send, the second refusal stays unused. The
        // assignment in the next round replaces it, so it does not leak into the next case.
        script["MakeupMoney"] = {refusal("MakeupMoney", code), refusal("MakeupMoney", code)};
        // Empties the list of sends so that the count below belongs to this code alone.
        takeSent();
        EXPECT_TRUE(gRequestAsyncPurchase());
        deliver();
        EXPECT_EQ(takeSent().size(), resends) << code;
        EXPECT_EQ(pending(), left) << code;
    }
    // The last case leaves two entries behind. They have to go, or the count after the direct
    // purchase would not be zero.
    Files::shared().removeWritable(kPurchaseFile);
    // The guid ties the request below to its entry in the file, so the refusal can remove that
    // entry.
    const std::string guid = gAddCachePurchaseInfo(PurchaseType::GooglePlay, "p1", {"p1", "order-3"});
    script["BuyMoney"] = {refusal("BuyMoney", 0x20000023)};
    net._sendCommand("BuyMoney", {{"identifier", "p1"}, {"receipt", "order-3"}, {"guid", guid}});
    deliver();
    EXPECT_EQ(pending(), 0u);
    EXPECT_THAT(takeSent(), ElementsAre("BuyMoney")); // a first send is not followed by a re-send
}

// A lost transfer makes the controller ask the notice address about its server. That answer comes
// too late for the first alert, so the player sees the usual error, but it is remembered and the
// next failure opens the maintenance dialog instead.
TEST_F(NetTest, AReportedMaintenanceTurnsTheNextFailureIntoTheDialog) {
    net.noticeAddress = "notice:81/ZRACenter/GetServerSts.php";
    notice.body = R"({"update":3,"url":"http://pages/"})";
    script["BuyCoin"] = {lost(), lost()};
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeEvents(), testing::Contains("NetSignalError BuyCoin"));
    // The question about server 3 is the second request of the test, right behind the lost
    // BuyCoin.
    EXPECT_EQ(sent[1].url, "http://notice:81/ZRACenter/GetServerSts.php?sid=3");
    EXPECT_TRUE(GlobalProxy::shared().maintenance);
    EXPECT_EQ(GlobalProxy::shared().maintainUrl, "http://pages/");
    net.retry();
    deliver();
    EXPECT_THAT(dialogs(), ElementsAre(std::pair<std::string, int>("MaintainDialog", 1)));
    // The earlier `takeEvents()` removed the first alert, so this looks at the second failure
    // alone.
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains("NetSignalError BuyCoin")));
}

// A reply dated 24 hours after noon falls on the next day, and the campaign request follows
// without being asked for. BuyCoin comes back at 25 hours, an hour later on that same day, so no
// second fetch may follow.
TEST_F(NetTest, ANewServerDayFetchesTheDaysCampaign) {
    script["BuyEnergy"] = {reply("BuyEnergy", {}, 0, kNoon + 24 * 3600)};
    script["GetEveryDayCampaignInfo"] = {reply("GetEveryDayCampaignInfo", {}, 0, kNoon + 24 * 3600)};
    script["BuyCoin"] = {reply("BuyCoin", {}, 0, kNoon + 25 * 3600)};
    net._sendCommand("BuyEnergy");
    deliver();
    net._sendCommand("BuyCoin");
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyEnergy", "GetEveryDayCampaignInfo", "BuyCoin"));
    EXPECT_EQ(UserProxy::shared().serverDay.tm_mday, 2);
}

// The guard keeps a list from being asked for twice at once: the second take fails while the first
// is held. A refusal has to release it as a success does, or the list could not be asked for
// again; the second round of the loop could not even take it.
TEST_F(NetTest, AnyAnswerReleasesAListGuard) {
    for (const HttpResponse& answer : {refusal("GetShop", 0x20000005), reply("GetShop")}) {
        script["GetShop"] = {answer};
        ASSERT_TRUE(net.takeGuard(ListGuard::NormalShop));
        EXPECT_FALSE(net.takeGuard(ListGuard::NormalShop));
        net._sendCommand("GetShop");
        deliver();
        EXPECT_FALSE(net.isGuarded(ListGuard::NormalShop));
    }
}

// A reply that carries the mailbox is read on the HTTP worker only when it is the sent command's own success: an
// answer for another command is that command's to read, from where its own box lies.
TEST_F(NetTest, OnlyTheSentCommandsSuccessIsReadAhead) {
    // The number under key "1" picks the equipment, and the last check of the loop finds it again
    // as the matching record of the static table.
    const Json piece{{"0", 77}, {"1", 11020101}, {"4", 3}};
    const Json letter{{"gid", 0}, {"type", 4}, {"i", 4}, {"msg", Json{{"equipageList", Json::array({piece})}}}};
    const Json box{{"privateMsgList", Json::array({letter})}};
    MessageProxy& messages = MessageProxy::shared();
    // Both rounds get an answer marked GetPrivateMessage. In the first it is the sent command's
    // own, in the second it belongs to another command and must reach the same result without
    // being read ahead.
    for (const std::string sentCmd : {"GetPrivateMessage", "GetRewardMsg"}) {
        SCOPED_TRACE(sentCmd);
        // Drops the letter of the round before, so a size of 1 means that this round's letter was
        // read once.
        messages.clearSystem();
        script[sentCmd] = {reply("GetPrivateMessage", box)};
        net._sendCommand(sentCmd);
        deliver();
        ASSERT_EQ(messages.system.size(), 1u);
        EXPECT_EQ(messages.system[0].index, 4);
        ASSERT_EQ(messages.system[0].equips.size(), 1u);
        // Compares addresses: the piece points to the table's own record and holds no copy.
        EXPECT_EQ(messages.system[0].equips[0].base, &StaticItem::shared().getEquipInfo(11020101));
    }
    // Finds the first recorded request of a command and runs its read-ahead on an answer by hand.
    // It is also false when no such request was sent, so the command has to be sent beforehand for
    // a false to mean something; that is why GetTextMessage goes out below.
    const auto readAheadOf = [&](const std::string& cmd, const HttpResponse& answer) {
        const auto request = std::ranges::find_if(sent, [&](const HttpRequest& one) { return cmdOf(one) == cmd; });
        return request != sent.end() && request->readAhead &&
               request->readAhead(Json::parse(answer.body).value()).has_value();
    };
    net._sendCommand("GetTextMessage");
    deliver();
    EXPECT_TRUE(readAheadOf("GetPrivateMessage", reply("GetPrivateMessage", box)));
    EXPECT_FALSE(readAheadOf("GetPrivateMessage", refusal("GetPrivateMessage", 0x20000005)));
    EXPECT_FALSE(readAheadOf("GetRewardMsg", reply("GetPrivateMessage", box)));
    // Even its own success with the same box is not read ahead for this command.
    EXPECT_FALSE(readAheadOf("GetTextMessage", reply("GetTextMessage", box)));
}

// A lost transfer is no answer, so the guard stays held while the queue waits, and the list cannot
// be asked for a second time in the meantime. The refusal that the retry brings then releases it.
TEST_F(NetTest, ARefusalOfARetriedListReleasesItsGuard) {
    script["GetShop"] = {lost(), refusal("GetShop", 0x20000005)};
    ASSERT_TRUE(net.takeGuard(ListGuard::NormalShop));
    net._sendCommand("GetShop");
    deliver();
    EXPECT_TRUE(net.isGuarded(ListGuard::NormalShop)); // the failed transfer waits for the player's retry
    net.retry();
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("GetShop", "GetShop"));
    EXPECT_FALSE(net.isGuarded(ListGuard::NormalShop));
}

// Four secrets come in by different ways: a stored login key, an auth in a reply, a password given
// to a call, and a receipt among the parameters of a command. None of them may appear in a log
// line.
TEST_F(NetTest, NoLogShowsASecret) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    UserProxy::shared().loginKey = "key-secret";
    script["BindMail"] = {reply("BindMail", {{"auth", "auth-secret"}})};
    net.bindMail("a@b.c", "pw-secret");
    deliver();
    net.gameInitByUID();
    net._sendCommand("BuyMoney", {{"receipt", "receipt-secret"}, {"guid", "g"}});
    deliver();
    // With no lines at all the search below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        for (const char* secret : {"key-secret", "auth-secret", "pw-secret", "receipt-secret"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    log::setSink({});
}

// BuyCoin leaves at once and the other two wait; the early retry changes nothing. After the loss
// the queue stands, so GetShop just joins it at the front. The first retry sends BuyCoin again and
// the second finds it in flight and adds nothing. The rest then goes out as GetShop, BuyEnergy,
// Async.
TEST_F(NetTest, NeverTwoInFlight) {
    script["BuyCoin"] = {lost()};
    net._sendCommand("BuyCoin");
    net._sendCommand("Async");
    net._sendCommand("BuyEnergy");
    EXPECT_TRUE(net.isWaitReceive());
    net.retry(); // nothing has failed yet
    deliver();
    net._sendCommand("GetShop");
    net.retry();
    net.retry();
    deliver();
    EXPECT_THAT(takeSent(), ElementsAre("BuyCoin", "BuyCoin", "GetShop", "BuyEnergy", "Async"));
}

} // namespace
} // namespace velmora
