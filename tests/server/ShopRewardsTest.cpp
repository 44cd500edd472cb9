/*
 * Buys from the shop and claims level gifts, stage awards and calendar prizes, comparing balances
 * before and after each step. Reading the player through control() draws no offers and claims
 * nothing, so it serves for the balances taken before a purchase. Time moves only by the "advance"
 * control, which lets the tests land exactly on the end of a shop period or on the next day. The
 * expected amounts are those of the veteran player that the fixture logs in.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using ShopTest = ServerTest;

// The result refers into info, so the caller must keep that value alive while using the offer. If
// no offer has the cost type, the static null value is returned, which the caller can test with
// isNull.
const Json& firstOffer(const Json& info, int costType) {
    for (const auto& [slot, offer] : info["shop"][1].members())
        if (offer["costType"].asInt() == costType) return offer;
    static const Json kNone;
    return kNone;
}

// A purchase charges the price at the offer's cost type, gives the bundle and lowers the stock; a sold-out offer and
// a shortage change nothing.
TEST_F(ShopTest, BuyingChargesThePriceShownAndLowersTheStock) {
    for (int costType : {0, 1}) {
        const Json info = call("GetShop")["player"]["info"];
        const Json& offer = firstOffer(info, costType);
        // The dealt list need not hold an offer in both currencies, so a missing one is skipped.
        if (offer.isNull()) continue;
        const Json before = player();
        const Json bought = call("BuyItem", {{"id", offer["id"]}});
        const Json& after = bought["player"]["info"];
        const char* currency = costType == 0 ? "coin" : "money";
        // The cost array is indexed by the cost type itself: entry 0 is the price in coins, entry
        // 1 the price in gems.
        EXPECT_EQ(after[currency].asInt(), before[currency].asInt() - offer["cost"][costType].asInt());
        EXPECT_EQ(bought["reward"]["propList"], offer["item"]);
        for (const auto& [slot, now] : after["shop"][1].members()) {
            if (now["id"] == offer["id"]) {
                EXPECT_EQ(now["count"].asInt(), offer["count"].asInt() - 1);
            }
        }
        // One unit is already bought, so a stock of 3 takes two more purchases here and the fourth
        // attempt is refused.
        for (int left = offer["count"].asInt() - 1; left > 0; --left) call("BuyItem", {{"id", offer["id"]}});
        EXPECT_EQ(refusal("BuyItem", {{"id", offer["id"]}}), Error::SoldOut);
    }
    control({{"set", {{"coin", 0}, {"money", 0}}}});
    const Json info = call("GetShop")["player"]["info"];
    for (const auto& [slot, offer] : info["shop"][1].members())
        if (offer["count"].asInt() > 0) {
            // The refusal code depends on which currency the offer needs, so the test asks just
            // that the purchase is refused for something other than a malformed request.
            EXPECT_NE(refusal("BuyItem", {{"id", offer["id"]}}), Error::BadRequest);
            break;
        }
    // Comparing the whole shop shows that the refused purchase took nothing from the stock.
    EXPECT_EQ(call("GetShop")["player"]["info"]["shop"], info["shop"]);
}

// An early renewal costs its gems and deals anew, but the timer runs on; when it expires the list is dealt again.
TEST_F(ShopTest, AnEarlyRenewalKeepsTheTimer) {
    const Json first = call("GetShop")["player"]["info"];
    control({{"advance", 600}});
    const int gems = player()["money"].asInt();
    const Json renewed = call("RefreshShop")["player"]["info"];
    EXPECT_EQ(renewed["money"].asInt(), gems - 20);
    // The 600 seconds that passed are the whole difference; a renewal that restarted the timer
    // would show the full period again.
    EXPECT_EQ(renewed["remainderRefreshShopTime"].asInt(), first["remainderRefreshShopTime"].asInt() - 600);
    EXPECT_NE(renewed["shop"], first["shop"]);
    control({{"advance", renewed["remainderRefreshShopTime"].asInt()}});
    const Json next = call("GetShop")["player"]["info"];
    // The clock stands exactly at the expiry, so the new period has its full three hours, 10,800
    // seconds, left.
    EXPECT_EQ(next["remainderRefreshShopTime"].asInt(), 3 * kHour);
    EXPECT_NE(next["shop"], renewed["shop"]);
}

TEST_F(ShopTest, ASalePackPaysItsItemsForItsGems) {
    const int gems = player()["money"].asInt();
    const Json bought = call("BuyLimitItem", {{"id", 13}});
    EXPECT_LT(bought["player"]["info"]["money"].asInt(), gems);
    EXPECT_FALSE(bought["reward"]["propList"].elements().empty());
    EXPECT_EQ(refusal("BuyLimitItem", {{"id", 99}}), Error::NotFound);
}

using GiftsTest = ServerTest;

// Level gifts and stage awards pay once and only when due.
TEST_F(GiftsTest, GiftsPayOnceWhenDue) {
    // Level 12 lies past the gift at 10 and short of the one at 15, and stage 305 lies past the
    // awards at 110 and 210 and short of 310.
    control({{"set", {{"level", 12}, {"dungeonMax", 305}}}});
    const int coins = player()["coin"].asInt();
    const Json gift = call("GetLevelReward", {{"level", 10}});
    EXPECT_EQ(gift["player"]["info"]["coin"].asInt(), coins + 5000);
    EXPECT_EQ(gift["player"]["info"]["levelReward"], Json::array({10}));
    EXPECT_EQ(refusal("GetLevelReward", {{"level", 10}}), Error::AlreadyClaimed);
    EXPECT_EQ(refusal("GetLevelReward", {{"level", 15}}), Error::NotDue);
    // Level 11 has been reached but has no gift, which is told apart from a gift that is not yet
    // due.
    EXPECT_EQ(refusal("GetLevelReward", {{"level", 11}}), Error::NotFound);

    EXPECT_EQ(call("GetDungeonReward", {{"dungeon", 210}})["dungeonReward"], Json::array({210}));
    // The claimed stages come back in ascending order, although 210 was claimed first.
    EXPECT_EQ(call("GetDungeonReward", {{"dungeon", 110}})["dungeonReward"], Json::array({110, 210}));
    EXPECT_EQ(refusal("GetDungeonReward", {{"dungeon", 110}}), Error::AlreadyClaimed);
    EXPECT_EQ(refusal("GetDungeonReward", {{"dungeon", 310}}), Error::NotDue);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["dungeonReward"], Json::array({110, 210}));
}

// Each day's prize is claimed once on its day; after the calendar's last day it starts over at day 1.
TEST_F(GiftsTest, TheLoginCalendarPaysOnceADayAndWraps) {
    const auto info = [this] { return call("GetSelfInfo")["player"]["info"]; };
    EXPECT_EQ(info()["loginDays"].asInt(), 1);
    EXPECT_EQ(info()["loginRewardSts"].asInt(), 1);
    EXPECT_EQ(refusal("GetLoginReward2", {{"id", 2}}), Error::NotDue);
    const int coins = player()["coin"].asInt();
    const Json claimed = call("GetLoginReward2", {{"id", 1}});
    EXPECT_EQ(claimed["reward"]["coin"].asInt(), 3000);
    EXPECT_EQ(claimed["player"]["info"]["coin"].asInt(), coins + 3000);
    EXPECT_EQ(claimed["player"]["info"]["loginRewardSts"].asInt(), 0);
    EXPECT_EQ(refusal("GetLoginReward2", {{"id", 1}}), Error::AlreadyClaimed);
    control({{"advance", kDay}});
    const int gems = player()["money"].asInt();
    EXPECT_EQ(call("GetLoginReward2", {{"id", 2}})["player"]["info"]["money"].asInt(), gems + 20);
    // Days 3 to 6 go by unclaimed and the day count still rises, so it follows the calendar and
    // not the claims.
    for (int day = 3; day <= 7; ++day) {
        control({{"advance", kDay}});
        EXPECT_EQ(info()["loginDays"].asInt(), day);
    }
    const Json piece = call("GetLoginReward2", {{"id", 7}});
    EXPECT_EQ(piece["reward"]["equipageList"].elements().size(), 1u);
    control({{"advance", kDay}});
    // The eighth day counts as day 1 again, and its prize can be claimed although day 1 was paid a
    // week before.
    EXPECT_EQ(info()["loginDays"].asInt(), 1);
    EXPECT_EQ(info()["loginRewardSts"].asInt(), 1);
}

} // namespace
} // namespace server
