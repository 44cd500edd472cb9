// Every request of the tower, elite, special, mop-up, purchase, idle-farming, raid and world-boss commands: what it
// sends, and what the tutorial plays instead of sending.
#include "game/data/player/user/UserProxy.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/net/hook/HookCommands.h"
#include "game/net/raid/RaidCommands.h"
#include "game/net/raid/WorldBossCommands.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RequestCase {
    std::function<void()> call;
    std::string cmd;
    std::string params; // JSON
};

const TilePositions kTwoTiles{{3, 4}, {5, 6}}, kOneTile{{1, 2}}, kNoTiles;

const std::vector<RequestCase> kRequests = {
    {[] { dungeonStart(1203, 45); }, "DungeonStart", R"({"helper":45,"stage":1203})"},
    {[] { dungeonOpenBox(2, 7, 1); }, "DungeonOpenBox", R"({"type":1,"x":2,"y":7})"},
    {[] { dungeonFinish(); }, "DungeonFinish", "null"},
    {[] { dungeonFinishByMoney(); }, "DungeonFinishByMoney", "null"},
    {[] { dungeonFightMonsterByPos(4, 9, kTwoTiles, kNoTiles, kOneTile); }, "DungeonFightMonsterByPos",
     R"({"atkPos":[[3,4],[5,6]],"defPos":null,"lifePos":[[1,2]],"x":4,"y":9})"},
    {[] { dungeonFightBossByPos(0, 11, kNoTiles, kOneTile, kNoTiles); }, "DungeonFightBossByPos",
     R"({"atkPos":null,"defPos":[[1,2]],"lifePos":null,"x":0,"y":11})"},
    {[] { dungeonFightMonsterByGuide(3, 5, 2, 1, 4); }, "DungeonFightMonsterByGuide",
     R"({"atk":2,"def":1,"life":4,"x":3,"y":5})"},
    {[] { dungeonBuyLifeByPos(kNoTiles, kNoTiles, kTwoTiles); }, "DungeonBuyLifeByPos",
     R"({"atkPos":null,"defPos":null,"lifePos":[[3,4],[5,6]]})"},
    {[] { dungeonBuyLifeByGuide(); }, "DungeonBuyLifeByGuide", "null"},
    {[] { dungeonUseChance(2); }, "DungeonUseChance", R"({"type":2})"},
    {[] { dungeonGetHelperList(); }, "DungeonGetHelperList", "null"},
    {[] { getDungeonReward(110); }, "GetDungeonReward", R"({"dungeon":110})"},
    {[] { eliteFightBoss(7); }, "EliteFightBoss", R"({"id":7})"},
    {[] { resetEliteTimes(); }, "ResetEliteTimes", "null"},
    {[] { specialStart(2001); }, "SpecialStart", R"({"id":2001})"},
    {[] { specialFightMonsterByPos(1, 2, kOneTile, kOneTile, kOneTile); }, "SpecialFightMonsterByPos",
     R"({"atkPos":[[1,2]],"defPos":[[1,2]],"lifePos":[[1,2]],"x":1,"y":2})"},
    {[] { specialFightBossByPos(6, 6, kNoTiles, kNoTiles, kNoTiles); }, "SpecialFightBossByPos",
     R"({"atkPos":null,"defPos":null,"lifePos":null,"x":6,"y":6})"},
    {[] { specialBuyLife(); }, "SpecialBuyLife", "null"},
    {[] { specialGiveUp(); }, "SpecialGiveUp", "null"},
    {[] { specialFinish(); }, "SpecialFinish", "null"},
    {[] { dungeonCleanOutByTimes(305, 1, 0, 2, 10); }, "DungeonCleanOutByTimes",
     R"({"boxType":2,"sellBlue":1,"sellYellow":0,"stage":305,"times":10})"},
    {[] { buyDungeonCleanOutTimes(10); }, "BuyDungeonCleanOutTimes", R"({"num":10})"},
    {[] { buyEnergy(); }, "BuyEnergy", "null"},
    {[] { buyPower(PowerPurchase::Full); }, "BuyPower", R"({"type":1})"},
    {[] { buyPower(PowerPurchase::OnePoint); }, "BuyPower", R"({"type":0})"},
    {[] { buyLife(); }, "BuyLife", "null"},
    {[] { buySpeedUp(SpeedUpPurchase::Permanent); }, "BuySpeedUp", R"({"type":1})"},
    {[] { hookBuyDrop(HookDropOffer::OneDay); }, "PluginBuyDrop", R"({"drop":1})"},
    {[] { hookExtend(10); }, "PluginExtend", R"({"num":10})"},
    {[] { hookPickUp(); }, "PluginPickup", "null"},
    {[] { getGoblinList(); }, "GetGoblinList", "null"},
    {[] { getGoblinFightList(); }, "GetGoblinFightList", "null"},
    {[] { goblinFightBoss(1, 204); }, "GoblinFightBoss", R"({"stage":204,"type":1})"},
    {[] { goblinFightBossByIndex(3, 1); }, "GoblinFightBossByIndex", R"({"index":3,"type":1})"},
    {[] { getGoblinHurtList(3); }, "GetGoblinHurtList", R"({"index":3})"},
    {[] { getGobelinHelperList(3, 0); }, "GetGobelinHelperList", R"({"index":3,"type":0})"},
    {[] {
         inviteGoblinHelper(3, {77, 12, 300});
     },
     "InviteGoblinHelper", R"({"helper":[77,12,300],"index":3})"},
    {[] { getGoblinReward(5); }, "GetGoblinReward", R"({"index":5})"},
    {[] { getWorldBoss(); }, "WBGetBoss", "null"},
    {[] { fightWroldBoss(); }, "WBFightBoss", "null"},
    {[] { fightWorldBossAdv(); }, "WBFightBossAdv", "null"},
    {[] { resetWBCDTime(); }, "WBResetCDTime", "null"},
};

class Requests : public CommandTest {};

TEST_F(Requests, EachSendsItsCommandWithItsParameters) {
    for (const RequestCase& expected : kRequests) {
        restartWorld();
        expected.call();
        EXPECT_EQ(requestCount(), 1) << expected.cmd;
        EXPECT_EQ(request()["cmd"].asString(), expected.cmd);
        EXPECT_EQ(request()["params"].toString(), expected.params) << expected.cmd;
        EXPECT_THAT(posted, IsEmpty()) << expected.cmd;
    }
}

TEST_F(Requests, GivingUpSendsNothingAndIsPostedAtOnce) {
    dungeonGiveUp();
    EXPECT_EQ(requestCount(), 0);
    EXPECT_THAT(posted, ElementsAre("DungeonGiveUp"));
}

TEST_F(Requests, TheTutorialPlaysFiveOfThemWithoutTheServer) {
    const std::vector<std::pair<std::function<void()>, std::string>> played = {
        {[] { dungeonStart(101, 0); }, "DungeonStart"},
        {[] { dungeonOpenBox(1, 1, 0); }, "DungeonOpenBox"},
        {[] { dungeonFightMonsterByGuide(1, 1, 0, 0, 0); }, "DungeonFightMonsterByGuide"},
        {[] { dungeonFightBossByPos(1, 1, {}, {}, {}); }, "DungeonFightBossByPos"},
        {[] { dungeonFinish(); }, "DungeonFinish"},
    };
    for (const auto& [call, cmd] : played) {
        restartWorld();
        UserProxy::shared().lessonPart = LessonId::kFirstTower;
        UserProxy::shared().lessonStep = 1;
        call();
        EXPECT_EQ(requestCount(), 0) << cmd;
        EXPECT_THAT(posted, ElementsAre(cmd));
    }
    // The rest still go to the server.
    dungeonBuyLifeByGuide();
    EXPECT_EQ(request()["cmd"].asString(), "DungeonBuyLifeByGuide");
}

} // namespace
} // namespace velmora
