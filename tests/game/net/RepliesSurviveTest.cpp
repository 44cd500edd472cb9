// Every parser of these commands survives a reply in which any one member is missing or of another type: it writes
// what it can, and still posts its command's name.
#include <variant>

#include "game/data/Lookup.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/net/WireReaders.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

// One piece in the wire form, with every member that is read.
constexpr std::string_view kPiece = R"({"0":1,"1":11020101,"2":1,"3":1,"4":9,"5":2,"6":[8100,0],"9":1,"10":1,
                                        "12":[[1,5,1,1,1]]})";

// A reply that holds every member that one of these parsers reads, in the side form of a fight.
std::string fullReply() {
    // One reply serves many commands, so a parser also meets members that it does not read. The
    // same kind of data appears in the several shapes the parsers expect, such as lists of pairs
    // and objects keyed by id. A parser that starts to read a new member needs it added here, or
    // the tests will not try the broken forms of it. Each @ marks a place for a piece of
    // equipment.
    std::string text = R"({
  "award":{"atk":1,"def":1,"coinInfo":3,"moneyInfo":2,"equipageInfoList":[@],"propInfoList":[[7000,1]],"exp":1,
           "coin":1,"money":1,"propList":[[7000,1]],
           "drop":{"exp":1,"coin":1,"equipageInfoList":[@],"propInfoList":[[7000,1]],"itemInfoList":[[7000,1]],
                   "campaign":{"propInfoList":[[7001,1]]}}},
  "energyCur":1,"energyTime":60,"dungeonCur":[101,1],
  "player":{"dungeon":{"anim":1,"chance":1},
            "info":{"coin":"100","money":1,"exp":1,"level":2,"energyCur":1,"energyTime":1,"technologyPoint":1,
                    "wishPoint":1,"dungeonMax":102,"equipageList":[@],"propList":{"7000":1},"clearoutTimes":1,
                    "clearoutRefreshTime":1,"remainderRefreshFreeAnimTime":1,"remainderRefreshFreeAnimTimes":1,
                    "anim":1,"powerCur":1,"powerTime":1,"goblinList":[0,[[101,1]]],"pvpCoin":1,"lotteryFree":1,
                    "remainderNextWBFightTime":1,"wbHurt":1,"wbHurtCount":1,
                    "wbOpenTime":{"openTime":[1800000000],"timeLen":1800}},
            "battle":{"atk":1,"def":1,"life":1,"atkPercent":1,"defPercent":1,"block":1,"critical":1,
                      "coinPercent":1,"energyRecoverPercent":1},
            "special":{"id":2001,"map":1,"specialTimes":{"2001":1}},
            "plugin":{"bagMax":60,"normalEquipageList":[@],"luckEquipageList":[@],"normalPropList":[[7000,1]],
                      "luckPropList":[[7000,1]],"dropFlag":60,"eventList1":[[1,1,1,[7000,1],1,1],[1,2,1,@]]}},
  "info":{"coin":1,"money":1},
  "win":1,"lifeCur":1,"round":[[[0,1,1,1,0,0,0,5,0,0,0,0]]],
  "heros":[{"pos":1,"type":1,"lifeCur":1,"life":1}],"enemys":[{"pos":1,"type":2,"lifeCur":1,"life":1}],
  "bossBattleInfo":{"life":1},
  "dungeon":{"exp":1,"coin":1,"money":1,"equipageInfoList":[@],"propList":[[7000,1]],"propInfoList":[[7000,1]],
             "itemInfoList":[[7000,1]]},
  "atk":1,"def":1,"buyLifeTimes":1,"money":1,
  "friendHelperInfoList":[[1,"Ada",1,1,1,1,1,1,1]],"strangerHelperInfoList":[[2,"Bo",1,1,1,1,1,1,1]],
  "dungeonReward":[110],"eliteMax":1,"elite":{"stage":[1]},"eliteRefreshTime":1,"eliteResetTime":[1,1],
  "reward":{"exp":1,"coin":1,"money":1,"itemList":[[7000,1]],"equipage":[@],"item":[[7000,1]],
            "equipageList":[@],"propList":[[7000,1]],"freeDraw":1,"pvpCoin":1},
  "specialID":2001,"specialTimes":1,
  "awardList":[{"exp":1,"coin":1,"tech":1,"money":1,"equipageList":[@],"itemList":{"7000":1}}],
  "clearoutTimes":1,"buyClearoutTimes":1,"buyEnergyTime":[1,1],"powerCur":1,"powerTime":1,
  "goblinRefreshTime":1,"goblinList":[0,[[101,1]]],"goblinFightList":[[1,1,1,101,1,1,1,0,0,1]],
  "goblin":{"i":1,"gid":1,"stage":101,"type":1,"level":1,"time":1,"life":1,"lifeCur":1,"history":{"hurt":[1]}},
  "hurtList":[[1,1,"Ada",1,1,1,1]],
  "worldBoss":{"type":1,"lifePercent":1.5},"worldBossRank":[{"gid":1,"name":"Ada","hurt":1}],
  "worldBossRankOld":[{"gid":1,"name":"Ada","hurt":1,"award":1}],"fightResult":0})";
    // Ends because kPiece has no @ of its own; a piece containing one would make the loop run
    // forever.
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, kPiece);
    return text;
}

// The same in the monster form.
std::string monsterReply() {
    // Here "round" is an object that wraps the rounds together with both sides' battle info, while
    // fullReply has "round" as a plain list, with bossBattleInfo at the top level. There are no
    // "heros" and "enemys" either. One text cannot hold both forms, because they use the same key.
    return R"({"win":1,"lifeCur":1,"award":{"exp":1,"coin":1,"drop":{"equipageInfoList":[)" + std::string(kPiece) +
           R"(],"propInfoList":[[7000,1]]}},"round":{"round":[[[0,1,1,1,0,0,0,5]]],"playerBattleInfo":{"life":1},
           "bossBattleInfo":{"life":1}},"dungeon":{"exp":1,"equipageInfoList":[)" +
           std::string(kPiece) + R"(],"propList":[[7000,1]]}})";
}

// What the store, lottery, shop, reward and task replies read.
std::string shopReply() {
    // The shops show why keys differ between replies: "limitShop" is an object of offers, while
    // "shop" and "wbShop" are lists whose second element is such an object. A cost is a list with
    // one place per kind of money, and costType says which kind counts.
    std::string text = R"({
  "dollar":"0.99","receipt":"r_","identifier":"gems","guid":"g","money":1,"pay":1,"lotteryFree":1,"pvpMaxTimes":1,
  "identifyTimes":1,"clearoutTimes":1,"remainderVipReturnTime":1,"vipReturnTimes":1,"vipReturnMoney":1,
  "privateMsgCount":1,"textMsgCount":1,"coin":"1","buyCoinTimes":1,
  "lotteryRefreshTime":1,"lotteryFreeTime":1,"lotteryFreeTimes":1,"lotteryTimes":1,"index":1,"equipage":5,
  "lotteryInfo":{"drawList":[0],"lotteryList":[[12,[8000,1]],[2,@],[6,1]]},
  "limitShop":{"a":{"id":1,"count":1,"end":1,"originalCost":2,"cost":1,"vip":1,"item":[[7000,1]]}},
  "reward":{"propList":[[7000,1]],"equipageList":[@],"money":1,"coin":1,"pvpCoin":1,"lotteryFree":1,"exp":1,
            "technologyPoint":1,"itemList":[[7000,1]]},
  "info":{"wishPoint":1},"chip":1,"fristRecharge":1,"sts":1,"time":1,"id":1,"prop":[[7000,1]],"equip":[@],
  "player":{"info":{"remainderRefreshShopTime":1,"coin":1,"money":1,"remainderRefreshWBShopTime":1,"wbCoin":1,
                    "shop":[0,{"a":{"id":1,"count":1,"costType":1,"cost":[1,2],"item":[[7000,1]]}}],
                    "wbShop":[0,{"a":{"id":1,"count":1,"costType":3,"cost":[1,2,3,4],"item":[[7000,1]]}}],
                    "pvpCoin":1,"lotteryFree":1,"loginDays":1,"loginRewardSts":1,"levelReward":[1],
                    "curTaskList":[0,[[45,1,0,[1,2,3,4],1,2]]],"curTaskInfo":[2,1,0,[1],1,1],
                    "curRefreshTaskTimes":[0,1],"curFinishTaskTimes":[0,1],"remainderRefreshTaskListTime":1,
                    "level":2,"exp":1,"technologyPoint":1,"wishPoint":1,"propList":{"7000":1},"energyCur":1,
                    "energyTime":1},
            "battle":{"atk":1,"def":1,"life":1}}})";
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, kPiece);
    return text;
}

// What the equipment, item, gem-factory and growth replies read; `propList` is a whole bag or a list of changes.
std::string equipReply(std::string_view propList) {
    // The % stands for the one member that comes in two shapes: {"7000":1} as a whole bag, or
    // [[7000,1],[8000,0]] as a list of changes. The caller passes the shape that its commands
    // read.
    std::string text = R"({
  "loadIndex":1,"unloadIndex":1,"energyCur":1,"energyTime":1,"atk":1,"def":1,"life":1,"atkPercent":1,
  "coin":"1","money":1,"sellIndexArray":[1],"prop":[8300,1],"propList":%,"equipage":@,"result":1,
  "resetEquipExt":@,"delEquipage":1,"addEquipage":@,"exp":1,"level":2,"equipageListMax":70,
  "gemFactory":[8101,1,0],"gemFactoryCache":[8101],"identifyTime":1,"identifyTimes":1,"sellWasteCoin":1,
  "battle":{"atk":1,"def":1,"life":1},"proficiencyInfo":[1,1],"trainTmpInfo":[1,1,1],"trainInfo":[1,1,1],
  "technologyPoint":1,"technologyInfo":[1,1,1],
  "reward":{"money":1,"coin":1,"exp":1,"freeDraw":1,"pvpCoin":1,"lotteryFree":1,"equipageList":[@],
            "propList":[[7000,1]]},
  "player":{"info":{"propList":{"7000":1},"coin":1,"money":1,"pvpCoin":1,"lotteryFree":1,"exp":1,"level":2},
            "battle":{"atk":1,"def":1,"life":1}}})";
    // The text must hold a % for this to work, since replace with a position of npos throws. It
    // runs before the pieces are filled in, so an @ inside propList would be expanded too.
    text.replace(text.find('%'), 1, propList);
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, kPiece);
    return text;
}

// What the arena, ranking, friend and message replies read.
std::string socialReply() {
    // Fights come in two forms here: "battle" is an object with its sides and rounds, and the
    // top-level "round" is a list of both sides followed by an object with the rounds. A message's
    // "msg" carries rewards of its own and is broken from the inside like the rest.
    std::string text = R"({
  "rank":[{"i":1,"gid":1,"name":"Ada","level":1,"sex":1,"avata":1,"status":1,"atk":1,"def":1,"life":1,"credit":1,
           "creditDay":1,"vip":1}],
  "pvpRewardTime":1,"pvpCDTime":1,"pvpTimes":[0,1,2],"pvpMaxTimes":1,"money":1,"have":1,
  "challengeList":[{"i":1,"gid":1,"name":"Ada","avata":1,"level":1,"sex":1,"atk":1,"def":1,"life":1,"vip":1}],
  "battle":{"win":1,"round":[[[0,1,1,1,0,0,0,5]]],"reward":{"coin":1},"heros":[{"pos":1}],"enemys":[{"pos":2}]},
  "credit":1,"pvpHistory":[[1,1,"Ada",1,1,1,1,1,1,1,1,1]],
  "round":[[{"pos":1}],[{"pos":2}],{"round":[[[0,1,1,1,0,0,0,5]]]}],
  "history":[{"gid":1,"name":"Ada","sex":1,"avata":1,"credit":1,"creditDay":1,"time":1}],"creditRewardTime":1,
  "friendListMax":1,"friendListCount":1,"friendInfoList":[[1,"Ada",1,1,1,1,1]],"unWishCount":1,
  "privateMsg":[{"gid":0,"type":1,"i":1,"msg":{"coin":1,"equipageList":[@],"propList":[[7000,1]]}}],
  "privateMsgList":[{"gid":0,"type":1,"i":1,"to":70,"time":1,"flag":0,"name":"Ada",
                     "msg":{"msg":"hi","coin":1,"equipageList":[@],"propList":[[7000,1]]}}],
  "giveWishPoint":{"list":[1]},"wishPoint":1,"curGiveWishPoint":1,"point":1,"fbFeedRetainTime":1,"drawMoney":1,
  "reward":{"money":1,"coin":1,"freeDraw":1,"energyFull":1,"pvpCoin":1,"wbCoin":1,"equipageList":[@],
            "propList":[[7000,1]]},
  "player":{"coin":1,"pvpTimes":1,"pvpCDTime":1,"rank":1,"credit":1,"creditDay":1,
            "base":{"gid":1,"name":"Ada","sex":1,"avata":1},
            "info":{"title":1,"coin":1,"money":1,"titleRewardTime":1,"remainderRefreshPvpShopTime":1,"pvpCoin":1,
                    "pvpShop":[0,{"a":{"id":1,"count":1,"costType":2,"cost":[0,0,1],"item":[[7000,1]]}}],
                    "level":1,"pay":1,"equipageList":[@],"energyCur":1,"wbCoin":1,"lotteryFree":1,
                    "privateMsgList":[{"gid":0,"type":1,"msg":{}}],"energyTime":1,"fbFeedRetainTime":1,
                    "parentFid":"S1-1","subCount":1,"subVipCount":1,"subRebate":1,"subRebateRemainder":1},
            "battle":{"atk":1,"def":1,"life":1}}})";
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, kPiece);
    return text;
}

using Step = std::variant<std::string, int>;
using Path = std::vector<Step>;

// Every member and element, but not those inside a piece of equipment, which one reader reads (see below).
void collectPaths(const Json& node, Path& path, std::vector<Path>& paths, bool intoPieces) {
    // One path is shared by the whole recursion: a step is pushed, a copy of the path is stored,
    // the child is searched, and the step is popped again. Without the pop, the siblings that
    // follow would get paths that lead nowhere. A parent is stored before its children, and the
    // root has no path of its own, so changes() adds the replies that replace it entirely.
    const auto visit = [&](Step step, const Json& child) {
        path.push_back(std::move(step));
        paths.push_back(path);
        // A member "12" is what marks a child as a piece. The path to the piece is already stored
        // at this point, so a piece can still be removed or replaced as a whole; what is left out
        // is its inside, which would otherwise multiply the replies by the number of pieces.
        if (intoPieces || !child.has("12")) collectPaths(child, path, paths, intoPieces);
        path.pop_back();
    };
    // Both loops run for each node, and the one that does not fit its type finds nothing. A text
    // key becomes a string step and a position an int step, which is how changed() later tells
    // objects from lists.
    for (const auto& [key, child] : node.members()) visit(key, child);
    for (int i = 0; i < std::ssize(node.elements()); ++i) visit(i, node.elements()[i]);
}

// The node with the value at the path replaced, or removed when there is none.
Json changed(const Json& node, std::span<const Step> path, const std::optional<Json>& with) {
    // Works on copies from the root down to the changed place, so the node passed in stays whole
    // and can serve for the next change. For the path "reward", "money" the reply is copied, its
    // "reward" is replaced by a changed copy, and in that copy "money" is set or removed. The path
    // must have at least one step, as the first is read unchecked.
    if (const std::string* key = std::get_if<std::string>(&path[0])) {
        Json copy = node;
        if (path.size() > 1)
            copy.set(*key, changed(node[*key], path.subspan(1), with));
        else if (with)
            copy.set(*key, *with);
        else
            copy.remove(*key);
        return copy;
    }
    // The step was not a text, so it is a position. It must exist in this list, which holds for
    // paths collected from the same reply.
    const int index = std::get<int>(path[0]);
    // Removing an element makes the list shorter and moves the later ones forward: [101,1] without
    // its first element is [1]. A parser that reads by position then meets both a wrong value and
    // a missing last one.
    Json::Array elements = node.elements();
    if (path.size() > 1)
        elements[index] = changed(node[index], path.subspan(1), with);
    else if (with)
        elements[index] = *with;
    else
        elements.erase(elements.begin() + index);
    return Json::array(std::move(elements));
}

// Sends broken replies to the real parsers. What the parsers store is not checked, as that would
// need an expected result for every change; the sign of survival is that the command's name is
// still posted.
class RepliesSurvive : public CommandTest {
protected:
    // Every purchase of premium currency posts "BuyMoney".
    static std::string_view postedName(std::string_view cmd) {
        // Goes by the start of the name, so "BuyMoneyByIOS" and "MakeupMoney" both give
        // "BuyMoney", while "BuyCoin" and "BuyItem" stay as they are. The result may point into
        // the argument, which has to live as long as the result is used.
        return cmd.starts_with("BuyMoney") || cmd.starts_with("MakeupMoney") ? "BuyMoney" : cmd;
    }

    // The reply, and each of its changes: a member missing, a text, a number that is negative or too large, a list
    // or an object in its place. Of pieces of equipment, only the first is changed inside.
    static std::vector<Json> changes(const Json& full, bool intoPieces) {
        // The paths are collected once from the full reply, and each change starts from that full
        // reply again. So a reply has one fault at most, and a failure points to one member.
        std::vector<Path> paths;
        Path path;
        collectPaths(full, path, paths, intoPieces);
        // No value means that the member is removed. 2.5e12 does not fit into 32 bits, where the
        // largest signed value is about 2.1e9, so it tests the conversion to int as well.
        const std::vector<std::optional<Json>> others = {std::nullopt, Json("x"),     Json(-1),
                                                         Json(2.5e12), Json::array(), Json::object()};
        // The full reply goes first and shows that the text itself is accepted; then the whole
        // reply is null, a list or a text. The total is 4 plus 6 for each path: {"a":[1,2]} has
        // the paths a, a[0] and a[1] and gives 4 + 18 = 22 replies.
        std::vector<Json> replies = {full, Json(), Json::array(), Json("data")};
        for (const Path& at : paths)
            for (const std::optional<Json>& other : others) replies.push_back(changed(full, at, other));
        return replies;
    }

    void survives(const std::string& text, const std::vector<std::string_view>& commands) {
        // A mistake in the JSON texts above shows up here, since value() throws when there is no
        // parsed result. The replies are built once and used for all commands of the call.
        const std::vector<Json> replies = changes(Json::parse(text).value(), false);

        for (std::string_view cmd : commands) {
            for (const Json& data : replies) {
                // Without this, the post of an earlier reply would count for the present one.
                // Nothing else is reset, so the player's data carries over from reply to reply,
                // and a parser also has to cope with what earlier broken replies stored.
                posted.clear();
                replyWith(cmd, data);
                // The first failure leaves survives() and names the command and the exact reply,
                // which can be copied into a test of its own. Commands later in the list are then
                // not tried, though a second survives() call in the same test still runs.
                ASSERT_TRUE(contains(posted, postedName(cmd))) << cmd << " after " << data.toString();
            }
        }
    }
};

TEST_F(RepliesSurvive, TowerEliteAndSpecialReplies) {
    // DungeonFightMonsterByGuide is listed here with the side form and again in the last test with
    // the monster form, because its parser has to take both.
    survives(fullReply(),
             {"DungeonStart", "DungeonOpenBox", "DungeonFinish", "DungeonFinishByMoney", "DungeonGiveUp",
              "DungeonFightBossByPos", "DungeonFightMonsterByGuide", "DungeonBuyLifeByPos", "DungeonBuyLifeByGuide",
              "DungeonUseChance", "DungeonGetHelperList", "GetDungeonReward", "EliteFightBoss", "ResetEliteTimes",
              "SpecialStart", "SpecialFightBossByPos", "SpecialBuyLife", "SpecialGiveUp", "SpecialFinish"});
}

TEST_F(RepliesSurvive, MopUpPurchaseAndFarmingReplies) {
    survives(fullReply(), {"DungeonCleanOutByTimes", "BuyDungeonCleanOutTimes", "BuyEnergy", "BuyPower", "BuyLife",
                           "BuySpeedUp", "PluginBuyDrop", "PluginExtend", "PluginPickup"});
}

TEST_F(RepliesSurvive, RaidAndWorldBossReplies) {
    survives(fullReply(), {"GetGoblinList", "GetGoblinFightList", "GoblinFightBoss", "GoblinFightBossByIndex",
                           "GetGoblinHurtList", "GetGobelinHelperList", "InviteGoblinHelper", "GetGoblinReward",
                           "WBGetBoss", "WBFightBoss", "WBFightBossAdv", "WBResetCDTime"});
}

TEST_F(RepliesSurvive, StoreLotteryAndShopReplies) {
    // The eleven names that start with BuyMoney or MakeupMoney are expected to post "BuyMoney";
    // the others post their own.
    survives(shopReply(), {"BuyMoney",
                           "BuyMoneyNoCheck",
                           "BuyMoneyByIOS",
                           "BuyMoneyBySamsung",
                           "BuyMoneyByPaypal",
                           "BuyMoneyByAmazon2",
                           "MakeupMoney",
                           "MakeupMoneyByIOS",
                           "MakeupMoneyBySamsung",
                           "MakeupMoneyByPaypal",
                           "MakeupMoneyByAmazon2",
                           "BuyCoin",
                           "GetLotteryList",
                           "RefreshLotteryList",
                           "DrawLottery",
                           "BuylotteryFree",
                           "GetShop",
                           "RefreshShop",
                           "BuyItem",
                           "GetLimitShop",
                           "BuyLimitItem",
                           "BuyLimitItem2",
                           "WBGetShop",
                           "WBRefreshShop",
                           "WBBuyItem"});
}

TEST_F(RepliesSurvive, RewardAndTaskReplies) {
    survives(shopReply(),
             {"OpenBox", "ExchangeCode", "GetLoginReward2", "GetLevelReward", "GetFirstRechargeReward", "GetBetaReward",
              "GetTaskList", "GetTask", "GiveUpTask", "FinishTask", "RefreshTaskList", "GetDailyTaskReward"});
}

TEST_F(RepliesSurvive, EquipmentReplies) {
    // propList is a whole bag in this group, an object from item id to count.
    survives(equipReply(R"({"7000":1})"), {"LoadEquipage",
                                           "UnloadEquipage",
                                           "SellEquipage",
                                           "ProtectEquipage",
                                           "ResolveEquipage",
                                           "MakeEquipageHole",
                                           "MountGem",
                                           "UnmountGem",
                                           "IntensifyEquipage",
                                           "IntensifyEquipageByMoney",
                                           "IntensifyEquipageByMoneyByGuide",
                                           "IntensifyEquipageExt",
                                           "Refine10",
                                           "RefineAll",
                                           "LockEquipageExt",
                                           "ResetEquipageExt",
                                           "ResetEquipageExtByMoney",
                                           "ResetEquipageExtSave",
                                           "EvolveEquipage",
                                           "ComposeEquipage",
                                           "MakeEquipageQuality",
                                           "BuyEquipageListMax"});
}

TEST_F(RepliesSurvive, ItemGemFactoryAndGrowthReplies) {
    survives(equipReply(R"({"7000":1})"),
             {"ComposeItem", "ComposeGem", "ChangeGem", "UseProp", "SellProp", "UseItem", "ExchangeCollection",
              "GemFactoryRef", "GemFactoryIdentify", "GemFactoryIdentifyAll", "GemFactorySell", "GemFactoryGet",
              "GemFactoryBuyOri", "UpgradeProficiency", "Train", "TrainByGuide", "TrainSave", "UpgradeTechnology",
              "UpgradeTechnologyByGuide"});
    // These two read propList as a list of changes. The count of 0 for 8000 covers an item that
    // has been used up, next to one that is still there.
    survives(equipReply("[[7000,1],[8000,0]]"), {"BuyProp", "UpdateEquipage"});
}

TEST_F(RepliesSurvive, ArenaAndRankingReplies) {
    // The opponent and the replay come from the player's choice, not from these replies, so they
    // are set by hand before the first command. They hold for all replies of the test, as
    // survives() clears just the posted names.
    ChallengeProxy::shared().opponent = ChallengeEnemyInfo{.gid = 1};
    ChallengeProxy::shared().replay = ChallengeHistory{.isDefender = true};
    survives(socialReply(), {"GetPvpChallengeList", "PvpGetFreedomList", "PvpChallengePlayer",
                             "PvpFreedomChallengePlayer", "GetPvpHistory", "GetPvpHistoryRound", "GetPvpRank",
                             "GetCreditDayRank", "UpgradeTitle", "GetTitleReward", "PvpResetCDTime", "BuyPvpTimes",
                             "PvpGetShop", "PvpRefreshShop", "PvpBuyItem", "GetLevelRank", "GetNewRank"});
}

TEST_F(RepliesSurvive, FriendAndMessageReplies) {
    survives(socialReply(),
             {"GetInfo",         "GetFriendList",     "AddFriendRequest", "AddFriendRequestByFid", "AddFriendResponse",
              "DelFriend",       "BuyFriendListMax",  "GiveWish",         "GiveAllWish",           "GetWishPoint",
              "GetAllWishPoint", "GetPrivateMessage", "DelMessage",       "GetRewardMsg",          "GetTextMessage",
              "SendTextMsg",     "FacebookFeed",      "FacebookInvite",   "SetParentFid",          "DrawSubRebate"});
}

TEST_F(RepliesSurvive, APieceOfEquipment) {
    // Here the inside of the piece is changed too, which the other tests leave out. kPiece has 10
    // members, 2 elements under "6", and under "12" one list with 5 values: 18 paths, so 4 + 18 *
    // 6 = 112 pieces.
    for (const Json& piece : changes(Json::parse(kPiece).value(), true)) {
        const EquipInfo read = net::_parseEquipageInfo(piece);
        // The reader is called directly and posts nothing, so the test looks at a rule of its
        // result instead: a piece has at least one hole, even when it was read from null, a text
        // or an empty list.
        EXPECT_GE(read.holeCount, 1) << piece.toString();
    }
}

TEST_F(RepliesSurvive, MonsterFightsInTheMonsterForm) {
    // In this form a broken "round" takes the rounds and both sides' battle info with it, a case
    // that the side form cannot produce.
    survives(monsterReply(), {"DungeonFightMonsterByPos", "SpecialFightMonsterByPos", "DungeonFightMonsterByGuide"});
}

} // namespace
} // namespace velmora
