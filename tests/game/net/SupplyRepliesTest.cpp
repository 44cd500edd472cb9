// The replies of mop-ups, the premium purchases of play, and idle farming, with values worked out by hand.
#include "engine/base/World.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/WireReaders.h"
#include "game/net/hook/HookCommands.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds hand-written replies through reply(), or straight into the parsers of net, and then checks
// what they left in the shared proxies. The fixture stops the world clock at kNow, so a count of
// seconds in a reply becomes an exact end time. Old values are planted before many replies to tell
// a member that was overwritten from one left alone. The names that reply() leads to are gathered
// in posted and compared in order.
constexpr std::int64_t kNow = 1'800'000'000;

class SupplyReplies : public CommandTest {
protected:
    // The clock has to stand still before a reply is read, or the end times below could not be
    // compared for equality.
    SupplyReplies() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
    }

    // These are references into the shared proxies, so a check after reply() sees what the reader
    // wrote without fetching the object again.
    UserVO& player = UserProxy::shared().user;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    HookProxy& hook = HookProxy::shared();
};

TEST_F(SupplyReplies, AMopUpReadsThePlayerAndEachRound) {
    // Level 3 must be set before the reply: savedUser is expected to hold it while player.level
    // moves on to 4, which shows that the snapshot is taken before the new level is written.
    player.level = 3;
    // An old round with exp 1 stands here so that a list of exactly two afterwards proves
    // replacement; appending would give three.
    dungeons.autoRunResults = {AutoRunResult{.exp = 1}};
    reply("DungeonCleanOutByTimes", R"({"player":{"info":{"coin":"120","money":4,"technologyPoint":5,"exp":6,
        "level":4,"energyCur":7,"energyTime":300,"clearoutTimes":8,"clearoutRefreshTime":3600,
        "equipageList":[)" + wirePiece(60, 1, 1) +
                                        R"(],"propList":{"7000":2}}},
        "awardList":[{"exp":10,"coin":20,"tech":3,"money":1,"equipageList":[)" +
                                        wirePiece(61, 1, 1) + R"(],"itemList":{"8000":2,"7000":1}},
                     {"exp":11}]})");
    EXPECT_EQ(UserProxy::shared().savedUser.level, 3);
    EXPECT_EQ(player.coin, 120);
    EXPECT_EQ(player.money, 4);
    EXPECT_EQ(player.technologyPoint, 5);
    EXPECT_EQ(player.exp, 6);
    EXPECT_EQ(player.level, 4);
    EXPECT_EQ(player.energy, 7);
    EXPECT_EQ(player.energyTime, kNow + 300);
    EXPECT_EQ(dungeons.clearoutTimes, 8);
    // Unlike energyTime, the refresh time stays the plain number of seconds sent and is not added
    // to the clock.
    EXPECT_FLOAT_EQ(dungeons.clearoutRefreshTime, 3600);
    EXPECT_NE(EquipProxy::shared().getEquip(60), nullptr);
    EXPECT_EQ(EquipProxy::shared().getEquip(61), nullptr); // a round's pieces are copies of the bag's
    // The rounds also list 7000 once and 8000 twice, but only the player's propList fills the bag:
    // 7000 stays at 2, not 3, and 8000 does not appear.
    EXPECT_THAT(PropProxy::shared().props, ElementsAre(PropInfo{7000, 2}));
    ASSERT_EQ(dungeons.autoRunResults.size(), 2u);
    const AutoRunResult& first = dungeons.autoRunResults[0];
    EXPECT_EQ(first.exp, 10);
    EXPECT_EQ(first.coin, 20);
    EXPECT_EQ(first.tech, 3);
    EXPECT_EQ(first.money, 1);
    ASSERT_EQ(first.equips.size(), 1u);
    EXPECT_EQ(first.equips[0].id, 61);
    // The round sent 8000 first, yet its props are expected in ascending order of id.
    EXPECT_THAT(first.props, ElementsAre(PropInfo{7000, 1}, PropInfo{8000, 2}));
    EXPECT_EQ(dungeons.autoRunResults[1].exp, 11);
    EXPECT_THAT(posted, ElementsAre("DungeonCleanOutByTimes"));

    // A reply without an awardList empties the rounds instead of keeping the last ones.
    reply("DungeonCleanOutByTimes", "{}");
    EXPECT_THAT(dungeons.autoRunResults, IsEmpty());
}

TEST_F(SupplyReplies, EachPurchaseSetsWhatItBought) {
    // A running end time is planted so that the 0 expected below can only come from the reply
    // being read.
    player.energyTime = kNow + 50;
    reply("BuyEnergy", R"({"energyCur":120,"money":30,"buyEnergyTime":[1700000000,3],"energyTime":99})");
    EXPECT_EQ(player.energy, 120);
    EXPECT_EQ(player.money, 30);
    EXPECT_EQ(player.energyTime, 0); // full
    EXPECT_EQ(UserProxy::shared().buyEnergyTimes, 3);
    // With a maximum of 100, the 70 sent next is short of full, so its 99 seconds count:
    // 1,800,000,000 + 99. The reply before carried the same 99 and still gave 0. Of the pair in
    // buyEnergyTime, the second number is the count.
    StaticGlobal::shared().player.energyMax = 100;
    reply("BuyEnergy", R"({"energyCur":70,"money":10,"buyEnergyTime":[1700000000,4],"energyTime":99})");
    EXPECT_EQ(player.energyTime, kNow + 99); // the refill runs on

    reply("BuyPower", R"({"powerCur":3,"money":20,"powerTime":600})");
    EXPECT_EQ(player.power, 3);
    EXPECT_EQ(player.money, 20);
    EXPECT_EQ(player.powerTime, kNow + 600);

    reply("BuyDungeonCleanOutTimes", R"({"money":10,"clearoutTimes":15,"buyClearoutTimes":10})");
    EXPECT_EQ(player.money, 10);
    EXPECT_EQ(dungeons.clearoutTimes, 15);
    EXPECT_EQ(dungeons.buyClearoutTimes, 10);

    // Two members are called anim: the one under info goes to dungeons.anim and the one under
    // dungeon to animStage. They differ here, 1 and 0, so a swap would show.
    reply("BuySpeedUp", R"({"player":{"info":{"money":5,"remainderRefreshFreeAnimTime":7200,
        "remainderRefreshFreeAnimTimes":3,"anim":1},"dungeon":{"anim":0}}})");
    EXPECT_EQ(player.money, 5);
    EXPECT_FLOAT_EQ(dungeons.freeAnimTime, 7200);
    EXPECT_EQ(dungeons.freeAnimTimes, 3);
    EXPECT_EQ(dungeons.anim, 1);
    EXPECT_EQ(dungeons.animStage, 0);
    EXPECT_THAT(posted, ElementsAre("BuyEnergy", "BuyEnergy", "BuyPower", "BuyDungeonCleanOutTimes", "BuySpeedUp"));
}

TEST_F(SupplyReplies, TheFarmingStateRefillsBothBags) {
    // The first reply has no bagMax and 60 must survive it, while the planted piece 1 must give
    // way to piece 70.
    hook.bagMax = 60;
    hook.normalEquips = {EquipInfo{.id = 1}};
    net::_parseHookInfo(Json::parse(R"({"normalEquipageList":[)" + wirePiece(70, 1, 1) + R"(],
        "luckEquipageList":[)" + wirePiece(71, 1, 1) +
                                    "," + wirePiece(72, 1, 1) + R"(],
        "normalPropList":[[8000,2],[7000,1],[8000,1]],"luckPropList":[[7500,4]]})")
                            .value());
    EXPECT_EQ(hook.bagMax, 60);
    EXPECT_THAT(hook.normalEquips, testing::SizeIs(1));
    EXPECT_EQ(hook.normalEquips[0].id, 70);
    EXPECT_EQ(hook.luckEquips.size(), 2u);
    // Two entries for 8000, with 2 and 1, merge into a single 3, and the result is ordered by id.
    EXPECT_THAT(hook.normalProps, ElementsAre(PropInfo{7000, 1}, PropInfo{8000, 3}));
    EXPECT_THAT(hook.luckProps, ElementsAre(PropInfo{7500, 4}));

    // A missing list is treated differently from a missing bagMax: the list is emptied, the limit
    // keeps its value.
    net::_parseHookInfo(Json::parse(R"({"bagMax":70})").value());
    EXPECT_EQ(hook.bagMax, 70);
    EXPECT_THAT(hook.normalProps, IsEmpty());
}

TEST_F(SupplyReplies, TheDropBoostEndsAtTheSecondsLeft) {
    // Only a positive flag is a number of seconds to add to the clock, so 7200 gives kNow + 7200;
    // both 0 and -5 give 0.
    for (auto [flag, end] : {std::pair<int, std::int64_t>{7200, kNow + 7200}, {0, 0}, {-5, 0}}) {
        // The 12 is put back for each case, so an expected 0 has to be written by the parser.
        hook.dropEndTime = 12;
        net::_parseHookInfo(Json{{"dropFlag", flag}});
        EXPECT_EQ(hook.dropEndTime, end) << flag;
    }
    // Without a dropFlag the end time is left alone, which differs from a flag of 0.
    hook.dropEndTime = 12;
    net::_parseHookInfo(Json::object());
    EXPECT_EQ(hook.dropEndTime, 12);
}

TEST_F(SupplyReplies, TheEventLogIsReplacedOnlyWhenSent) {
    hook.events = {HookEventInfo{.subId = 99}};
    net::_parseHookInfo(Json::object());
    ASSERT_EQ(hook.events.size(), 1u);

    // An entry is read by position: time, kind, subId, the prop or piece, then the bag and the
    // in-bag flag. Kind 1 brings a pair of prop and count, kind 2 a piece. The last two may be
    // absent and then read as Normal and false, as in the first entry.
    net::_parseHookInfo(Json::parse(R"({"eventList1":[[1700000000,1,3,[9001,2]],
        [1700000060,2,4,)" + wirePiece(80, 11020101, 15) +
                                    R"(,1],[1700000120,1,5,[9002,1],0,1]]})")
                            .value());
    ASSERT_EQ(hook.events.size(), 3u);
    const HookEventInfo &item = hook.events[0], &piece = hook.events[1], &last = hook.events[2];
    EXPECT_EQ(item.time, 1'700'000'000);
    EXPECT_EQ(item.kind, HookEventKind::Prop);
    EXPECT_EQ(item.subId, 3);
    EXPECT_EQ(item.prop, (PropInfo{9001, 2}));
    EXPECT_EQ(item.bagType, HookBagType::Normal);
    EXPECT_FALSE(item.inBag);
    EXPECT_EQ(piece.kind, HookEventKind::Equip);
    EXPECT_EQ(piece.equip.id, 80);
    EXPECT_EQ(piece.equip.templateId, 11020101);
    EXPECT_EQ(piece.bagType, HookBagType::Luck);
    EXPECT_FALSE(piece.inBag);
    EXPECT_EQ(last.bagType, HookBagType::Normal);
    EXPECT_TRUE(last.inBag);
}

TEST_F(SupplyReplies, TheFarmingRepliesReadThePluginAndWhatEachAlsoCarries) {
    EquipProxy::shared().addEquip({.id = 3});
    // Five of prop 7000 show whether a reply reads the bag: the data lists only 7100, so reading
    // it would drop 7000.
    PropProxy::shared().syncProp(7000, 5);
    const std::string data = R"({"player":{"plugin":{"bagMax":80,"normalPropList":[[7100,1]]},
        "info":{"money":44,"equipageList":[)" +
                             wirePiece(90, 1, 1) + R"(],"propList":{"7100":1}}}})";
    // Both commands take the money and the plugin part but leave propList unread. Money and bagMax
    // go back to 0 on each pass, so the second command cannot pass on the first one's values.
    for (const std::string cmd : {"PluginBuyDrop", "PluginExtend"}) {
        player.money = 0;
        hook.bagMax = 0;
        reply(cmd, data);
        EXPECT_EQ(player.money, 44) << cmd;
        EXPECT_EQ(hook.bagMax, 80) << cmd;
        EXPECT_EQ(PropProxy::shared().getItemCount(7000), 5) << cmd;
    }
    player.money = 0;
    // With the same data, a pickup reads the bags and not the money. Props are replaced, so 7000
    // is gone, while pieces are added, so the older piece 3 stays beside 90.
    reply("PluginPickup", data);
    EXPECT_EQ(player.money, 0);
    EXPECT_THAT(hook.normalProps, ElementsAre(PropInfo{7100, 1}));
    EXPECT_NE(EquipProxy::shared().getEquip(90), nullptr);
    EXPECT_NE(EquipProxy::shared().getEquip(3), nullptr);
    EXPECT_THAT(PropProxy::shared().props, ElementsAre(PropInfo{7100, 1}));
    EXPECT_THAT(posted, ElementsAre("PluginBuyDrop", "PluginExtend", "PluginPickup"));
}

TEST_F(SupplyReplies, APieceIsReadFromItsNumberedMembers) {
    // The keys are numbers written as text and may have gaps. The id is sent as the string "12"
    // and must still read as a number.
    const EquipInfo piece =
        net::_parseEquipageInfo(Json::parse(R"({"0":"12","1":11020101,"2":1,"3":1,"4":33,"6":[8100,0],"9":0,"10":4,
                        "12":[[1,5,2,1,0],[26,3,0,0,1]]})")
                                    .value());
    EXPECT_EQ(piece.id, 12);
    EXPECT_EQ(piece.templateId, 11020101);
    EXPECT_EQ(piece.evolveLevel, 1);
    EXPECT_TRUE(piece.locked);
    EXPECT_EQ(piece.mainValue, 33);
    EXPECT_EQ(piece.holeCount, 1); // no member "5"
    // The zero is kept as an entry, and the list is not cut to the hole count of 1.
    EXPECT_THAT(piece.gems, ElementsAre(8100, 0));
    EXPECT_FALSE(piece.equipped);
    EXPECT_EQ(piece.enhanceLevel, 4);
    EXPECT_THAT(piece.affixes,
                ElementsAre(Affix{AffixType::Attack, 5, 2, true, false}, Affix{AffixType::Str, 3, 0, false, true}));
    // The hole count is held between 1 and 4: 3 stays, 0 and -2 rise to 1, and 9 falls to 4.
    for (auto [holes, read] : {std::pair{3, 3}, {0, 1}, {-2, 1}, {9, 4}})
        EXPECT_EQ(net::_parseEquipageInfo(Json{{"5", holes}}).holeCount, read) << holes;
}

} // namespace
} // namespace velmora
