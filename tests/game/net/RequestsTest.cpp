// Every request of the tower, elite, special, mop-up, purchase, idle-farming, raid and world-boss commands: what it
// sends, and what the tutorial plays instead of sending.
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/net/equip/EquipCommands.h"
#include "game/net/equip/EquipGrowthCommands.h"
#include "game/net/growth/GrowthCommands.h"
#include "game/net/hook/HookCommands.h"
#include "game/net/prop/PropCommands.h"
#include "game/net/raid/RaidCommands.h"
#include "game/net/raid/WorldBossCommands.h"
#include "game/net/reward/RewardCommands.h"
#include "game/net/shop/LotteryCommands.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/shop/StoreCommands.h"
#include "game/net/social/ArenaCommands.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/MessageCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/net/task/TaskCommands.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks the client's commands by the exact command name and JSON parameters they leave in the
// recorded requests. One test walks a table: for each row it restarts the world, runs the call,
// then reads back the request and the list of posted names. The other tests cover calls whose
// result depends on state: giving up, lessons played locally, a share held back by its time, and
// lists guarded against a second request. A call that goes to the server leaves a request and
// posts nothing yet; one played locally posts its name and leaves no request.
struct RequestCase {
    // Held as a function so that the command runs inside the test, after the world is restarted,
    // and not while the table is being built during static initialization.
    std::function<void()> call;
    // The name sent to the server, which can differ from the function's: hookPickUp() goes out as
    // PluginPickup, and equipRecast(41) as ResetEquipageExt. Two functions may also share one
    // name, as sellEquipage and sellEquipages do.
    std::string cmd;
    // Compared as text, so it must match to the character: keys in alphabetical order whatever the
    // argument order, and no spaces outside string values. A command without parameters has the
    // text null, not an empty object, and an empty list inside an object is null too, not [].
    std::string params; // JSON
};

// Lists of different lengths and values, so that a mix-up of the attack, defence and life
// arguments shows in the rows that pass different ones. Each tile becomes an [x,y] pair: kTwoTiles
// is sent as [[3,4],[5,6]], while the empty kNoTiles is sent as null. The lambdas below can use
// these without a capture because they live at namespace scope.
const TilePositions kTwoTiles{{3, 4}, {5, 6}}, kOneTile{{1, 2}}, kNoTiles;

// Rows mostly give each argument its own value, so a swap shows: dungeonCleanOutByTimes(305, 1, 0,
// 2, 10) must put 1 in sellBlue, 0 in sellYellow and 2 in boxType. Enums and bools travel as
// numbers, such as PowerPurchase::Full as 1 and a lock state of false as 0. buyMoney and
// makeupMoney add an underscore to the receipt, turning GPA.12 into GPA.12_, while the iOS and
// NoCheck calls send it unchanged. Rows don't depend on each other, because the world is restarted
// before each one.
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
         // The ids are deliberately out of numeric order: the list has to reach the server in the
         // order given, not sorted.
         inviteGoblinHelper(3, {77, 12, 300});
     },
     "InviteGoblinHelper", R"({"helper":[77,12,300],"index":3})"},
    {[] { getGoblinReward(5); }, "GetGoblinReward", R"({"index":5})"},
    {[] { getWorldBoss(); }, "WBGetBoss", "null"},
    {[] { fightWroldBoss(); }, "WBFightBoss", "null"},
    {[] { fightWorldBossAdv(); }, "WBFightBossAdv", "null"},
    {[] { resetWBCDTime(); }, "WBResetCDTime", "null"},
    {[] { buyMoney("gems.small", "GPA.12", "g-1"); }, "BuyMoney",
     R"({"guid":"g-1","identifier":"gems.small","receipt":"GPA.12_"})"},
    {[] { buyMoneyNoCheck("gems.small", "GPA.12"); }, "BuyMoneyNoCheck",
     R"({"identifier":"gems.small","receipt":"GPA.12"})"},
    {[] { buyMoneyByIOS("gems.small", "GPA.12", "g-1"); }, "BuyMoneyByIOS",
     R"({"guid":"g-1","identifier":"gems.small","receipt":"GPA.12"})"},
    {[] { buyMoneyBySamsung("s-9", "g-2"); }, "BuyMoneyBySamsung", R"({"guid":"g-2","purchaseId":"s-9"})"},
    {[] { buyMoneyByPayPal("p-9", "g-3"); }, "BuyMoneyByPaypal", R"({"guid":"g-3","paymentId":"p-9"})"},
    {[] { buyMoneyByAmazon("gems.big", "u-1", "r-1", "g-4"); }, "BuyMoneyByAmazon2",
     R"({"guid":"g-4","receiptId":"r-1","sku":"gems.big","userId":"u-1"})"},
    {[] { makeupMoney("gems.small", "GPA.12", "g-1"); }, "MakeupMoney",
     R"({"guid":"g-1","identifier":"gems.small","receipt":"GPA.12_"})"},
    {[] { makeupMoneyByIOS("gems.small", "GPA.12", "g-1"); }, "MakeupMoneyByIOS",
     R"({"guid":"g-1","identifier":"gems.small","receipt":"GPA.12"})"},
    {[] { makeupMoneyBySamsung("s-9", "g-2"); }, "MakeupMoneyBySamsung", R"({"guid":"g-2","purchaseId":"s-9"})"},
    {[] { makeupMoneyByPaypal("p-9", "g-3"); }, "MakeupMoneyByPaypal", R"({"guid":"g-3","paymentId":"p-9"})"},
    {[] { makeupMoneyByAmazon("u-1", "r-1", "g-4"); }, "MakeupMoneyByAmazon2",
     R"({"guid":"g-4","receiptId":"r-1","userId":"u-1"})"},
    {[] { buyCoin(50); }, "BuyCoin", R"({"num":50})"},
    {[] { getLotteryList(); }, "GetLotteryList", "null"},
    {[] { refreshLotteryList(); }, "RefreshLotteryList", "null"},
    {[] { drawLottery(); }, "DrawLottery", "null"},
    {[] { buylotteryFree(40); }, "BuylotteryFree", R"({"money":40})"},
    {[] { getShop(); }, "GetShop", "null"},
    {[] { refreshShop(); }, "RefreshShop", "null"},
    {[] { buyItem(3); }, "BuyItem", R"({"id":3})"},
    {[] { getLimitShop(); }, "GetLimitShop", "null"},
    {[] { buyLimitItem(12); }, "BuyLimitItem", R"({"id":12})"},
    {[] { buyLimitItem2(13); }, "BuyLimitItem2", R"({"id":13})"},
    {[] { getWBShop(); }, "WBGetShop", "null"},
    {[] { refreshWBShop(); }, "WBRefreshShop", "null"},
    {[] { buyWBItem(4); }, "WBBuyItem", R"({"id":4})"},
    {[] { openBox(8500, 10); }, "OpenBox", R"({"id":8500,"num":10})"},
    {[] { exchangeCode("LUCKYDAY"); }, "ExchangeCode", R"({"code":"LUCKYDAY"})"},
    {[] { getLoginReward2(2); }, "GetLoginReward2", R"({"id":2})"},
    {[] { getLevelReward(20); }, "GetLevelReward", R"({"level":20})"},
    {[] { getFirstRechargeReward(); }, "GetFirstRechargeReward", "null"},
    {[] { getBetaReward(); }, "GetBetaReward", "null"},
    {[] { getTaskList(); }, "GetTaskList", "null"},
    {[] { getTask(1); }, "GetTask", R"({"id":1})"},
    {[] { giveUpTask(); }, "GiveUpTask", "null"},
    {[] { finishTask(); }, "FinishTask", "null"},
    {[] { refreshTaskList(); }, "RefreshTaskList", "null"},
    {[] { loadEquipage(41); }, "LoadEquipage", R"({"index":41})"},
    {[] { unloadEquipage(41); }, "UnloadEquipage", R"({"index":41})"},
    {[] { sellEquipage(41); }, "SellEquipage", R"({"index":[41]})"},
    {[] {
         // Several pieces go out under the same command as a single one. sellEquipage(41) wraps
         // its index into [41], so the server gets a list in both cases; an empty list is still
         // sent, with null as its index.
         sellEquipages({41, 7, 19});
     },
     "SellEquipage", R"({"index":[41,7,19]})"},
    {[] { sellEquipages({}); }, "SellEquipage", R"({"index":null})"},
    {[] { protectEquipage(41, 1); }, "ProtectEquipage", R"({"index":41,"type":1})"},
    {[] { resolveEquipage(41); }, "ResolveEquipage", R"({"index":41})"},
    {[] { makeEquipageHole(41); }, "MakeEquipageHole", R"({"index":41})"},
    {[] { mountGem(41, 2, 8102); }, "MountGem", R"({"gem":8102,"hole":2,"index":41})"},
    {[] { unmountGem(41, 0); }, "UnmountGem", R"({"hole":0,"index":41})"},
    {[] { intensifyEquipage(41, 1); }, "IntensifyEquipage", R"({"index":41,"protect":1})"},
    {[] { intensifyEquipageByMoney(41); }, "IntensifyEquipageByMoney", R"({"index":41})"},
    {[] { intensifyEquipageByMoneyByGuide(5); }, "IntensifyEquipageByMoneyByGuide", R"({"index":5})"},
    {[] { equipRefine(41, 2); }, "IntensifyEquipageExt", R"({"ext":2,"index":41})"},
    {[] { equipRefine10(41, 0); }, "Refine10", R"({"ext":0,"index":41})"},
    {[] { equipRefineAll(41, 1); }, "RefineAll", R"({"ext":1,"index":41})"},
    {[] { equipAffixLock(41, 1, true); }, "LockEquipageExt", R"({"ext":1,"index":41,"state":1})"},
    {[] { equipAffixLock(41, 1, false); }, "LockEquipageExt", R"({"ext":1,"index":41,"state":0})"},
    {[] { equipRecast(41); }, "ResetEquipageExt", R"({"index":41})"},
    {[] { equipRecastByMoney(41); }, "ResetEquipageExtByMoney", R"({"index":41})"},
    {[] { resetEquipageExtSave(); }, "ResetEquipageExtSave", "null"},
    {[] { equipEvolve(41); }, "EvolveEquipage", R"({"index":41})"},
    {[] { composeEquipage(13040101); }, "ComposeEquipage", R"({"equipageID":13040101})"},
    {[] {
         // The indexes form one flat list, unlike the prop commands below, whose entries are
         // pairs.
         makeEquipageQuality({3, 4, 5});
     },
     "MakeEquipageQuality", R"({"index":[3,4,5]})"},
    {[] { updateEquipage(41, 2); }, "UpdateEquipage", R"({"index":41,"type":2})"},
    {[] { composeItem(7001, 3); }, "ComposeItem", R"({"id":7001,"num":3})"},
    {[] { composeGem(8101, 1); }, "ComposeGem", R"({"all":1,"id":8101})"},
    {[] { changeGem(8101, 2, 0); }, "ChangeGem", R"({"all":0,"id":8101,"type":2})"},
    {[] {
         // Each entry becomes an [id, count] pair under the key "prop"; using and selling put
         // theirs under "props", so the keys can't be shared.
         buyProp({{7000, 2}, {8000, 1}});
     },
     "BuyProp", R"({"prop":[[7000,2],[8000,1]]})"},
    {[] {
         // The third number of the entry stays on the client: {7000, 2, 99} is sent as [7000,2],
         // without the 99.
         useProp({{7000, 2, 99}});
     },
     "UseProp", R"({"props":[[7000,2]]})"},
    {[] {
         // Two entries check that the pairs stay separate and in order, where the row above has
         // just one.
         sellProp({{7000, 5}, {8000, 1}});
     },
     "SellProp", R"({"props":[[7000,5],[8000,1]]})"},
    {[] { useItem(7010); }, "UseItem", R"({"id":7010})"},
    {[] { exchangeCollection(3); }, "ExchangeCollection", R"({"id":3})"},
    {[] { buyEquipageListMax(); }, "BuyEquipageListMax", "null"},
    {[] { gemFactoryRef(); }, "GemFactoryRef", "null"},
    {[] { gemFactoryIdentify(); }, "GemFactoryIdentify", "null"},
    {[] { gemFactoryIdentifyAll(1); }, "GemFactoryIdentifyAll", R"({"sellWaste":1})"},
    {[] { gemFactorySell(); }, "GemFactorySell", "null"},
    {[] { gemFactoryGet(); }, "GemFactoryGet", "null"},
    {[] { gemFactoryBuyOri(10); }, "GemFactoryBuyOri", R"({"num":10})"},
    {[] { upgradeProficiency(4); }, "UpgradeProficiency", R"({"type":4})"},
    {[] { train(2); }, "Train", R"({"type":2})"},
    {[] { trainByGuide(0); }, "TrainByGuide", R"({"type":0})"},
    {[] { trainSave(); }, "TrainSave", "null"},
    {[] { upgradeTechnology(1); }, "UpgradeTechnology", R"({"type":1})"},
    {[] { upgradeTechnologyByGuide(0); }, "UpgradeTechnologyByGuide", R"({"type":0})"},
    {[] { getDailyTaskReward(14); }, "GetDailyTaskReward", R"({"type":14})"},
    {[] { getPvpChallengeList(); }, "GetPvpChallengeList", "null"},
    {[] { pvpChallengePlayer(250); }, "PvpChallengePlayer", R"({"gid":250})"},
    {[] { pvpGetFreedomList(); }, "PvpGetFreedomList", "null"},
    {[] { pvpFreedomChallengePlayer(251); }, "PvpFreedomChallengePlayer", R"({"gid":251})"},
    {[] { pvpResetCDTime(); }, "PvpResetCDTime", "null"},
    {[] { buyPvpTimes(5); }, "BuyPvpTimes", R"({"num":5})"},
    {[] { getPvpHistory(); }, "GetPvpHistory", "null"},
    {[] { getPvpHistoryRound(2); }, "GetPvpHistoryRound", R"({"index":2})"},
    {[] { getPvpRank(); }, "GetPvpRank", "null"},
    {[] { getCreditDayRank(); }, "GetCreditDayRank", "null"},
    {[] { upgradeTitle(); }, "UpgradeTitle", "null"},
    {[] { getTitleReward(); }, "GetTitleReward", "null"},
    {[] { pvpGetShop(); }, "PvpGetShop", "null"},
    {[] { pvpRefreshShop(); }, "PvpRefreshShop", "null"},
    {[] { pvpBuyItem(6); }, "PvpBuyItem", R"({"id":6})"},
    {[] { getLevelRank(); }, "GetLevelRank", "null"},
    {[] { getNewRank(); }, "GetNewRank", "null"},
    {[] { getInfo(88); }, "GetInfo", R"({"gid":88})"},
    {[] { getFriendList(); }, "GetFriendList", "null"},
    {[] { addFriendRequest(88); }, "AddFriendRequest", R"({"gid":88})"},
    {[] { addFriendRequestByFid(123456789); }, "AddFriendRequestByFid", R"({"fid":123456789})"},
    {[] { addFriendResponse(1, 31); }, "AddFriendResponse", R"({"index":31,"type":1})"},
    {[] { delFriend(88); }, "DelFriend", R"({"gid":88})"},
    {[] { buyFriendListMax(); }, "BuyFriendListMax", "null"},
    {[] { giveWish(88); }, "GiveWish", R"({"gid":88})"},
    {[] { giveAllWish(); }, "GiveAllWish", "null"},
    {[] { getWishPoint(31); }, "GetWishPoint", R"({"index":31})"},
    {[] { getAllWishPoint(); }, "GetAllWishPoint", "null"},
    {[] { getPrivateMessage(); }, "GetPrivateMessage", "null"},
    {[] { delMessage(31); }, "DelMessage", R"({"index":[31]})"},
    {[] { updatePrivateMessageFlag(31); }, "UpdatePrivateMessageFlag", R"({"id":31})"},
    {[] { getRewardMsg(31); }, "GetRewardMsg", R"({"index":31})"},
    {[] { getTextMessage(); }, "GetTextMessage", "null"},
    {[] { sendTextMsg(88, "hi; there & 1"); }, "SendTextMsg", R"({"gid":88,"msg":"hi; there & 1"})"},
    {[] { delTextMessage(88); }, "DelTextMessage", R"({"from":88})"},
    {[] { updateTextMessageFlag(88); }, "UpdateTextMessageFlag", R"({"from":88})"},
    {[] { facebookShare(); }, "FacebookFeed", "null"},
    {[] { facebookInvite("req-1"); }, "FacebookInvite", R"({"request":"req-1"})"},
    {[] { setParentFid("S3-000123456"); }, "SetParentFid", R"({"fid":"S3-000123456"})"},
    {[] { drawSubRebate(); }, "DrawSubRebate", "null"},
};

// Adds nothing to CommandTest and serves to give these tests their own suite name. The test
// framework builds a new fixture for each test, but not for each turn of a loop inside one, which
// is why the loops below call restartWorld() themselves.
class Requests : public CommandTest {};

// A new command is covered by adding a row to the table; this body needs no change. The checks are
// EXPECT and not ASSERT, so one wrong row doesn't hide the results of those after it.
TEST_F(Requests, EachSendsItsCommandWithItsParameters) {
    for (const RequestCase& expected : kRequests) {
        // Clears what the previous row left behind. Without it the second row would already count
        // two requests, and state changed by one call could alter the next.
        restartWorld();
        expected.call();
        // Exactly one, so a command that sends twice fails as well as one that sends nothing. The
        // command name is added to the message because the line number alone wouldn't tell which
        // row failed.
        EXPECT_EQ(requestCount(), 1) << expected.cmd;
        // Needs no added name, since a failure prints both the sent and the expected command.
        EXPECT_EQ(request()["cmd"].asString(), expected.cmd);
        // Comparing the text also catches a change of type: a helper sent as "45" would not match
        // 45.
        EXPECT_EQ(request()["params"].toString(), expected.params) << expected.cmd;
        // No answer has arrived at this point, so nothing may be announced yet. A notice here
        // would mean that the command was played locally as well as sent.
        EXPECT_THAT(posted, IsEmpty()) << expected.cmd;
    }
}

// This call has no row in the table because it makes no request, and the table demands exactly
// one.
TEST_F(Requests, GivingUpSendsNothingAndIsPostedAtOnce) {
    dungeonGiveUp();
    EXPECT_EQ(requestCount(), 0);
    // Checked straight after the call, with no answer delivered in between, so the notice has to
    // be posted before dungeonGiveUp() returns.
    EXPECT_THAT(posted, ElementsAre("DungeonGiveUp"));
}

// During the first lesson loadEquipage() doesn't wear the piece it is asked for. It is called with
// 4, yet piece 5 goes on, so the choice comes from the lesson and not from the argument.
TEST_F(Requests, TheFirstLessonPutsOnItsPieceWithoutTheServer) {
    EquipProxy& bag = EquipProxy::shared();
    // The piece named in the call has a different template from the other two, so wearing it by
    // mistake can be told from wearing the lesson's piece.
    bag.addEquip({.id = 4, .templateId = 12030111});
    bag.addEquip({.id = 5, .templateId = 11020101});
    // A second piece with the same template as 5, to show that a duplicate is not put on along
    // with it.
    bag.addEquip({.id = 6, .templateId = 11020101});
    // The part of the lesson is enough to switch this command to local play; the test leaves the
    // step as it is.
    UserProxy::shared().lessonPart = LessonId::kFirstTower;
    loadEquipage(4);
    EXPECT_EQ(requestCount(), 0);
    EXPECT_TRUE(bag.getEquip(5)->equipped);
    // The requested piece must stay off, even though it is in the bag and would be a valid index.
    EXPECT_FALSE(bag.getEquip(4)->equipped);
    EXPECT_FALSE(bag.getEquip(6)->equipped);
    // The notice carries the same name as the server command, so a listener for LoadEquipage also
    // hears the local version.
    EXPECT_THAT(posted, ElementsAre("LoadEquipage"));

    bag.equips.clear(); // without the piece nothing is worn, and the lesson still goes on
    loadEquipage(4);
    EXPECT_EQ(requestCount(), 0);
    // The world isn't restarted within this test, so the notice of the first call is still in the
    // list and the second is added after it.
    EXPECT_THAT(posted, ElementsAre("LoadEquipage", "LoadEquipage"));

    // Being in some lesson is not what keeps the call local: in this one the same call goes to the
    // server. The bag is still empty here, so the request is sent without the piece being found in
    // it first.
    UserProxy::shared().lessonPart = LessonId::kEnhance;
    loadEquipage(4);
    EXPECT_EQ(request()["cmd"].asString(), "LoadEquipage");
}

// Two ways in which a call can send nothing without playing anything locally: time left before the
// next share, and a list request that is still waiting for its answer.
TEST_F(Requests, AShareWaitsForItsTimeAndAGuardedListForItsAnswer) {
    // A fraction on purpose: 0.5 cut to a whole number would be 0, and the share would go out as
    // it does in the table.
    UserProxy::shared().fbFeedRetainTime = 0.5f;
    facebookShare();
    EXPECT_EQ(requestCount(), 0);

    // The return value tells the caller whether a request went out: true for the first call, false
    // while the guard is still held.
    EXPECT_TRUE(pvpGetShop());
    EXPECT_FALSE(pvpGetShop());
    // Succeeds although the shop list is still waiting, because each of the two lists has its own
    // guard.
    EXPECT_TRUE(getCreditDayRank());
    EXPECT_FALSE(getCreditDayRank());
    // Four calls but two requests: the refused ones are dropped and not queued for later.
    EXPECT_EQ(requestCount(), 2);
    // Releases one guard by hand, so the test needs no server answer to go on.
    NetController::shared().releaseGuard(ListGuard::CreditDayRank); // as any answer does
    EXPECT_TRUE(getCreditDayRank());
    // The shop's guard was not released, so it still refuses; freeing one list must not free the
    // other.
    EXPECT_FALSE(pvpGetShop());
}

// Covers a short tower run from start to finish, including the boss fight, which is played locally
// although it uses the same function as outside the lesson.
TEST_F(Requests, TheTutorialPlaysFiveOfThemWithoutTheServer) {
    // The arguments matter little here, since no request carries them; each row pairs a call with
    // the name it has to post.
    const std::vector<std::pair<std::function<void()>, std::string>> played = {
        {[] { dungeonStart(101, 0); }, "DungeonStart"},
        {[] { dungeonOpenBox(1, 1, 0); }, "DungeonOpenBox"},
        {[] { dungeonFightMonsterByGuide(1, 1, 0, 0, 0); }, "DungeonFightMonsterByGuide"},
        {[] { dungeonFightBossByPos(1, 1, {}, {}, {}); }, "DungeonFightBossByPos"},
        {[] { dungeonFinish(); }, "DungeonFinish"},
    };
    for (const auto& [call, cmd] : played) {
        // Comes before the lesson is set, so the restart can't undo the two values below, and
        // empties the posted list so that each row sees its own notice alone.
        restartWorld();
        UserProxy::shared().lessonPart = LessonId::kFirstTower;
        // Both part and step are set for these commands, unlike the equipment test, which sets the
        // part alone.
        UserProxy::shared().lessonStep = 1;
        call();
        EXPECT_EQ(requestCount(), 0) << cmd;
        // One notice and no more: a second one would make listeners react twice to the same step.
        EXPECT_THAT(posted, ElementsAre(cmd));
    }
    // The rest still go to the server.
    dungeonBuyLifeByGuide();
    // The call above runs in the world left by the loop's last turn, so the lesson is still on.
    // That makes this a check of the command itself: being inside the lesson doesn't keep it from
    // the server.
    EXPECT_EQ(request()["cmd"].asString(), "DungeonBuyLifeByGuide");
}

} // namespace
} // namespace velmora
