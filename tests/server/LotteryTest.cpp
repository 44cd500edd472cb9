#include "tests/server/ServerTest.h"

#include <set>

namespace server {
namespace {

using LotteryTest = ServerTest;

int undrawn(const Json& list) {
    return 16 - static_cast<int>(list["lotteryInfo"]["drawList"].elements().size());
}

// The day's free draws go first, then tickets by the price list; every place is won once, and a wheel with nothing
// left refuses until a new one is dealt for gems.
TEST_F(LotteryTest, DrawsUseFreeDrawsThenTicketsAndWinEachPlaceOnce) {
    control({{"set", {{"lotteryFree", 200}}}});
    const Json list = call("GetLotteryList");
    ASSERT_EQ(list["lotteryInfo"]["lotteryList"].elements().size(), 16u);
    EXPECT_EQ(undrawn(list), 16);
    EXPECT_GE(list["lotteryRefreshTime"].asInt(), 1);

    const Json row = tables().row("Lottery", "lottery");
    std::set<int> won;
    int tickets = 200;
    for (int draw = 0; draw < 16; ++draw) {
        const Json drawn = call("DrawLottery");
        const int place = drawn["index"].asInt();
        EXPECT_TRUE(won.insert(place).second) << place;
        const int paid = tickets - drawn["lotteryFree"].asInt();
        tickets = drawn["lotteryFree"].asInt();
        if (drawn["lotteryFreeTimes"].asInt() > draw) {
            EXPECT_EQ(paid, 0) << draw;
        } else {
            EXPECT_EQ(paid, priceAt(row["money"], drawn["lotteryTimes"].asInt() - 1)) << draw;
        }
        const Json prize = list["lotteryInfo"]["lotteryList"][place];
        if (prize[0].asInt() <= 3) {
            EXPECT_TRUE(drawn.has("equipage"));
        }
    }
    EXPECT_EQ(undrawn(call("GetLotteryList")), 0);
    EXPECT_EQ(refusal("DrawLottery"), Error::SoldOut);

    const int gems = player()["money"].asInt();
    const Json fresh = call("RefreshLotteryList");
    EXPECT_EQ(fresh["money"].asInt(), gems - row["refresh"].asInt());
    EXPECT_EQ(fresh["lotteryTimes"].asInt(), 0);
    EXPECT_EQ(undrawn(fresh), 16);
    EXPECT_NE(fresh["lotteryInfo"]["lotteryList"], list["lotteryInfo"]["lotteryList"]);
}

// Without a free draw or enough tickets a draw is refused and changes nothing.
TEST_F(LotteryTest, AShortDrawChangesNothing) {
    control({{"set", {{"lotteryFree", 0}}}});
    for (int i = 0; i < 20; ++i) {
        const Json reply = result("DrawLottery", {});
        if (reply["status"].asInt() != 0) break;
    }
    const Json before = call("GetLotteryList");
    EXPECT_EQ(refusal("DrawLottery"), Error::Tickets);
    EXPECT_EQ(call("GetLotteryList")["lotteryInfo"], before["lotteryInfo"]);
}

TEST_F(LotteryTest, TicketsComeAtTheFiveAmountsOnly) {
    control({{"set", {{"lotteryFree", 0}, {"money", 1000}}}});
    const Json bought = call("BuylotteryFree", {{"money", 500}});
    EXPECT_EQ(bought["money"].asInt(), 500);
    EXPECT_EQ(bought["lotteryFree"].asInt(), 52);
    EXPECT_EQ(refusal("BuylotteryFree", {{"money", 300}}), Error::BadRequest);
    EXPECT_EQ(refusal("BuylotteryFree", {{"money", 5000}}), Error::Gems);
}

// Wish chests cost their points a chest, hold a piece each, and refuse a shortage, a full bag and an unknown chest.
TEST_F(LotteryTest, WishChestsPayAPieceEach) {
    control({{"set", {{"wishPoint", 1000}}}});
    const Json opened = call("OpenBox", {{"id", 2}, {"num", 3}});
    EXPECT_EQ(opened["info"]["wishPoint"].asInt(), 700);
    EXPECT_EQ(opened["reward"]["equipageList"].elements().size(), 3u);
    EXPECT_EQ(refusal("OpenBox", {{"id", 3}, {"num", 3}}), Error::WishPoints);
    EXPECT_EQ(refusal("OpenBox", {{"id", 9}, {"num", 1}}), Error::NotFound);
    EXPECT_EQ(refusal("OpenBox", {{"id", 1}, {"num", 11}}), Error::BadRequest);
    control({{"set", {{"bagSize", 0}}}});
    EXPECT_EQ(refusal("OpenBox", {{"id", 1}, {"num", 1}}), Error::BagFull);
    EXPECT_EQ(player()["wishPoint"].asInt(), 700);
}

// The level race ended in the shipped events and names twenty; the newcomers' race still runs and names nobody.
TEST_F(LotteryTest, StandingsComeOnceTheEventIsOver) {
    const Json level = call("GetLevelRank");
    EXPECT_EQ(level["have"].asInt(), 1);
    const Json::Array& ranked = level["rank"].elements();
    ASSERT_EQ(ranked.size(), 20u);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        EXPECT_EQ(ranked[i]["i"].asInt(), static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_LE(ranked[i]["level"].asInt(), ranked[i - 1]["level"].asInt());
        }
    }
    EXPECT_FALSE(call("GetInfo", {{"gid", ranked[0]["gid"]}}).isNull());
    const Json newcomers = call("GetNewRank");
    EXPECT_EQ(newcomers["have"].asInt(), 0);
    EXPECT_TRUE(newcomers["rank"].elements().empty());
}

} // namespace
} // namespace server
