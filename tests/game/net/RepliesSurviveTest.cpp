// Every parser of these commands survives a reply in which any one member is missing or of another type: it writes
// what it can, and still posts its command's name.
#include <variant>

#include "game/data/Lookup.h"
#include "game/net/WireReaders.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

// One piece in the wire form, with every member that is read.
constexpr std::string_view kPiece = R"({"0":1,"1":11020101,"2":1,"3":1,"4":9,"5":2,"6":[8100,0],"9":1,"10":1,
                                        "12":[[1,5,1,1,1]]})";

// A reply that holds every member that one of these parsers reads, in the side form of a fight.
std::string fullReply() {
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
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, kPiece);
    return text;
}

// The same in the monster form.
std::string monsterReply() {
    return R"({"win":1,"lifeCur":1,"award":{"exp":1,"coin":1,"drop":{"equipageInfoList":[)" + std::string(kPiece) +
           R"(],"propInfoList":[[7000,1]]}},"round":{"round":[[[0,1,1,1,0,0,0,5]]],"playerBattleInfo":{"life":1},
           "bossBattleInfo":{"life":1}},"dungeon":{"exp":1,"equipageInfoList":[)" +
           std::string(kPiece) + R"(],"propList":[[7000,1]]}})";
}

using Step = std::variant<std::string, int>;
using Path = std::vector<Step>;

// Every member and element, but not those inside a piece of equipment, which one reader reads (see below).
void collectPaths(const Json& node, Path& path, std::vector<Path>& paths, bool intoPieces) {
    const auto visit = [&](Step step, const Json& child) {
        path.push_back(std::move(step));
        paths.push_back(path);
        if (intoPieces || !child.has("12")) collectPaths(child, path, paths, intoPieces);
        path.pop_back();
    };
    for (const auto& [key, child] : node.members()) visit(key, child);
    for (int i = 0; i < std::ssize(node.elements()); ++i) visit(i, node.elements()[i]);
}

// The node with the value at the path replaced, or removed when there is none.
Json changed(const Json& node, std::span<const Step> path, const std::optional<Json>& with) {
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
    const int index = std::get<int>(path[0]);
    Json::Array elements = node.elements();
    if (path.size() > 1)
        elements[index] = changed(node[index], path.subspan(1), with);
    else if (with)
        elements[index] = *with;
    else
        elements.erase(elements.begin() + index);
    return Json::array(std::move(elements));
}

class RepliesSurvive : public CommandTest {
protected:
    // The reply, and each of its changes: a member missing, a text, a number that is negative or too large, a list
    // or an object in its place. Of pieces of equipment, only the first is changed inside.
    static std::vector<Json> changes(const Json& full, bool intoPieces) {
        std::vector<Path> paths;
        Path path;
        collectPaths(full, path, paths, intoPieces);
        const std::vector<std::optional<Json>> others = {std::nullopt, Json("x"),     Json(-1),
                                                         Json(2.5e12), Json::array(), Json::object()};
        std::vector<Json> replies = {full, Json(), Json::array(), Json("data")};
        for (const Path& at : paths)
            for (const std::optional<Json>& other : others) replies.push_back(changed(full, at, other));
        return replies;
    }

    void survives(const std::string& text, const std::vector<std::string_view>& commands) {
        const std::vector<Json> replies = changes(Json::parse(text).value(), false);

        for (std::string_view cmd : commands) {
            for (const Json& data : replies) {
                posted.clear();
                replyWith(cmd, data);
                ASSERT_TRUE(contains(posted, cmd)) << cmd << " after " << data.toString();
            }
        }
    }
};

TEST_F(RepliesSurvive, TowerEliteAndSpecialReplies) {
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

TEST_F(RepliesSurvive, APieceOfEquipment) {
    for (const Json& piece : changes(Json::parse(kPiece).value(), true)) {
        const EquipInfo read = net::_parseEquipageInfo(piece);
        EXPECT_GE(read.holeCount, 1) << piece.toString();
    }
}

TEST_F(RepliesSurvive, MonsterFightsInTheMonsterForm) {
    survives(monsterReply(), {"DungeonFightMonsterByPos", "SpecialFightMonsterByPos", "DungeonFightMonsterByGuide"});
}

} // namespace
} // namespace velmora
