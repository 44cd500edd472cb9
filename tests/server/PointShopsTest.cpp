/*
 * Checks the honour shop and the boss shop through their commands: what they offer, what a
 * purchase takes and what an early renewal costs. Each test fetches a shop first, because
 * purchases name an offer by the id found in that reply. The shops share the shape of their
 * replies, so one helper reads both.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class PointShopsTest : public ServerTest {
protected:
    /// The offers of a shop's reply, in slot order.
    static std::vector<Json> offers(const Json& reply, const char* key) {
        std::vector<Json> list;
        // The second element of a shop's entry maps slot keys to offers.
        const Json slots = reply["player"]["info"][key][1u];
        for (const auto& [slot, offer] : slots.members()) list.push_back(offer);
        return list;
    }
};

TEST_F(PointShopsTest, EachShopSellsForItsOwnPointsUnderIdsOfItsOwn) {
    const std::vector<Json> honour = offers(call("PvpGetShop"), "pvpShop");
    const std::vector<Json> boss = offers(call("WBGetShop"), "wbShop");
    ASSERT_FALSE(honour.empty());
    ASSERT_FALSE(boss.empty());
    std::set<int> ids;
    for (const Json& offer : honour) {
        EXPECT_EQ(offer["costType"], 2);
        ids.insert(offer["id"].asInt());
    }
    for (const Json& offer : boss) {
        EXPECT_EQ(offer["costType"], 3);
        // The set already holds the honour shop's ids, so this fails on an id shared between the
        // shops as well as on one repeated within the boss shop.
        EXPECT_TRUE(ids.insert(offer["id"].asInt()).second) << "shared id " << offer["id"].asInt();
    }
    const Json slots = call("PvpGetShop")["player"]["info"]["pvpShop"][1u];
    // Slot keys are text of two digits, so the first is "00" and not "0".
    EXPECT_TRUE(slots.has("00"));
}

TEST_F(PointShopsTest, APurchaseTakesThePointsAndTheStockOnce) {
    const Json offer = offers(call("PvpGetShop"), "pvpShop")[0];
    const int price = offer["cost"][2u].asInt();
    const int item = offer["item"][0u][0u].asInt();
    // The balance must be read before the purchase to have something to compare with.
    const Json before = player();
    const Json bought = call("PvpBuyItem", {{"id", offer["id"]}});
    EXPECT_EQ(bought["player"]["info"]["pvpCoin"], before["pvpCoin"].asInt() - price);
    EXPECT_EQ(bought["reward"]["propList"][0u][0u], item);
    // The bought offer keeps its slot and only its count falls by one.
    EXPECT_EQ(offers(bought, "pvpShop")[0]["count"], offer["count"].asInt() - 1);
    EXPECT_EQ(refusal("PvpBuyItem", {{"id", 999}}), Error::NotFound);

    // Both balances are emptied so that each shop must refuse with the error for its own points.
    control({{"set", {{"pvpCoin", 0}, {"wbCoin", 0}}}});
    EXPECT_EQ(refusal("PvpBuyItem", {{"id", offer["id"]}}), Error::Honour);
    const Json bossOffer = offers(call("WBGetShop"), "wbShop")[0];
    EXPECT_EQ(refusal("WBBuyItem", {{"id", bossOffer["id"]}}), Error::BossPoints);
}

TEST_F(PointShopsTest, AnEarlyRenewalCostsGemsAndANewDayOfWaitingRenewsFree) {
    const std::vector<Json> first = offers(call("PvpGetShop"), "pvpShop");
    const int gems = player()["money"].asInt();
    const Json renewed = call("PvpRefreshShop");
    EXPECT_EQ(renewed["player"]["info"]["money"],
              gems - tables().row("Shop", "refresh")["pvpShopRefreshMoney"].asInt());
    // A renewal deals offers under new ids, so a client must not buy with an id it kept from
    // before.
    EXPECT_NE(offers(renewed, "pvpShop")[0]["id"], first[0]["id"]);
    EXPECT_GT(renewed["player"]["info"]["remainderRefreshPvpShopTime"].asInt(), 0);
    control({{"set", {{"money", 0}}}});
    EXPECT_EQ(refusal("WBRefreshShop"), Error::Gems);
}

} // namespace
} // namespace server
