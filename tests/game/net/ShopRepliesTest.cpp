// The replies of the store, the lottery, the shops, the rewards and the tasks, with values worked out by hand.
#include "engine/base/World.h"
#include "game/core/HostLink.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Purchases.h"
#include "game/net/shop/LotteryCommands.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/task/TaskCommands.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds hand-written replies through the command handlers and compares what they leave in the
// shared proxies with values worked out by hand. The fixture stops the clock at this second, so a
// remaining time of 600 becomes exactly kNow + 600, and it records what the game tells its host.
// Replies within one test build on each other: bag counts, drawn places and leftover rewards carry
// over from one to the next, so their order matters. Many tests first plant a stale value, to show
// that a reply clears it.
constexpr std::int64_t kNow = 1'800'000'000;

class ShopReplies : public CommandTest {
protected:
    ShopReplies() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
        // Each outgoing text is parsed and kept in the order sent; one that does not parse is kept
        // as a null Json, so it still counts as a call. The host's answer is an empty string.
        HostLink::shared().setOutward([this](const std::string& text) {
            calls.push_back(Json::parse(text).value_or(Json()));
            return std::string();
        });
    }

    // Returns copies in call order. The result is a temporary, so a caller that keeps one call
    // must copy it out, as the purchase test does with its event.
    std::vector<Json> callsOf(std::string_view function) const {
        std::vector<Json> found;
        for (const Json& call : calls)
            if (call["function"].asString() == function) found.push_back(call);
        return found;
    }

    UserVO& player = UserProxy::shared().user;
    ShopProxy& shop = ShopProxy::shared();
    GlobalProxy& global = GlobalProxy::shared();
    std::vector<Json> calls;
};

// The whole path of a paid purchase: the pending entry is stored first, then the reply names it by
// its guid, and that match is what removes it.
TEST_F(ShopReplies, ACreditedPurchaseSetsItsCountersReportsItAndLeavesTheFile) {
    // The thresholds give the levels used below: a pay of 20 passes only 10, so VIP 1, and 60
    // passes 10 and 50, so VIP 2.
    load("Vip.xml", group("vip", "<vip pay='[10,50,200]'/>"));
    UserProxy::shared().serverId = 3;
    player.accountId = 7;
    player.gid = 70;
    player.pay = 20; // VIP 1
    const std::string guid = gAddCachePurchaseInfo(PurchaseType::GooglePlay, "gems.small", {"gems.small", "GPA.1"});
    // The test must stop here on an empty guid, because an empty guid in the reply means that the
    // pending purchase is kept.
    ASSERT_FALSE(guid.empty());

    reply("BuyMoney", R"({"money":300,"pay":60,"lotteryFree":2,"pvpMaxTimes":12,"identifyTimes":3,"clearoutTimes":4,
        "remainderVipReturnTime":86400.5,"vipReturnTimes":1,"vipReturnMoney":20,"privateMsgCount":5,"textMsgCount":6,
        "dollar":4.99,"receipt":"GPA.1_","identifier":"gems.small","guid":")" +
                          guid + R"("})");
    EXPECT_EQ(player.money, 300);
    EXPECT_EQ(player.pay, 60);
    EXPECT_EQ(player.lotteryFree, 2);
    EXPECT_EQ(ChallengeProxy::shared().pvpMaxTimes, 12);
    EXPECT_EQ(PropProxy::shared().identifyTimes, 3);
    // This remaining time is stored as sent, fraction included, and is not added to the clock.
    EXPECT_FLOAT_EQ(UserProxy::shared().vipReturnTime, 86400.5f);
    EXPECT_EQ(UserProxy::shared().vipReturnMoney, 20);
    ASSERT_EQ(callsOf("sendPurchaseEvent").size(), 1u);
    // The order ID in this event is the reply's receipt, with its trailing underscore, and the
    // item name is the reply's identifier.
    const Json event = callsOf("sendPurchaseEvent")[0];
    EXPECT_EQ(event["amount"].asString(), "4.99");
    EXPECT_EQ(event["currency"].asString(), "USD");
    EXPECT_EQ(event["orderID"].asString(), "GPA.1_");
    EXPECT_EQ(event["itemName"].asString(), "gems.small");
    // From VIP 1 to VIP 2, on server 3.
    ASSERT_EQ(callsOf("sendLevelEvent").size(), 1u);
    EXPECT_EQ(callsOf("sendLevelEvent")[0]["star"].asInt(), 2);
    EXPECT_EQ(callsOf("sendLevelEvent")[0]["sid"].asInt(), 3);
    EXPECT_TRUE(gGetCachePurchaseInfo().isNull());
    // The match is exact, so a second post of the same name would fail it.
    EXPECT_THAT(posted, ElementsAre("BuyMoney"));
}

// Two replies that do not settle the stored purchase: the first names no guid, the second names
// one that was never stored.
TEST_F(ShopReplies, AnEmptyGuidKeepsThePendingPurchaseAndAMakeUpSendsTheNextOne) {
    player.accountId = 7;
    player.gid = 70;
    gAddCachePurchaseInfo(PurchaseType::GooglePlay, "gems.small", {"gems.small", "GPA.2"});
    reply("BuyMoneyByIOS", R"({"money":10,"guid":""})");
    EXPECT_FALSE(gGetCachePurchaseInfo().isNull());
    // An empty guid neither removes the entry nor sends anything for it.
    EXPECT_EQ(requestCount(), 0);
    EXPECT_TRUE(callsOf("sendPurchaseEvent").empty()); // only the Google Play reply reports itself

    // The guid matches nothing stored, so GPA.2 is still pending and goes out in a MakeupMoney
    // request.
    reply("MakeupMoneyByIOS", R"({"money":10,"guid":"another"})");
    // Both iOS replies post the name BuyMoney and not their own command names, so a listener needs
    // only the one.
    EXPECT_THAT(posted, ElementsAre("BuyMoney", "BuyMoney"));
    EXPECT_EQ(request()["cmd"].asString(), "MakeupMoney");
    EXPECT_EQ(request()["params"]["receipt"].asString(), "GPA.2_");
}

// The first number of a place decides how its second part is read: 12 takes [prop, count], 6 and
// 20 take a plain amount, and 2 takes a piece of equipment.
TEST_F(ShopReplies, LotteryPlacesAreReadByTheirKind) {
    // The piece on the wheel has id 0; its real id comes only with the draw, as "41" below.
    const std::string piece = wirePiece(0, 11020101, 9);
    reply("GetLotteryList", R"({"lotteryRefreshTime":600,"lotteryFreeTime":30.5,"lotteryFreeTimes":1,
        "lotteryInfo":{"drawList":[1],"lotteryList":[[12,[8000,3]],[6,500],[20,7],[2,)" +
                                piece + "]]}}");
    // The refresh time becomes a moment on the clock, while the free time on the next line stays a
    // duration.
    EXPECT_EQ(shop.lotteryRefreshTime, kNow + 600);
    EXPECT_FLOAT_EQ(shop.lotteryFreeTime, 30.5f);
    ASSERT_EQ(shop.lotteryList.size(), 4u);
    const LotteryInfo& item = shop.lotteryList[0];
    EXPECT_EQ(item.type, 12);
    EXPECT_EQ(item.propId, 8000);
    EXPECT_EQ(item.propCount, 3);
    EXPECT_EQ(item.amount, 0);
    EXPECT_EQ(shop.lotteryList[1].amount, 500);
    EXPECT_EQ(shop.lotteryList[2].type, 20);
    EXPECT_EQ(shop.lotteryList[2].amount, 7);
    ASSERT_TRUE(shop.lotteryList[3].equip);
    EXPECT_EQ(shop.lotteryList[3].equip->templateId, 11020101);
    // The drawList holds places counted from 0, so [1] marks the second one.
    EXPECT_EQ(column(shop.lotteryList, &LotteryInfo::drawn), (std::vector<bool>{false, true, false, false}));

    // Two are in the bag and the place at index 0 pays three, so the draw must leave 5.
    PropProxy::shared().syncProp(8000, 2);
    reply("DrawLottery", R"({"index":0,"lotteryTimes":4,"lotteryFree":1,"money":5,"coin":"70"})");
    EXPECT_EQ(PropProxy::shared().getItemCount(8000), 5);
    // The reply gives only the new id; the template comes from the place on the wheel.
    reply("DrawLottery", R"({"index":3,"equipage":"41"})");
    ASSERT_NE(EquipProxy::shared().getEquip(41), nullptr);
    EXPECT_EQ(EquipProxy::shared().getEquip(41)->templateId, 11020101);
    // The 1 came with the list; the two draws were appended in the order they were made.
    EXPECT_THAT(shop.drawnList, ElementsAre(1, 0, 3));
    EXPECT_TRUE(shop.lotteryList[3].drawn);

    // A place beyond the wheel: the counters and the drawn list only.
    reply("DrawLottery", R"({"index":9,"lotteryTimes":6})");
    EXPECT_EQ(objects.back().as<int>(), 9);
    EXPECT_EQ(shop.lotteryTimes, 6);
    EXPECT_THAT(shop.drawnList, ElementsAre(1, 0, 3, 9));
    // Still only piece 41: an index without a place adds nothing to the bag.
    EXPECT_EQ(EquipProxy::shared().getCount(), 1);

    // A refresh replaces the wheel and forgets what was drawn, so its one place starts undrawn.
    reply("RefreshLotteryList", R"({"lotteryTimes":0,"money":3,"lotteryInfo":{"lotteryList":[[8,100]]}})");
    EXPECT_THAT(shop.drawnList, IsEmpty());
    ASSERT_EQ(shop.lotteryList.size(), 1u);
    EXPECT_FALSE(shop.lotteryList[0].drawn);
}

// The server client releases a guard when any answer to its command arrives (NetControllerTest).
TEST_F(ShopReplies, AListRequestGoesOutOnceUntilItIsAnswered) {
    NetController& net = NetController::shared();
    // The first call sends and takes the guard; the second returns false and sends nothing, which
    // the count of 1 confirms.
    EXPECT_TRUE(getShop());
    EXPECT_FALSE(getShop());
    EXPECT_EQ(requestCount(), 1);
    // Released by hand, since no answer arrives in this test.
    net.releaseGuard(ListGuard::NormalShop);
    EXPECT_TRUE(getShop());
    EXPECT_EQ(requestCount(), 2);

    // The five guards are apart: a held shop does not hold the lottery.
    EXPECT_TRUE(getLotteryList());
    EXPECT_FALSE(getLotteryList());
    net.releaseGuard(ListGuard::LotteryList);
    EXPECT_TRUE(getLotteryList());
    // The shop is still held by its second request, because releasing the lottery's guard freed
    // only the lottery.
    EXPECT_FALSE(getShop());
    EXPECT_TRUE(getWBShop());
    EXPECT_FALSE(getWBShop());
}

// Offers are sorted by their slot key, so s1 comes before s2 although it is sent second; sales are
// sorted by id, whatever their keys.
TEST_F(ShopReplies, ShopOffersComeInSlotOrderAndSalesByTheirId) {
    // The cost type is the index into the cost list: type 1 with [0,30] costs 30, and type 0 with
    // [500] costs 500. The offers are the second element of the shop array.
    reply("GetShop", R"({"player":{"info":{"remainderRefreshShopTime":120,"shop":[0,{
        "s2":{"id":7,"count":1,"costType":1,"cost":[0,30],"item":[[8000,2],[8001,1]]},
        "s1":{"id":9,"count":3,"costType":0,"cost":[500]}}]}}})");
    // Counted from the moment the reply was received, not from the fixture's clock as the WB
    // shop's time is below.
    EXPECT_EQ(shop.shopRefreshTime, global.receivedAt + 120);
    ASSERT_EQ(shop.normalShop.size(), 2u);
    EXPECT_EQ(shop.normalShop[0].id, 9);
    EXPECT_EQ(shop.normalShop[0].getCurCost(), 500);
    const ShopBuyItemInfo& second = shop.normalShop[1];
    EXPECT_EQ(second.costType, CostType::Money);
    EXPECT_EQ(second.getCurCost(), 30);
    EXPECT_FALSE(second.isSale);
    EXPECT_THAT(second.items, ElementsAre(ObjectCount{8000, 2}, ObjectCount{8001, 1}));

    // A sale's cost is a plain number, and its end is already a moment, so it is kept unchanged.
    reply("GetLimitShop", R"({"limitShop":{"a":{"id":30,"originalCost":100,"cost":60,"vip":2,"end":1800003600},
        "b":{"id":12,"cost":5,"item":[[7000,1]]}}})");
    EXPECT_EQ(column(shop.saleShop, &ShopBuyItemInfo::id), (std::vector<int>{12, 30}));
    const ShopBuyItemInfo& sale = shop.saleShop[1];
    EXPECT_TRUE(sale.isSale);
    EXPECT_EQ(sale.getOriCost(), 100);
    EXPECT_EQ(sale.getCurCost(), 60);
    EXPECT_EQ(sale.vip, 2);
    EXPECT_EQ(sale.end, 1800003600);

    PropProxy::shared().syncProp(8000, 1);
    // A leftover that the next reply does not mention; the reward must be emptied before it is
    // filled, so it reads 0 afterwards.
    global.reward.coin = 99;
    reply("BuyItem", R"({"reward":{"propList":[[8000,2]]},"player":{"info":{"coin":-5,"money":8,"shop":[0,{}]}}})");
    EXPECT_EQ(PropProxy::shared().getItemCount(8000), 3);
    EXPECT_EQ(global.reward.coin, 0);
    EXPECT_THAT(global.reward.props, ElementsAre(PropInfo{8000, 2}));
    EXPECT_EQ(player.coin, -5); // this reply's coin is read signed
    EXPECT_THAT(shop.normalShop, IsEmpty());

    // Type 3 takes the fourth cost, 40.
    reply("WBGetShop", R"({"player":{"info":{"remainderRefreshWBShopTime":60,"wbCoin":14,
        "wbShop":[0,{"x":{"id":2,"costType":3,"cost":[0,0,0,40],"item":[[9001,1]]}}]}}})");
    EXPECT_EQ(global.wbShopRefreshTime, kNow + 60);
    EXPECT_EQ(global.wbCoin, 14);
    ASSERT_EQ(global.wbShop.size(), 1u);
    EXPECT_EQ(global.wbShop[0].getCurCost(), 40);
}

// A row is read by position: id, quality, a third value, the rewards as [exp, tech, money, coin],
// then two arguments. Task 2 drops the second argument, so its 9 reads as 0, while 4 and 45 keep
// theirs.
TEST_F(ShopReplies, TasksReadTheirRewardsAndTheSecondArgumentOfTheirKind) {
    const TaskInfo hunt = net::_readTaskInfo(Json::parse("[45, 2, 0, [100, 0, 5, 2000], 3, 7]").value());
    EXPECT_EQ(hunt.id, 45);
    EXPECT_EQ(hunt.quality, 2);
    EXPECT_EQ(hunt.rewards.exp, 100);
    EXPECT_EQ(hunt.rewards.tech, 0);
    EXPECT_EQ(hunt.rewards.money, 5);
    EXPECT_EQ(hunt.rewards.coin, 2000);
    EXPECT_EQ(hunt.p1, 3);
    EXPECT_EQ(hunt.p2, 7);
    const TaskInfo item = net::_readTaskInfo(Json::parse("[2, 1, 0, [], 8000, 9]").value());
    EXPECT_EQ(item.p1, 8000);
    EXPECT_EQ(item.p2, 0);
    EXPECT_EQ(net::_readTaskInfo(Json::parse("[4, 1, 1, [], 1, 2]").value()).p2, 2);

    // Set so that the list reply, which carries no current task, can be seen to clear it.
    global.curTask = hunt;
    // The null row is skipped, so three entries give two tasks; each counter is the second element
    // of its pair.
    reply("GetTaskList", R"({"player":{"info":{"curTaskList":[0,[[2,1,0,[],8000,9],null,[45,2,0,[],3,7]]],
        "curRefreshTaskTimes":[0,2],"curFinishTaskTimes":[0,3],"remainderRefreshTaskListTime":90.5}}})");
    EXPECT_EQ(column(global.tasks, &TaskInfo::id), (std::vector<int>{2, 45}));
    EXPECT_EQ(global.curTask.id, TaskInfo::kNone);
    EXPECT_EQ(global.curRefreshTaskTimes, 2);
    EXPECT_EQ(global.curFinishTaskTimes, 3);
    EXPECT_FLOAT_EQ(global.taskRefreshTime, 90.5f);
}

TEST_F(ShopReplies, TakingATaskKeepsTheBagAndFinishingOneRaisesTheLevel) {
    // Neither reply lists any props, so these four must still be there at the end.
    PropProxy::shared().syncProp(7000, 4);
    player.level = 5;
    // Left from an earlier task; taking a new one must set it back to 0.
    global.taskRewardCoin = 77;
    reply("GetTask", R"({"player":{"info":{"curTaskInfo":[2,1,0,[],8000,9]},"battle":{"atk":12}}})");
    EXPECT_EQ(global.curTask.id, 2);
    EXPECT_EQ(player.atk, 12);
    EXPECT_EQ(global.taskRewardCoin, 0);
    EXPECT_EQ(player.level, 5);

    // The player's part holds new totals and the reward's part holds gains: coin becomes 900, of
    // which 500 came from the task.
    reply("FinishTask", R"({"player":{"info":{"level":6,"exp":10,"coin":"900","money":3,"technologyPoint":2}},
        "reward":{"coin":500,"money":1,"exp":40,"technologyPoint":2}})");
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 4);
    EXPECT_EQ(player.coin, 900);
    EXPECT_EQ(global.taskRewardCoin, 500);
    EXPECT_EQ(global.taskRewardExp, 40);
    EXPECT_EQ(global.taskRewardTech, 2);
    // The saved copy keeps the level from before the reply, 5, while the player moves to 6.
    EXPECT_EQ(UserProxy::shared().savedUser.level, 5);
    // LevelUp is posted ahead of the reply's own name.
    EXPECT_THAT(posted, ElementsAre("GetTask", "LevelUp", "FinishTask"));
}

TEST_F(ShopReplies, DailyTasksKeepTheirWindowsOnlyWhenSent) {
    // The fourth element is the show window and the fifth the claim window. The first row sends
    // null for its show window, which reads as 0 to 0; the second ends after that window, so it
    // counts as unclaimed.
    net::_readDailyTask(Json::parse(R"({"a":[14,2,5,null,[20,22],{"coin":10,"energy":5,"itemList":[[7000,1]]},1],
                                        "b":[11,0,1,[12,14]]})")
                            .value());
    const std::vector<DailyTask>& daily = global.dailyTasks;
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0].showStart, 0);
    EXPECT_EQ(daily[0].showEnd, 0);
    EXPECT_EQ(daily[0].claimStart, 20);
    EXPECT_EQ(daily[0].claimEnd, 22);
    EXPECT_EQ(daily[0].reward.coin, 10);
    EXPECT_EQ(daily[0].reward.energyFull, 5);
    EXPECT_THAT(daily[0].reward.props, ElementsAre(PropInfo{7000, 1}));
    EXPECT_TRUE(daily[0].claimed);
    EXPECT_EQ(daily[1].showStart, 12);
    EXPECT_FALSE(daily[1].claimed);
    // An empty value clears the list and does not leave the old tasks standing.
    net::_readDailyTask({});
    EXPECT_THAT(global.dailyTasks, IsEmpty());
}

TEST_F(ShopReplies, GiftsSetTheCountsThatTheyName) {
    PropProxy::shared().syncProp(7000, 4);
    PropProxy::shared().syncProp(8000, 2);
    // The props here are new totals, not gains: 7000 goes from 4 to 9 and 8000 from 2 to 0. The
    // chip count lands in lotteryFree.
    reply("GetFirstRechargeReward", R"({"coin":100,"money":50,"chip":3,"fristRecharge":1,"prop":[[7000,9],[8000,0]],
        "equip":[)" + wirePiece(5, 11020101, 1) +
                                        "]}");
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 9);
    EXPECT_EQ(PropProxy::shared().getItemCount(8000), 0);
    EXPECT_TRUE(UserProxy::shared().firstRecharge);
    EXPECT_EQ(player.lotteryFree, 3);
    EXPECT_NE(EquipProxy::shared().getEquip(5), nullptr);

    reply("GetBetaReward", R"({"sts":0,"time":3600,"id":4})");
    EXPECT_FALSE(UserProxy::shared().betaRewardState);
    EXPECT_EQ(UserProxy::shared().betaRewardTime, kNow + 3600);
    EXPECT_EQ(UserProxy::shared().betaRewardId, 4);

    reply("ExchangeCode", R"({"player":{"info":{"money":9,"coin":"12","pvpCoin":3,"lotteryFree":2}},
        "reward":{"money":5,"coin":10,"pvpCoin":1,"lotteryFree":1,"exp":99,"propList":[[7000,1]],
        "equipageList":[)" + wirePiece(6, 11020101, 1) +
                              "]}}");
    EXPECT_EQ(ChallengeProxy::shared().pvpCoin, 3);
    EXPECT_EQ(global.reward.freeDraw, 1);
    // This reply does carry an exp of 99, but the command does not read it.
    EXPECT_EQ(global.reward.exp, 0);
    // Here the propList is a gain, so the 9 from the first gift becomes 10.
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 10);
    ASSERT_EQ(global.reward.equips.size(), 1u);
    EXPECT_EQ(global.reward.equips[0].id, 6);

    reply("GetLoginReward2", R"({"player":{"info":{"loginDays":3,"loginRewardSts":0}},"reward":{"coin":20,
        "equipageList":[)" + wirePiece(7, 11020101, 1) +
                                 "," + wirePiece(8, 11020101, 2) + "]}}");
    const LoginReward& login = UserProxy::shared().loginReward;
    EXPECT_EQ(UserProxy::shared().loginDays, 3);
    EXPECT_EQ(login.coin, 20);
    ASSERT_TRUE(login.equip);
    // The login reward has room for one piece and shows the last one sent; piece 7 still reaches
    // the bag.
    EXPECT_EQ(login.equip->id, 8);
    EXPECT_NE(EquipProxy::shared().getEquip(7), nullptr);

    // The info stands at the top of this reply, not under a player.
    reply("OpenBox", R"({"info":{"wishPoint":40},"reward":{"equipageList":[)" + wirePiece(9, 11020101, 1) + "]}}");
    EXPECT_EQ(FriendProxy::shared().wishPoint, 40);
    ASSERT_EQ(shop.openBox.equips.size(), 1u);
    EXPECT_EQ(shop.openBox.equips[0].id, 9);
}

} // namespace
} // namespace velmora
