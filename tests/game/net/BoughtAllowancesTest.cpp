// Each allowance that gems buy, bought through the client from a real velmora-server: what the screens read of it
// after the purchase's reply must equal what they read once the server has told it afresh.
#include "engine/base/World.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/net/equip/EquipCommands.h"
#include "game/net/hook/HookCommands.h"
#include "game/net/raid/WorldBossCommands.h"
#include "game/net/shop/LotteryCommands.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/shop/StoreCommands.h"
#include "game/net/social/ArenaCommands.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/net/task/TaskCommands.h"
#include "tests/game/net/ServerFixture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A shop's offers: what they are and how many of each are left.
Json offers(const auto& list) {
    Json shown = Json::array();
    for (const auto& offer : list) shown.append(Json::array({offer.id, offer.count}));
    return shown;
}

struct Purchase {
    const char* name;
    Json setup;             // the server's test controls, before the game learns of the player
    void (*buy)();          // as the screen sends it
    Json (*reads)();        // what the screens show of the allowance; the gems are read beside it
    void (*tell)() = [] {}; // what the screen asks for when it opens, beyond the player data
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
    *out << purchase.name;
}

UserVO& player() {
    return UserProxy::shared().user;
}

// Test controls that overwrite a field of the saved player, or the records of a feature, lasting or of the day.
Json set(Json fields) {
    return {{"set", std::move(fields)}};
}
Json lasting(const char* record, Json fields) {
    return set({{"lasting", {{"records", {{record, std::move(fields)}}}}}});
}
Json daily(const char* record, Json fields) {
    return set({{"daily", {{"records", {{record, std::move(fields)}}}}}});
}

constexpr std::int64_t kLongAfter = 1'900'000'000; // a cool-down that runs for years

const Purchase kPurchases[] = {
    {"ArenaFights", daily("arenaDay", {{"fights", 17}}), [] { buyPvpTimes(10); },
     [] {
         const ChallengeProxy& arena = ChallengeProxy::shared();
         return Json::array({arena.pvpMaxTimes - arena.pvpTimes, arena.pvpTimes});
     }},
    {"ArenaCoolDown", lasting("arena", {{"coolDownEnd", kLongAfter}}), pvpResetCDTime,
     [] { return Json::array({ChallengeProxy::shared().pvpCDTime <= World::shared().now()}); }},
    {"Energy", set({{"energy", 0}}), buyEnergy,
     [] {
         return Json::array({player().energy, UserProxy::shared().buyEnergyTimes});
     }},
    {"Power", set({{"power", 0}}), [] { buyPower(PowerPurchase::Full); }, [] { return Json::array({player().power}); }},
    {"Coins",
     {},
     [] { buyCoin(1); },
     [] {
         return Json::array({player().coin, UserProxy::shared().buyCoinTimes});
     }},
    {"MopUpRuns", set({{"pay", 60}}), [] { buyDungeonCleanOutTimes(1); },
     [] {
         const DungeonsProxy& dungeons = DungeonsProxy::shared();
         return Json::array({dungeons.clearoutTimes, dungeons.buyClearoutTimes});
     }},
    {"EliteRefresh",
     {},
     resetEliteTimes,
     [] {
         const DungeonsProxy& dungeons = DungeonsProxy::shared();
         return Json::array({dungeons.eliteResetCount, Json::arrayOf(dungeons.eliteList)});
     }},
    {"ShopRefresh", {}, refreshShop, [] { return offers(ShopProxy::shared().normalShop); }},
    {"HonourShopRefresh",
     {},
     pvpRefreshShop,
     [] { return offers(ChallengeProxy::shared().pvpShop); },
     [] { pvpGetShop(); }},
    {"BossShopRefresh", {}, refreshWBShop, [] { return offers(GlobalProxy::shared().wbShop); }, [] { getWBShop(); }},
    {"TaskRefresh", daily("tasks", {{"refreshes", 10}}), refreshTaskList,
     [] {
         const GlobalProxy& tasks = GlobalProxy::shared();
         return Json::array({tasks.curRefreshTaskTimes, tasks.curFinishTaskTimes});
     }},
    {"BagSlots", {}, buyEquipageListMax, [] { return Json::array({EquipProxy::shared().maxCount}); }},
    {"FriendSlots", {}, buyFriendListMax, [] { return Json::array({StaticGlobal::shared().friendListMax}); }},
    {"IdleBagSlots", {}, [] { hookExtend(1); }, [] { return Json::array({HookProxy::shared().bagMax}); }},
    {"LotteryTickets", {}, [] { buylotteryFree(200); }, [] { return Json::array({player().lotteryFree}); }},
    {"LotteryRefresh",
     {},
     refreshLotteryList,
     [] {
         Json wheel = Json::array();
         for (const LotteryInfo& place : ShopProxy::shared().lotteryList)
             wheel.append(Json::array({place.type, place.amount, place.propId, place.propCount}));
         return wheel;
     },
     [] { getLotteryList(); }},
    {"BossCoolDown", lasting("worldBoss", {{"nextFightAt", kLongAfter}}), resetWBCDTime,
     [] {
         const GlobalProxy& boss = GlobalProxy::shared();
         return Json::array({boss.wbNextFightTime <= boss.receivedAt});
     },
     [] { getWorldBoss(); }},
    // The run's own quick battle comes with the run's start.
    {"QuickBattle", lasting("quickBattle", {{"freeUses", 0}, {"refillAt", kLongAfter}}),
     [] { buySpeedUp(SpeedUpPurchase::Uses); },
     [] {
         const DungeonsProxy& dungeons = DungeonsProxy::shared();
         return Json::array({dungeons.freeAnimTimes, dungeons.anim});
     }},
};

class BoughtAllowance : public ServerFixture, public testing::WithParamInterface<Purchase> {
protected:
    BoughtAllowance() : ServerFixture("veteran") {}
};

TEST_P(BoughtAllowance, ReadsAsTheServerHoldsIt) {
    const Purchase& purchase = GetParam();
    enter(false);
    if (!purchase.setup.isNull()) control(purchase.setup);
    net.getSelfInfo(); // to learn of it
    deliver();
    const int gems = player().money;
    takeEvents();

    purchase.buy();
    deliver();
    EXPECT_THAT(takeEvents(), testing::Not(Contains(HasSubstr("NetError"))));
    EXPECT_LT(player().money, gems) << "nothing was bought";
    const auto shown = [&] { return Json::array({purchase.reads(), player().money}).toString(); };
    const std::string afterPurchase = shown();

    restart();
    enter(true);
    purchase.tell();
    deliver();
    EXPECT_EQ(afterPurchase, shown());
}

INSTANTIATE_TEST_SUITE_P(Purchases, BoughtAllowance, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
