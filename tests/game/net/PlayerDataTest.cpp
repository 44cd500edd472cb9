/*
 * Sends commands through the net client, answers them from the script and checks what the replies
 * leave in the shared proxies, the settings and the calls to the host. The fixture sets the local
 * clock far from the server time in the replies, so a deadline worked out from the wrong clock
 * shows. Several tests start from one large sample reply and change the part they are about; where
 * the old state matters, they set it before the answer arrives. The last test leaves the client
 * out and hands damaged replies straight to the parsers.
 */
#include "engine/base/World.h"
#include "engine/storage/Settings.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Purchases.h"
#include "game/net/Replies.h"
#include "tests/game/net/NetTest.h"

namespace velmora {
namespace {

// Lies 96161600 seconds ahead of kServerNoon. Many times in a reply are seconds left, and the
// deadline is expected on the local clock: energyTime 60 becomes 2000000060.
constexpr std::int64_t kLocalNow = 2'000'000'000;
// Has to equal kNoon, which reply() sends by default, because createTime in samplePlayerData() is
// counted back from it.
constexpr std::int64_t kServerNoon = 1903838400; // the time of every scripted reply

// The info part of a player. coin comes as text and is too large for 32 bits, yet has to arrive as
// a number. lotteryFreeTime and fbFeedRetainTime are expected as the plain seconds, 45 and 20,
// while energyTime and pvpCDTime become points in time.
Json sampleInfo() {
    return {{"energyTime", 60},
            {"level", 12},
            {"exp", 340},
            {"coin", "4000000000"},
            {"money", 75},
            {"energyCur", 30},
            {"powerCur", 2},
            {"powerTime", 90},
            {"pay", 10},
            {"pay_count", 3},
            {"title", 4},
            {"technologyPoint", 8},
            {"parentFid", "12345"},
            {"pvpTimes", 1},
            {"pvpMaxTimes", 5},
            {"pvpCDTime", 30},
            {"rank", 77},
            {"lotteryTimes", 6},
            {"lotteryFreeTime", 45},
            {"lotteryFreeTimes", 1},
            {"lotteryFree", 2},
            {"buyCoinTimes", 3},
            {"loginDays", 4},
            {"loginRewardSts", 1},
            {"buyCoinTime", 100},
            {"subCount", 5},
            {"fbFeedRetainTime", 20},
            {"privateMsgCount", 7},
            {"textMsgCount", 8},
            {"wishPoint", 9},
            {"titleRewardTime", 11},
            {"goblinFightListCount", 2},
            {"anim", 1},
            {"credit", 500},
            {"creditDay", 50},
            {"clearoutTimes", 3},
            {"eliteResetTime", Json::array({0, 2})},
            {"guideID", {{"1", 3}, {"99", 5}}},
            {"levelReward", Json::array({10, 20})},
            {"propList", {{"7000", 3}, {"8000", 12}}},
            {"dailyTask", {{"a", Json::array({14, 1, 5, Json::array({9, 12}), Json(), {{"coin", 10}}, 1})}}},
            {"curTaskInfo", Json::array({4, 1, 0, Json::array({1, 2, 3, 4}), 7, 9})},
            {"remainderRefreshPvpShopTime", 10},
            {"pvpCoin", 33},
            {"remainderVipReturnTime", 12},
            {"identifyTimes", 2},
            {"friendListMax", 45},
            {"friendListCount", 6},
            {"technologyInfo", Json::array({3})},
            {"proficiencyInfo", Json::array()},
            {"buyEnergyTime", Json::array({0, 4})},
            {"equipageListMax", 60},
            {"equipageList", Json::array({Json{{"0", 5},
                                               {"1", 0},
                                               {"4", 99},
                                               {"9", 1},
                                               {"5", 0},
                                               {"6", Json::array({8001})},
                                               {"12", Json::array({Json::array({1, 20, 2, 1, 0})})}}})},
            {"dungeonMax", 110},
            {"eliteMax", 3},
            {"giveWishPoint", {{"list", Json::array({10002, 10003})}}},
            {"shop", Json::array({0,
                                  {{"b",
                                    {{"id", 2},
                                     {"costType", 1},
                                     {"cost", Json::array({0, 40})},
                                     {"item", Json::array({Json::array({8000, 2})})}}},
                                   {"a", {{"id", 1}, {"count", 3}}}}})},
            {"pvpShop", Json::array({0, {{"x", {{"id", 7}, {"costType", 2}}}}})}};
}

// Wraps sampleInfo() in a full player reply. Two of the four ftime entries are expected to be left
// out: Box, whose version is 0, and Nope, although it has version 3. Event has its version as text
// and still counts as 7.
Json samplePlayerData() {
    return {{"unWishCount", 4},
            {"ftime", {{"Boss", 12}, {"Box", 0}, {"Event", "7"}, {"Nope", 3}}},
            {"configPath", "config9"},
            {"offerwall", 1},
            {"buymoney", {{"3", 1}, {"5", 0}}},
            {"facebook", 1},
            {"player",
             {{"base",
               {{"gid", 10001},
                {"name", "Ayla"},
                {"sex", 2},
                {"avata", 7},
                {"fid", 123456789},
                {"bindTimes", 1},
                {"createTime", kServerNoon - 259199},
                {"renameTimes", 2}}},
              {"info", sampleInfo()},
              {"firstRecharge", 1},
              {"betaReward", {{"sts", 0}, {"time", 50}, {"id", 3}}},
              {"campaign",
               {{"campaign14", Json::array({0, Json::array({101, 102})})}, {"campaign15Time", Json::array({12, 15})}}},
              {"battle", {{"atk", 40}, {"def", 30}, {"life", 900}, {"critical", 5}}}}}};
}

class PlayerData : public NetTest {
protected:
    PlayerData() {
        World::shared().setClock([] { return double(kLocalNow); });
        // Lessons 1 and 2 cover the guide steps that the tests expect back; step 99 of the sample
        // has no lesson here and is expected to be dropped.
        StaticGlobal::shared().lessons = {{1, {}}, {2, {}}};
        UserProxy::shared().user.level = 1;
    }

    // Queues one reply, sends the command and delivers, so that a test can check the result on the
    // next line. It hides NetTest::answer() in this class only: neither is virtual, so the
    // transport set in NetTest still calls the base function.
    void answer(const char* cmd, const Json& data) {
        // Replaces the whole queue, so a reply left over from an earlier call can't be served
        // first.
        script[cmd] = {reply(cmd, data)};
        net._sendCommand(cmd);
        deliver();
    }
};

TEST_F(PlayerData, GameLoadReadsTheWholePlayer) {
    Json data = samplePlayerData();
    // net.gid starts at 1234 in the fixture, so the 10001 expected below has to come from this
    // reply.
    data.set("gid", 10001);
    answer("GameLoad", data);
    EXPECT_THAT(takeEvents(), testing::Contains("GameLoad"));

    const UserProxy& account = UserProxy::shared();
    const UserVO& user = account.user;
    // Field and expected value, both held in 64 bits so that fields of different types fit one
    // table. Where the reply has a list, the row shows which entry counts: eliteResetTime 0, 2
    // gives 2, and the pair 9, 12 of the daily task gives showEnd 12. The last row checks that
    // savedUser has the new level too.
    const std::pair<std::int64_t, std::int64_t> numbers[] = {
        {net.gid, 10001},
        {user.gid, 10001},
        {static_cast<int>(user.sex), 2},
        {user.avatar, 7},
        {user.fid, 123456789},
        {user.bindTimes, 1},
        {user.newbieEndTime, kLocalNow + 1}, // one second of the three days is left
        {account.renameTimes, 2},
        {user.energyTime, kLocalNow + 60},
        {user.level, 12},
        {user.exp, 340},
        {user.coin, 4000000000},
        {user.money, 75},
        {user.energy, 30},
        {user.power, 2},
        {user.powerTime, kLocalNow + 90},
        {user.payCount, 3},
        {user.title, 4},
        {ChallengeProxy::shared().pvpCDTime, kLocalNow + 30},
        {ChallengeProxy::shared().rank, 77},
        {static_cast<std::int64_t>(ShopProxy::shared().lotteryFreeTime), 45},
        {user.lotteryFree, 2},
        {account.loginRewardSts, 1},
        {static_cast<std::int64_t>(account.fbFeedRetainTime), 20},
        {MessageProxy::shared().textMsgCount, 8},
        {FriendProxy::shared().wishPoint, 9},
        {FriendProxy::shared().unWishCount, 4},
        {DungeonsProxy::shared().anim, 1},
        {user.credit, 500},
        {DungeonsProxy::shared().eliteResetCount, 2},
        {static_cast<std::int64_t>(account.guideSteps.size()), 1},
        {account.guideSteps.at(1), 3},
        {static_cast<std::int64_t>(account.levelRewards.size()), 2},
        {PropProxy::shared().getItemCount(8000), 12},
        {static_cast<std::int64_t>(GlobalProxy::shared().dailyTasks.size()), 1},
        {GlobalProxy::shared().dailyTasks.at(0).showEnd, 12},
        {GlobalProxy::shared().curTask.p2, 9},
        {GlobalProxy::shared().curTask.rewards.coin, 4},
        {ChallengeProxy::shared().pvpShopRefreshTime, kLocalNow + 10},
        {ChallengeProxy::shared().pvpCoin, 33},
        {StaticGlobal::shared().friendListMax, 45},
        {FriendProxy::shared().friendCount, 6},
        {account.techLevels[0], 3},
        {account.buyEnergyTimes, 4},
        {EquipProxy::shared().maxCount, 60},
        {DungeonsProxy::shared().dungeonMax, 110},
        {DungeonsProxy::shared().shownDungeonMax, 110},
        {account.firstRecharge, 1},
        {account.betaRewardState, 0},
        {account.betaRewardTime, kLocalNow + 50},
        {GlobalProxy::shared().offerwall, 1},
        {account.buyMoneyCounts.at(3), 1},
        {account.facebook, 1},
        {user.atk, 40},
        {user.life, 900},
        {user.critical, 5},
        {account.savedUser.level, 12},
    };
    for (std::size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i].first, numbers[i].second) << "row " << i;
    EXPECT_EQ(user.name, "Ayla");
    EXPECT_EQ(user.parentFid, "12345");
    EXPECT_EQ(net.configPath, "config9");
    EXPECT_EQ(net.xmlVersions, (std::map<std::string, int>{{"Boss.xml", 12}, {"Event.xml", 7}}));
    EXPECT_THAT(GlobalProxy::shared().stages14, testing::ElementsAre(101, 102));
    ASSERT_EQ(GlobalProxy::shared().activityTimes.size(), 1u);
    EXPECT_EQ(GlobalProxy::shared().activityTimes[0].id, 15);
    ASSERT_EQ(EquipProxy::shared().equips.size(), 1u);
    const EquipInfo& piece = EquipProxy::shared().equips[0];
    EXPECT_EQ(piece.id, 5);
    EXPECT_EQ(piece.mainValue, 99);
    EXPECT_TRUE(piece.equipped);
    EXPECT_EQ(piece.holeCount, 1);
    EXPECT_EQ(piece.gems, std::vector<int>{8001});
    ASSERT_EQ(piece.affixes.size(), 1u);
    // The affix comes as the list 1, 20, 2, 1, 0, and its third entry is the refine level.
    EXPECT_EQ(piece.affixes[0].refineLevel, 2);
    EXPECT_TRUE(piece.affixes[0].locked);
    EXPECT_THAT(calls, testing::Contains("googleUpdateTitle"));
    EXPECT_THAT(FriendProxy::shared().wishGiven, testing::ElementsAre(10002, 10003));
    const std::vector<ShopBuyItemInfo>& shop = ShopProxy::shared().normalShop;
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0].count, 3); // slot "a" before "b"
    EXPECT_EQ(shop[1].getCurCost(), 40);
    EXPECT_EQ(shop[1].items, (std::vector<ObjectCount>{{8000, 2}}));
    ASSERT_EQ(ChallengeProxy::shared().pvpShop.size(), 1u);
    EXPECT_EQ(ChallengeProxy::shared().pvpShop[0].costType, CostType::PvpCoin);
}

// The server's lists of levels are its own, whole; only one that it leaves empty keeps the levels that were known.
TEST_F(PlayerData, TheLevelListsAreTheServersWholeAndAnEmptyOneKeepsThem) {
    UserProxy& account = UserProxy::shared();
    // Three old entries against the single level 3 in the reply: overwriting entry by entry would
    // leave 3, 5, 6, whereas 3 alone is expected.
    account.techLevels = std::vector{4, 5, 6};
    account.trainValues = std::vector{7, 8, 9};
    account.proficiencyLevels = std::vector{1, 2, 3};
    Json info = sampleInfo(); // one technology level, no proficiency levels
    info.set("trainInfo", Json::array({1, 2}));
    Json data = samplePlayerData();
    // set() gives back the member it stored, so the second set() changes info inside player and
    // not at the top of data. The rest of player stays as in the sample.
    data.set("player", Json(data["player"])).set("info", info);
    answer("GameLoad", data);
    EXPECT_THAT(account.techLevels.values(), testing::ElementsAre(3));
    EXPECT_THAT(account.trainValues.values(), testing::ElementsAre(1, 2));
    // proficiencyInfo is an empty list in the sample, so the old 1, 2, 3 stay.
    EXPECT_THAT(account.proficiencyLevels.values(), testing::ElementsAre(1, 2, 3));
}

// The loader reads the downloaded tables again after "GameLoad".
TEST_F(PlayerData, ThePlayerDataSetTheAccountsPurchaseCount) {
    UserProxy::shared().user.accountId = 31;
    Settings::shared().setInt("PurchaseOrder_31", 4);
    gPurchaseOrder = 9; // counted under the account loaded before
    answer("GameLoad", samplePlayerData());
    // The 4 stored for account 31 wins over both the 9 in memory and the pay_count 3 in the reply.
    EXPECT_EQ(gPurchaseOrder, 4);

    // A device that has not counted yet starts at the server's count; one that has keeps its own.
    for (const int counted : {0, 4}) {
        gSetPurchaseOrder(counted);
        answer("GetSelfInfo", samplePlayerData());
        EXPECT_EQ(gPurchaseOrder, counted == 0 ? 3 : 4);
        // The count has to reach the settings too; held only in memory, it would be gone at the
        // next start.
        EXPECT_EQ(Settings::shared().getInt("PurchaseOrder_31"), gPurchaseOrder);
    }
}

// The order matters: the reply comes first and the tables after it. They must neither put their
// friendmax 50 over the server's 45 nor leave the piece without its table row.
TEST_F(PlayerData, TheServersFriendCapAndTheBagSurviveTheTablesReadAgain) {
    Json data = samplePlayerData();
    data.set("player", Json(data["player"]))
        .set("info",
             Json{{"friendListMax", 45}, {"equipageList", Json::array({Json{{"0", 5}, {"1", 11020101}, {"4", 9}}})}});
    answer("GameLoad", data);
    load("Global.xml", group("init", "<Init friendmax='50'/>"));
    load("Equipage.xml", group("properties", "<P id='11020101' q='4' t='2' s='70'/>"));
    EXPECT_EQ(StaticGlobal::shared().friendListMax, 45);
    const EquipInfo* piece = EquipProxy::shared().getEquip(5);
    ASSERT_NE(piece, nullptr);
    // Table quality 4 is Orange. The row was loaded after the piece had arrived, so the link
    // between them can't have been settled by the reply alone.
    EXPECT_EQ(piece->getQuality(), EquipQuality::Orange);
    EXPECT_EQ(piece->base->s, 70);
}

TEST_F(PlayerData, TheStoreIsAskedForThePacksThatCanStillBeBought) {
    load("BuyMoney.xml", group("items_taloren", "<Item id='1' identifier='gems.a'/><Item id='2' identifier='gems.b'/>"
                                                "<Item id='3' identifier='gems.c'/>"));
    Json data = samplePlayerData();
    // Pack 1 has the count 0 and is left out, pack 2 has 1 and is asked for. Pack 3 has no entry
    // at all, which does not bar it.
    data.set("buymoney", Json{{"1", 0}, {"2", 1}});
    answer("GetSelfInfo", data);
    // skus is itself JSON text inside a JSON string, hence the escaped quotes. The whole text is
    // compared, so the order of members and packs counts.
    EXPECT_THAT(callTexts, testing::Contains(R"({"function":"gpUpdateSkuDetails","skus":"[\"gems.b\",\"gems.c\"]"})"));
}

// The map awards already claimed come back with the player, so that none of them is offered again after a login.
TEST_F(PlayerData, TheClaimedMapAwardsComeWithThePlayer) {
    // Emptied first, so that the awards found at the end can only be those of the reply.
    DungeonsProxy::shared().dungeonRewards = {};
    Json data = samplePlayerData();
    Json player = data["player"];
    Json info = player["info"];
    info.set("dungeonReward", Json::array({110, 210}));
    player.set("info", info);
    data.set("player", player);
    answer("GetSelfInfo", data);
    EXPECT_THAT(DungeonsProxy::shared().dungeonRewards, testing::ElementsAre(110, 210));
}

// 259200 seconds are 3 days of 86400, so at exactly three days nothing is left and the end is 0,
// not the local time. The sample, one second younger, gives kLocalNow + 1.
TEST_F(PlayerData, TheNewcomersDaysEndAfterThreeDays) {
    Json data = samplePlayerData();
    data.set("player", Json(data["player"])).set("base", Json{{"createTime", kNoon - 259200}});
    answer("GetSelfInfo", data);
    EXPECT_EQ(UserProxy::shared().user.newbieEndTime, 0);
}

TEST_F(PlayerData, SmallerRepliesRefreshTheirPart) {
    // The value before the reply. UpdateGuideID raises dungeonMax to 110, while shownDungeonMax is
    // expected at this old 109; after GameLoad both are 110.
    DungeonsProxy::shared().dungeonMax = 109;
    answer("UpdateGuideID", {{"guideID", {{"2", 4}}}, {"money", 5}, {"coin", 6}, {"dungeonMax", 110}, {"level", 3}});
    EXPECT_EQ(DungeonsProxy::shared().shownDungeonMax, 109);
    EXPECT_EQ(DungeonsProxy::shared().dungeonMax, 110);
    EXPECT_EQ(UserProxy::shared().guideSteps, (std::map<int, int>{{2, 4}}));
    EXPECT_EQ(UserProxy::shared().user.level, 3);

    // The SetName reply is empty, so the new name can only come from pendingName, which has to be
    // set before the answer arrives. Rename differs: there the name is in the reply.
    UserProxy::shared().pendingName = "Cael";
    UserProxy::shared().pendingSex = Sex::Male;
    answer("SetName", {});
    EXPECT_EQ(UserProxy::shared().user.name, "Cael");
    answer("Rename", {{"player", {{"name", "Dara"}, {"money", 40}, {"renameTimes", 1}}}});
    EXPECT_EQ(UserProxy::shared().user.name, "Dara");
    EXPECT_EQ(UserProxy::shared().renameTimes, 1);
    answer("ChangeAvata", {{"player", {{"avata", 9}, {"sex", 2}, {"money", 30}, {"changeAvataTimes", 1}}}});
    EXPECT_EQ(UserProxy::shared().user.avatar, 9);
    EXPECT_EQ(UserProxy::shared().user.money, 30);

    // ftime names Boss as well, but only Event is expected in eventVersions, whereas GameLoad puts
    // both into xmlVersions.
    answer("Async", {{"coin", 12},
                     {"money", 3},
                     {"textMsgCount", 2},
                     {"ftime", {{"Event", 5}, {"Boss", 9}}},
                     {"notices", Json::array({Json{{"name", "Eli"}, {"notice", Json::array({8, 4, 1, 2, 305})}},
                                              Json{{"name", "Fen"}, {"notice", Json::array({13, 8000})}}})}});
    EXPECT_EQ(UserProxy::shared().user.coin, 12);
    EXPECT_EQ(net.eventVersions, (std::map<std::string, int>{{"Event.xml", 5}}));
    EXPECT_THAT(takeEvents(), testing::IsSupersetOf({"UpdateGuideID", "SetName", "Rename", "ChangeAvata", "Async"}));
}

TEST_F(PlayerData, AnyReplyMayCarryTheTaskProgress) {
    // curTaskInfo ends after its fourth entry here, two short of the sample, and has to be read
    // all the same. The first entry of its inner list is the exp reward.
    answer("BuyCoin", {{"asyncTaskInfo",
                        {{"curTaskInfo", Json::array({2, 1, 1, Json::array({5})})}, {"dailyTask", Json::object()}}}});
    EXPECT_EQ(GlobalProxy::shared().curTask.id, 2);
    EXPECT_EQ(GlobalProxy::shared().curTask.rewards.exp, 5);
    EXPECT_TRUE(GlobalProxy::shared().dailyTasks.empty());
}

// Every member of every reply, left out or of the wrong type, reads as nothing and breaks nothing.
TEST_F(PlayerData, ParsersSurviveAnyMemberMissingOrOfTheWrongType) {
    const Json wrongs[] = {Json(), Json("x"), Json(-1.5), Json::array({Json("y")}), Json{{"z", Json::array()}}};
    const std::pair<const char*, Json> samples[] = {
        {"GameLoad", samplePlayerData()},
        {"GetSelfInfo", samplePlayerData()},
        {"Async",
         {{"coin", 1},
          {"ftime", {{"Event", 1}}},
          {"notices", Json::array({Json{{"name", "a"}, {"notice", Json::array({1, 2, 3})}}})}}},
        {"UpdateGuideID", {{"guideID", {{"1", 2}}}, {"dungeonMax", 3}}},
        {"Rename", {{"player", {{"name", "n"}, {"money", 1}}}}},
        {"ChangeAvata", {{"player", {{"avata", 1}, {"sex", 1}}}}},
        {"GetEveryDayCampaignInfo", {{"player", {{"campaign", {{"campaign14", Json::array({0, Json::array({1})})}}}}}}},
        {"GameInitByPid",
         {{"player", {{"uid", "1"}, {"key", "k"}}},
          {"urls", Json::array({Json{{"id", 1}}})},
          {"iplist", Json::array({"h:1"})},
          {"jump", {{"pay_notice", "p"}}}}},
        {"BindMail", {{"player", {{"info", {{"money", 1}, {"mail", "m"}}}}}}},
        {"LinkToGPID", {{"player", {{"info", {{"gpid", "g"}}}}}}},
        {"LinkWithFBID", {{"player", {{"info", {{"uid", "1"}, {"key", "k"}}}}}}},
    };
    // Each path to a member, as the keys and indexes that lead to it.
    std::function<void(const Json&, std::vector<Json>&, std::vector<std::vector<Json>>&)> paths =
        [&](const Json& value, std::vector<Json>& at, std::vector<std::vector<Json>>& all) {
            // at is one shared stack: a step is pushed, the path so far is copied into all, the
            // members below are walked and the step is popped. For {"a":[7]} all gets the paths a
            // and a, 0, so a container is replaced as well as what it holds.
            for (const auto& [key, member] : value.members()) {
                at.push_back(Json(key));
                all.push_back(at);
                paths(member, at, all);
                at.pop_back();
            }
            for (int i = 0; i < static_cast<int>(value.elements().size()); ++i) {
                at.push_back(Json(i));
                all.push_back(at);
                paths(value[i], at, all);
                at.pop_back();
            }
        };
    // Builds a copy of value with one place changed, or left out if with is empty. For {"a":[7,8]}
    // and the path a, 1 that gives {"a":[7]} without a replacement and {"a":[7,null]} with null.
    // The path must not be empty, since at[depth] is read at once.
    std::function<Json(const Json&, const std::vector<Json>&, std::size_t, const std::optional<Json>&)> replaced =
        [&](const Json& value, const std::vector<Json>& at, std::size_t depth, const std::optional<Json>& with) {
            // Object keys were stored as text, so even a key such as "99" isn't taken for an
            // index.
            if (at[depth].isInteger()) {
                Json copy = Json::array();
                for (int i = 0; i < value.size(); ++i) {
                    if (i != at[depth].asInt())
                        copy.append(value[i]);
                    else if (depth + 1 < at.size())
                        copy.append(replaced(value[i], at, depth + 1, with));
                    else if (with)
                        copy.append(*with);
                }
                return copy;
            }
            Json copy = value;
            const std::string key = at[depth].asString();
            if (depth + 1 < at.size())
                copy.set(key, replaced(value[key], at, depth + 1, with));
            else if (with)
                copy.set(key, *with);
            else
                copy.remove(key);
            return copy;
        };
    int variants = 0;
    for (const auto& [cmd, sample] : samples) {
        // Called directly, without client or envelope. ASSERT ends the test on an unknown command,
        // as the null parser would be called below.
        const net::ReplyParser parse = net::findReplyParser(cmd);
        ASSERT_NE(parse, nullptr) << cmd;
        std::vector<Json> at;
        std::vector<std::vector<Json>> all;
        paths(sample, at, all);
        for (const std::vector<Json>& path : all) {
            // Six calls for each path: one with the member gone and one for each wrong value.
            // Nothing is compared; surviving the call is the test. The proxies aren't reset in
            // between, so a call meets what the earlier ones left.
            parse(replaced(sample, path, 0, std::nullopt));
            for (const Json& wrong : wrongs) parse(replaced(sample, path, 0, wrong));
            variants += 1 + static_cast<int>(std::size(wrongs));
        }
        // Here the whole reply is of the wrong type; these calls aren't counted in variants.
        for (const Json& wrong : wrongs) parse(wrong);
    }
    // Guards against a walk that finds too little: at six calls for each path, more than 500 takes
    // at least 84 paths.
    EXPECT_GT(variants, 500);
    log::takeContentErrors();
}

} // namespace
} // namespace velmora
