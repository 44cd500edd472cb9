/*
 * Buys and claims things as one player and checks both the replies and the refusals. Each test
 * first sets the player's state with control, reads the limits through GetSelfInfo, then makes the
 * request with call, or with refusal when an error is due. Prices, counts and gifts are mostly
 * read from the server's tables, so the checks follow the data. State carries over between the
 * requests of a test, so their order matters: a purchase that succeeds uses up the gems or
 * allowance that a later refusal depends on.
 */
#include "tests/server/ServerTest.h"

namespace server {

using StoreTest = ServerTest;

TEST_F(StoreTest, ArenaFightsComeOneAtATimeOrADaysWorthForNineTimesThePrice) {
    const int price = tables().row("Supplement", "buypvptimes")["money"].asInt();
    const int daily = tables().row("Pvp", "pvp")["times"].asInt();
    const int used = 3;
    // Ten prices pay exactly for both purchases below: one for the single fight and nine for the
    // day's worth, which leaves 0.
    control(
        {{"set", {{"pay", 0}, {"money", 10 * price}, {"daily", {{"records", {{"arenaDay", {{"fights", used}}}}}}}}}});
    const int allowed = call("GetSelfInfo")["player"]["info"]["pvpMaxTimes"].asInt();

    // The fights used stay used: the client reads [1] as them, beside [2], the fights allowed.
    const Json one = call("BuyPvpTimes", {{"num", 1}});
    EXPECT_EQ(one["pvpTimes"][1], used);
    EXPECT_EQ(one["pvpTimes"][2], allowed + 1);
    const Json large = call("BuyPvpTimes", {{"num", daily}});
    EXPECT_EQ(large["money"], 0);
    EXPECT_EQ(large["pvpTimes"][1], used);
    EXPECT_EQ(large["pvpTimes"][2], allowed + 1 + daily);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["pvpMaxTimes"], allowed + 1 + daily);
    EXPECT_EQ(refusal("BuyPvpTimes", {{"num", 1}}), Error::Gems);
    // The player has no gems here, yet a count of 3 is refused as a bad request, so the count is
    // judged before the money. This needs a daily count other than 3 in the table.
    EXPECT_EQ(refusal("BuyPvpTimes", {{"num", 3}}), Error::BadRequest);
    control({{"advance", kDay}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["pvpMaxTimes"], allowed);
}

TEST_F(StoreTest, MopUpRunsAreBoughtWithinTheVipAllowanceAtTheShownPrice) {
    const Json firstVipPay = tables().row("Vip", "vip")["pay"][0];
    const std::vector<int> prices = tables().row("Global", "clearout")["money"].asInts();
    control({{"set", {{"pay", 0}, {"money", 1000}}}});
    EXPECT_EQ(refusal("BuyDungeonCleanOutTimes", {{"num", 1}}), Error::LimitReached); // no VIP, no purchase

    control({{"set", {{"pay", firstVipPay}}}});
    const int runs = call("GetSelfInfo")["player"]["info"]["clearoutTimes"].asInt();
    const Json ten = call("BuyDungeonCleanOutTimes", {{"num", 10}});
    EXPECT_EQ(ten["money"], 1000 - 10 * prices[0]);
    EXPECT_EQ(Json::array({ten["clearoutTimes"], ten["buyClearoutTimes"]}), Json::array({runs + 10, 10}));
    EXPECT_EQ(refusal("BuyDungeonCleanOutTimes", {{"num", 1}}), Error::LimitReached); // VIP 1 buys ten a day
    // The day's allowance is already spent, so this error shows that the count is checked before
    // the limit.
    EXPECT_EQ(refusal("BuyDungeonCleanOutTimes", {{"num", 2}}), Error::BadRequest);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["buyClearoutTimes"], 10);
}

TEST_F(StoreTest, TheFirstPurchaseGiftIsPaidOnceAndOnlyToAPayer) {
    const Json& gift = tables().row("Global", "firstrecharge");
    control({{"set", {{"pay", 0}, {"coin", 0}}}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["firstRecharge"], 0);
    EXPECT_EQ(refusal("GetFirstRechargeReward"), Error::NotDue);

    control({{"set", {{"pay", 60}}}});
    const int pieces = static_cast<int>(call("GetSelfInfo")["player"]["info"]["equipageList"].size());
    const Json reply = call("GetFirstRechargeReward");
    EXPECT_EQ(reply["fristRecharge"], 1);
    // Coins were set to 0 above, so the total in the reply equals the gift alone.
    EXPECT_EQ(reply["coin"], gift["coin"]);
    ASSERT_EQ(reply["equip"].size(), 1u);
    // A piece in the reply is keyed by strings that match the positions in the table's array: "1"
    // against [1], "4" against [4].
    EXPECT_EQ(reply["equip"][0]["1"], gift["equip"][0][1]);
    EXPECT_EQ(reply["equip"][0]["4"], gift["equip"][0][4]); // the main value that the dialog shows
    EXPECT_EQ(reply["prop"][0][0], gift["prop"][0][0]);
    const Json after = call("GetSelfInfo");
    EXPECT_EQ(after["player"]["firstRecharge"], 1);
    EXPECT_EQ(after["player"]["info"]["equipageList"].size(), static_cast<std::size_t>(pieces + 1));
    EXPECT_EQ(refusal("GetFirstRechargeReward"), Error::AlreadyClaimed);
}

TEST_F(StoreTest, TheOpenTestGiftWaitsForItsCountdownAndPaysItsRecordOnce) {
    const Json beta = call("GetSelfInfo")["player"]["betaReward"];
    const Json& record = tables().find("Global", "betareward", beta["id"]);
    ASSERT_FALSE(record.isNull());
    ASSERT_GT(beta["time"].asInt(), 0);
    EXPECT_EQ(refusal("GetBetaReward"), Error::NotDue);

    // Advancing by exactly the time left is enough; the gift is due at that second.
    control({{"advance", beta["time"]}});
    const Json reply = call("GetBetaReward");
    EXPECT_EQ(Json::array({reply["sts"], reply["time"], reply["id"]}), Json::array({1, 0, beta["id"]}));
    EXPECT_EQ(refusal("GetBetaReward"), Error::AlreadyClaimed);
    EXPECT_EQ(call("GetSelfInfo")["player"]["betaReward"]["sts"], 1);
}

} // namespace server
