/*
 * Tests mounting, unloading and changing gems, and the stone-working commands that turn ore 8000
 * into gems or waste. The tests first set items, coins and, where needed, pieces through control,
 * then follow the balance through a chain of calls, so a later expected value includes the costs
 * of earlier ones. Prices are mostly read from the Global table rather than written down. As the
 * outcome of stone working varies, those tests branch on the returned state and check the rule for
 * the outcome that came.
 */
#include "server/rules/gem/Gems.h"
#include "tests/server/ServerTest.h"

#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr int kHelm = 11000111;

// Builds a worn piece whose gems list has one entry per hole; 0 marks an empty hole, so the list's
// length is the number of holes.
Json piece(int index, Json gems) {
    return {{"index", index},
            {"template", kHelm},
            {"main", 10},
            {"gems", std::move(gems)},
            {"affixes", Json::array()},
            {"worn", true},
            {"locked", false},
            {"enhance", 0},
            {"evolve", 0}};
}

class GemsTest : public ServerTest {
protected:
    Json held() { return player()["propList"]; }
    int heldOf(int id) { return held()[std::to_string(id)].asInt(); }
    // The price list starts at level 1, hence the - 1: gem 8103 is of level 3 and reads entry 2.
    // The entry must exist, so this helper is for levels the table lists.
    int unload(int gem) { return tables().row("Global", "gem")["unload"][gemLevel(gem) - 1].asInt(); }
    Json factory() { return call("GemFactoryRef"); }
};

// A table that lists unload and change prices for fewer levels than a gem has: past its end the work is free, as the
// game shows it and lets it through, and not the last entry's price.
TEST_F(GemsTest, AGemPastTheEndOfItsPricesComesOutAndChangesKindFree) {
    std::ostringstream global;
    global << std::ifstream(tables().locate("Global")).rdbuf();
    std::string shorter = global.str();
    for (const auto& [list, kept] : {std::pair{"unload", "[100,200]"}, {"transfer", "[2,4]"}}) {
        const std::size_t start = shorter.find(std::string(list) + "=\"[");
        ASSERT_NE(start, std::string::npos) << list;
        const std::size_t end = shorter.find(']', start) + 1;
        shorter.replace(start, end - start, std::string(list) + "=\"" + kept);
    }
    control({{"file", "Global"}, {"text", shorter}});
    control({{"set",
              {{"pieces", Json::array({piece(1, Json::array({8103, 0, 8202}))})},
               {"items", {{"8104", 1}, {"8102", 1}}},
               {"coin", 1000}}}});
    // With [100,200] the level 3 gem has no entry and costs 0, then the level 2 gem costs 200, so
    // the balance goes 1000, 1000, 800. Below, [2,4] lets level 4 change free and charges level 2
    // with 4: 800, then 796.
    EXPECT_EQ(call("UnmountGem", {{"index", 1}, {"hole", 0}})["coin"], 1000) << "level 3, past the end";
    EXPECT_EQ(call("UnmountGem", {{"index", 1}, {"hole", 2}})["coin"], 800) << "level 2";
    const Json changed = call("ChangeGem", {{"id", 8104}, {"type", 4}, {"all", 0}});
    EXPECT_EQ(changed["coin"], 800) << "level 4, past the end";
    EXPECT_EQ(changed["propList"]["8404"], 1);
    EXPECT_EQ(call("ChangeGem", {{"id", 8102}, {"type", 4}, {"all", 0}})["coin"], 796) << "level 2";
}

TEST_F(GemsTest, AGemFitsWhereNoOtherHoleHoldsItsKindAndAReplacedGemComesBackForItsPrice) {
    control({{"set",
              {{"pieces", Json::array({piece(1, Json::array({8103, 0, 8201}))})},
               {"items", {{"8103", 1}, {"8104", 1}, {"8205", 1}, {"8301", 1}}},
               {"coin", 100000}}}});
    struct Case {
        int hole, gem;
        Error code;
    };
    // Holes 0 and 2 hold kinds 1 and 2. So 8205 and 8104 clash with another hole, 8103 would
    // replace its equal, hole 3 is past the last, 8302 is not held and 7000 is no gem.
    for (const Case& refused :
         {Case{1, 8205, Error::NotAllowed}, Case{0, 8103, Error::NotAllowed}, Case{1, 8104, Error::NotAllowed},
          Case{3, 8301, Error::BadRequest}, Case{1, 8302, Error::Materials}, Case{1, 7000, Error::NotFound}})
        EXPECT_EQ(refusal("MountGem", {{"index", 1}, {"hole", refused.hole}, {"gem", refused.gem}}), refused.code)
            << refused.gem;

    const Json empty = call("MountGem", {{"index", 1}, {"hole", 1}, {"gem", 8301}});
    EXPECT_EQ(empty["coin"], 100000);
    EXPECT_EQ(empty["equipage"]["6"], Json::array({8103, 8301, 8201}));
    EXPECT_TRUE(empty.has("atk") && empty.has("critical"));

    // Kind 1 is allowed here although the piece has it, because the gem in this same hole leaves.
    // The price is that of the old gem, and 8103 goes from 1 held to 2.
    const Json replaced = call("MountGem", {{"index", 1}, {"hole", 0}, {"gem", 8104}});
    EXPECT_EQ(replaced["coin"], 100000 - unload(8103));
    EXPECT_EQ(replaced["propList"]["8103"], 2);
    EXPECT_FALSE(replaced["propList"].has("8104"));

    const Json out = call("UnmountGem", {{"index", 1}, {"hole", 2}});
    EXPECT_EQ(out["coin"], 100000 - unload(8103) - unload(8201));
    EXPECT_EQ(out["equipage"]["6"], Json::array({8104, 8301, 0}));
    EXPECT_EQ(out["propList"]["8201"], 1);
    EXPECT_EQ(refusal("UnmountGem", {{"index", 1}, {"hole", 2}}), Error::NotFound);
}

TEST_F(GemsTest, GemsRaiseTheStatsAndUnloadingWithoutCoinsChangesNothing) {
    const Json fields{
        {"pieces", Json::array({piece(1, Json::array({Json(0)}))})}, {"items", {{"8105", 1}}}, {"coin", 0}};
    control({{"set", fields}});
    const int before = player()["battle"]["atk"].asInt();
    const Json set = call("MountGem", {{"index", 1}, {"hole", 0}, {"gem", 8105}});
    EXPECT_GT(set["atk"].asInt(), before);
    EXPECT_EQ(refusal("UnmountGem", {{"index", 1}, {"hole", 0}}), Error::Coins);
    EXPECT_EQ(player()["equipageList"].elements().front()["6"], Json::array({Json(8105)}));
}

// Keeps the accounts of stone working beside the server: coin, ore and free are reckoned by hand
// and compared after a step. gemFactory reads as stone, price step and a flag that is 1 while the
// stone can be worked on; -1, 0, 0 means none is in work. The loop ends once both outcomes were
// seen, and its 60 rounds cannot use up the 400 ore, as a step takes at most one.
TEST_F(GemsTest, EachStepCostsAFreeTryOrTheAppraisersPriceAndEndsInTheCacheOrPassesTheStoneOn) {
    const std::vector<int> costs = tables().row("Global", "gem")["cost"].asInts();
    control({{"set", {{"items", {{"8000", 400}}}, {"coin", 10'000'000}}}});
    Json state = factory();
    EXPECT_EQ(state["gemFactory"], Json::array({-1, 0, 0}));
    int free = state["identifyTimes"].asInt();
    int coin = state["coin"].asInt(), ore = 400;
    bool passedOn = false, ended = false;
    for (int step = 0; step < 60 && !(passedOn && ended); ++step) {
        const Json before = state;
        // A full cache of 15 blocks further steps, so it is emptied first. Selling waste pays
        // coins, so coin is read anew.
        if (std::ssize(before["gemFactoryCache"].elements()) >= 15) {
            call("GemFactoryGet");
            call("GemFactorySell");
            state = factory();
            coin = state["coin"].asInt();
            continue;
        }
        state = call("GemFactoryIdentify");
        const Json& was = before["gemFactory"];
        const bool fresh = was[0].asInt() == -1 || was[2].asInt() == 0;
        if (fresh) --ore;
        if (free > 0) {
            --free;
        } else {
            // A fresh stone costs costs[0]. If it passes, its step becomes 1 and the next try
            // costs costs[1]; a free try skips the price but not the ore.
            coin -= costs[fresh ? 0 : was[1].asInt()];
        }
        EXPECT_EQ(state["coin"], coin);
        EXPECT_EQ(state["propList"]["8000"], ore);
        EXPECT_EQ(state["identifyTimes"], free);
        const Json& now = state["gemFactory"];
        if (now[2].asInt() == 1) {
            passedOn = true;
            EXPECT_EQ(now[1].asInt(), (fresh ? 0 : was[1].asInt()) + 1);
            EXPECT_TRUE(isGem(now[0].asInt())) << now.dump();
        } else {
            ended = true;
            EXPECT_EQ(now, Json::array({-1, 0, 0}));
            EXPECT_EQ(state["gemFactoryCache"].size(), before["gemFactoryCache"].size() + 1);
        }
    }
    EXPECT_TRUE(passedOn && ended);
}

TEST_F(GemsTest, AllRunsUntilTheCacheIsFullAndSellingAndCollectingEmptyIt) {
    control({{"set", {{"items", {{"8000", 100}}}, {"coin", 10'000'000}}}});
    const Json all = call("GemFactoryIdentifyAll", {{"sellWaste", 0}});
    const std::vector<int> cache = all["gemFactoryCache"].asInts();
    EXPECT_EQ(cache.size(), 15U);
    EXPECT_EQ(all["sellWasteCoin"], 0);
    EXPECT_EQ(refusal("GemFactoryIdentify"), Error::GemCacheFull);

    // Entries above 0 are gem ids, the others waste. The number of waste entries varies, so either
    // the sale's sum or its refusal is checked.
    const auto waste = std::ranges::count_if(cache, [](int entry) { return entry <= 0; });
    const int coin = all["coin"].asInt();
    if (waste > 0) {
        const Json sold = call("GemFactorySell");
        EXPECT_EQ(sold["coin"], coin + waste * tables().row("Global", "gem")["wastesell"].asInt());
    } else {
        EXPECT_EQ(refusal("GemFactorySell"), Error::NotFound);
    }
    const int gem = *std::ranges::find_if(cache, [](int entry) { return entry > 0; });
    const int before = heldOf(gem);
    const Json got = call("GemFactoryGet");
    EXPECT_GT(got["propList"][std::to_string(gem)].asInt(), before);
    EXPECT_EQ(got["gemFactoryCache"], Json::array());
    EXPECT_EQ(refusal("GemFactoryGet"), Error::NotFound);
}

TEST_F(GemsTest, AllSellsWasteAtOnceAndStopsWithoutStones) {
    // A stone leaves at most one cache entry, so 10 stones cannot fill the 15 places and the run
    // ends for want of ore.
    control({{"set", {{"items", {{"8000", 10}}}, {"coin", 10'000'000}}}});
    const Json all = call("GemFactoryIdentifyAll", {{"sellWaste", 1}});
    EXPECT_FALSE(all["propList"].has("8000"));
    for (const int entry : all["gemFactoryCache"].asInts()) EXPECT_GT(entry, 0);
    EXPECT_EQ(all["sellWasteCoin"].asInt() % tables().row("Global", "gem")["wastesell"].asInt(), 0);
    // A stone still in work needs no new ore, so Ore is expected only when none is in work.
    if (all["gemFactory"][2].asInt() == 0) {
        EXPECT_EQ(refusal("GemFactoryIdentifyAll", {{"sellWaste", 1}}), Error::Ore);
    }
}

TEST_F(GemsTest, OreIsBoughtForCoinsAndNothingIsIdentifiedWithoutIt) {
    control({{"set", {{"items", Json::object()}, {"coin", 100}}}});
    EXPECT_EQ(refusal("GemFactoryIdentify"), Error::Ore);
    const int price = tables().row("Global", "gem")["ori"].asInt();
    const Json bought = call("GemFactoryBuyOri", {{"num", 3}});
    EXPECT_EQ(bought["coin"], 100 - 3 * price);
    EXPECT_EQ(bought["propList"]["8000"], 3);
    EXPECT_EQ(refusal("GemFactoryBuyOri", {{"num", 0}}), Error::BadRequest);
    EXPECT_EQ(refusal("GemFactoryBuyOri", {{"num", 1000}}), Error::Coins);
}

TEST_F(GemsTest, OreLotsCostWhatTheOffersShow) {
    // 64 bits, because stones * price * percent grows large before the division: 10000 stones at
    // 80 percent pass the int range once the price exceeds 2684.
    const std::int64_t price = tables().row("Global", "gem")["ori"].asInt();
    // The pop-up's four lots at their discounts; a count that no offer sells pays the whole price.
    for (const auto& [stones, percent] : {std::pair{10, 100}, {100, 90}, {1000, 85}, {10000, 80}, {3, 100}}) {
        control({{"set", {{"items", Json::object()}, {"coin", 10'000'000}}}});
        EXPECT_EQ(call("GemFactoryBuyOri", {{"num", stones}})["coin"], 10'000'000 - stones * price * percent / 100)
            << stones << " stones";
    }
}

} // namespace
} // namespace server
