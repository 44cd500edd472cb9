/*
 * Checks quick battles bought for the current run (type 0) and for good (type 1). Prices, free
 * uses and the cycle come from the tables, and control sets the player's gems and moves the clock
 * to the edges of each rule.
 */
#include "tests/server/ServerTest.h"

namespace server {

using QuickBattleTest = ServerTest;

TEST_F(QuickBattleTest, FreeUsesComeFirstThenTheRunIsBoughtForGems) {
    const Json& welfare = tables().row("Global", "anim");
    const int price = tables().row("Dungeon", "anim")["buytimes"].asInt();
    const int freeUses = welfare["times"].asInt();
    // The player could pay for the run, so an unchanged balance proves that the free use went
    // first.
    control({{"set", {{"money", price}}}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["remainderRefreshFreeAnimTimes"], freeUses);

    const Json free = call("BuySpeedUp", {{"type", 0}});
    EXPECT_EQ(free["player"]["info"]["money"], price);
    EXPECT_EQ(free["player"]["info"]["remainderRefreshFreeAnimTimes"], freeUses - 1);
    EXPECT_EQ(free["player"]["info"]["remainderRefreshFreeAnimTime"], welfare["cycle"].asInt() * kDay);
    // The run's own flag is set, while the player's flag, which stands for the lasting purchase,
    // stays 0.
    EXPECT_EQ(free["player"]["dungeon"]["anim"], 1);
    EXPECT_EQ(free["player"]["info"]["anim"], 0);
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 0}}), Error::AlreadyDone); // the run has it already
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 2}}), Error::BadRequest);
}

TEST_F(QuickBattleTest, OnlyAVipBuysQuickBattlesForGood) {
    const int price = tables().row("Dungeon", "anim")["permanent"].asInt();
    // The gems suffice here, so the refusal can only come from the missing VIP standing; the next
    // step turns this round and leaves the player one gem short.
    control({{"set", {{"pay", 0}, {"money", price}}}});
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 1}}), Error::VipNeeded);
    control({{"set", {{"pay", 100000}, {"money", price - 1}}}});
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 1}}), Error::Gems);
    control({{"set", {{"money", price}}}});
    const Json bought = call("BuySpeedUp", {{"type", 1}});
    EXPECT_EQ(bought["player"]["info"]["anim"], 1);
    EXPECT_EQ(bought["player"]["info"]["money"], 0);
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 1}}), Error::AlreadyDone);
    // Once bought for good, quick battles cannot be bought for a single run either.
    EXPECT_EQ(refusal("BuySpeedUp", {{"type", 0}}), Error::AlreadyDone);
}

TEST_F(QuickBattleTest, TheFreeUsesFillUpEachCycle) {
    const Json& welfare = tables().row("Global", "anim");
    call("BuySpeedUp", {{"type", 0}});
    // One second before the cycle ends the use is still missing; the next second brings the full
    // number back.
    control({{"advance", welfare["cycle"].asInt() * kDay - 1}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["remainderRefreshFreeAnimTimes"], welfare["times"].asInt() - 1);
    control({{"advance", 1}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["remainderRefreshFreeAnimTimes"], welfare["times"]);
}

} // namespace server
