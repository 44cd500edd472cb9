/*
 * Checks what a player pays and receives outside the dungeon: coins, energy, power, gem receipts,
 * experience and gifts, and also the simulated players. Where an amount matters, the test sets the
 * balance through control and computes the expected result from the tables. Time passes by
 * advancing the server's clock, which is how daily limits, refills and the card's payments are
 * reached.
 */
#include "server/player/Population.h"
#include "tests/server/ServerTest.h"

namespace server {

using EconomyTest = ServerTest;

TEST_F(EconomyTest, CoinsComeAtADiscountAndStopBelowTwoToThe31) {
    const Json& offer = tables().row("Supplement", "buycoin");
    control({{"set", {{"coin", 0}, {"money", 9000}, {"level", 3}}}});
    const Json reply = call("BuyCoin", {{"num", 10}});
    // Ten purchases cost nine. Each gives a base amount plus a part for each level: with 1000 and
    // 200 at level 3, ten give 10 * (1000 + 600) = 16000.
    EXPECT_EQ(reply["money"], 9000 - 9 * offer["money"][0].asInt());
    EXPECT_EQ(reply["coin"], 10 * (offer["vector2"].asInt() + 3 * offer["vector1"].asInt()));
    // One below the limit, any purchase would overflow 32 bits; the balance stops at 2147483647
    // instead.
    control({{"set", {{"coin", INT32_MAX - 1}}}});
    EXPECT_EQ(call("BuyCoin", {{"num", 1}})["coin"], INT32_MAX);
}

TEST_F(EconomyTest, EnergyPurchasesRunOutUntilTomorrow) {
    control({{"set", {{"pay", 0}}}});
    for (int i = tables().find("Supplement", "properties", "energy", "name")["times"].asInt(); i > 0; --i)
        call("BuyEnergy");
    EXPECT_EQ(refusal("BuyEnergy"), Error::NoEnergyPurchase);
    // The test clock starts at noon, so twelve hours reach the next day and the count starts again
    // at 1.
    control({{"advance", 12 * kHour}});
    EXPECT_EQ(call("BuyEnergy")["buyEnergyTime"][1], 1);
}

TEST_F(EconomyTest, BoughtEnergyGoesBeyondAFullBarAndCostsGems) {
    const int most = tables().row("Global", "player")["energyMax"].asInt();
    const Json& offer = tables().find("Supplement", "properties", "energy", "name");
    control({{"set", {{"energy", most}, {"money", 1000}}}});
    const Json reply = call("BuyEnergy");
    EXPECT_EQ(reply["energyCur"], most + offer["energy"].asInt());
    EXPECT_EQ(reply["money"], 1000 - offer["money"][0].asInt());
}

TEST_F(EconomyTest, PowerRefillsByTheClockOrForGems) {
    const int period = tables().row("Global", "player")["powertime"].asInt() * kMinute;
    const int price = tables().find("Supplement", "properties", "power", "name")["money"][0].asInt();
    // Type 1 fills all 3 points at a price for each. With none left that costs three prices and
    // two are not enough; after one point has come back by the clock, the two prices pay exactly
    // for the rest.
    control({{"set", {{"power", 0}, {"money", 2 * price}}}});
    EXPECT_EQ(refusal("BuyPower", {{"type", 1}}), Error::Gems);
    control({{"advance", period + 5}});
    // The 5 beyond the period already count towards the next point.
    EXPECT_EQ(player()["powerTime"], period - 5);
    const Json reply = call("BuyPower", {{"type", 1}});
    EXPECT_EQ(Json::array({reply["powerCur"], reply["powerTime"], reply["money"]}), Json::array({3, 0, 0}));
}

TEST_F(EconomyTest, AReceiptIsCreditedOnceAndStartsTheCard) {
    const Json& pack = tables().row("BuyMoney", "items_taloren");
    control({{"set", {{"pay", 0}, {"money", 0}}}});
    Json order{{"identifier", pack["identifier"]}, {"receipt", "r1_"}, {"guid", "a"}};
    const Json gems = call("BuyMoney", order)["money"];
    // The first purchase pays the pack twice, and the card adds its first 20 gems.
    EXPECT_EQ(gems, 2 * pack["money"].asInt() + 20);

    // "r1" counts as the receipt "r1_" again: the reply carries the new guid, but gems and paid
    // total stay the same.
    const Json repeat = call("MakeupMoney", order.merge({{"guid", "b"}, {"receipt", "r1"}}));
    EXPECT_EQ(Json::array({repeat["money"], repeat["guid"], repeat["pay"]}), Json::array({gems, "b", pack["money"]}));
    EXPECT_EQ(refusal("BuyMoneyNoCheck", order), Error::PurchaseFailed);
    control({{"advance", 40 * kDay}});
    // The card pays for 30 days, the first of them at the purchase, so 40 days add only 29
    // payments.
    EXPECT_EQ(player()["money"], gems.asInt() + 29 * 20);
}

TEST_F(EconomyTest, ExperienceCarriesIntoTheNextLevel) {
    const int level = player()["level"].asInt();
    control({{"grant", {{"exp", 4}}}});
    // Four points leave three over, so the preset player stands one point below the next level.
    EXPECT_EQ(Json::array({player()["level"], player()["exp"]}), Json::array({level + 1, 3}));
}

TEST_F(EconomyTest, SimulatedPlayersAreEquippedAndMakeNewsOnce) {
    for (const int gid : {1, kSimulatedCount / 2, kSimulatedCount})
        EXPECT_EQ(call("GetInfo", {{"gid", gid}})["player"]["info"]["equipageList"].size(), 8U);
    EXPECT_EQ(refusal("GetInfo", {{"gid", kSimulatedCount + 1}}), Error::NotFound);
    // Asking with 0 returns no news and must not use it up, as the next call still gets it.
    EXPECT_FALSE(call("Async", {{"asyncNotice", 0}}).has("notices"));
    EXPECT_EQ(call("Async", {{"asyncNotice", 1}})["notices"].size(), 1U);
    EXPECT_EQ(call("Async", {{"asyncNotice", 1}})["notices"].size(), 0U);
}

TEST_F(EconomyTest, GiftsPayOnce) {
    control({{"set", {{"money", 0}, {"energy", 0}}}});
    EXPECT_EQ(call("ExchangeCode", {{"code", "VELMORA"}})["player"]["info"]["money"], 100);
    EXPECT_EQ(refusal("ExchangeCode", {{"code", "VELMORA"}}), Error::AlreadyClaimed);
    call("FacebookFeed");
    // Unlike a used code, a repeated feed is answered normally; the energy is simply not paid
    // again.
    EXPECT_EQ(call("FacebookFeed")["player"]["info"]["energyCur"], 20);
}

} // namespace server
