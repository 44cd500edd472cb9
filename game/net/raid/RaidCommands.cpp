/*
 * Requests goblin raids with their fights, rankings, helpers and rewards, and stores the replies
 * in DungeonsProxy. Two collections there are kept apart: raidBosses, the goblins on the map keyed
 * by stage, and raidFighters, the list of raids with their life. Both are cleared and refilled
 * whenever their list is read. A fight reply first builds the battle record through
 * readGoblinFight, then updates the goblin through readGoblin, and last opens the replay. The
 * goblins on the map are also refreshed from the general player data, through a reader registered
 * beside the reply table.
 */
#include "game/net/raid/RaidCommands.h"

#include <algorithm>

#include "engine/base/World.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/fight/FightRecord.h"

namespace velmora {
namespace {

using net::Json;

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}

// [index, owner, type, stage, level, time left, life, life now, _, hurt count]
RaidFighter readFighter(const Json& row) {
    // Read once because it fills two fields: 3 gives a hurtCount of 3 with hasHurt set, and 0
    // leaves the flag false.
    const int hurtCount = readJsonInt(row[9]);
    // The columns do not follow the order of the fields: full life is column 6 and current life
    // column 7. The initializers must stay in the order in which RaidFighter declares its members,
    // or this will not compile.
    return {.index = readJsonInt(row[0]),
            .gid = readJsonInt(row[1]),
            .type = raidTypeOf(readJsonInt(row[2])),
            .stageId = readJsonInt(row[3]),
            .time = row[5].asFloat(),
            .lifeCur = readJsonInt(row[7]),
            .life = readJsonInt(row[6]),
            .level = readJsonInt(row[4]),
            .hurtCount = hurtCount,
            .hasHurt = hurtCount != 0};
}

// Writes the "goblin" object of a fight reply into a fighter; the hurt flag is the caller's.
void readGoblin(const Json& goblin, RaidFighter& fighter) {
    // Leaves stageId alone as well as the hurt flag. Only the fight on the map takes the stage
    // from its reply, in its own parser.
    fighter.index = readJsonInt(goblin["i"]);
    fighter.gid = readJsonInt(goblin["gid"]);
    fighter.type = raidTypeOf(readJsonInt(goblin["type"]));
    fighter.level = readJsonInt(goblin["level"]);
    fighter.time = goblin["time"].asFloat();
    fighter.life = readJsonInt(goblin["life"]);
    fighter.lifeCur = readJsonInt(goblin["lifeCur"]);
    // Here the count is the number of entries in the hurt history, while a row of the fight list
    // gives it as a plain number.
    fighter.hurtCount = goblin["history"]["hurt"].size();
}

BattleInfo& readGoblinFight(const Json& data, FightKind kind, const RaidFighter* goblin) {
    // Must come before the looks are set, since it resets the record and would wipe them.
    BattleInfo& battle = net::readSideFight(data, kind);
    // An unknown goblin keeps the looks that clearing the record gave.
    if (goblin) {
        // The type is the one stored before this reply, as both callers run readGoblin only
        // afterwards. Any type but Normal gets the advanced pictures and name.
        const bool advanced = goblin->type != RaidType::Normal;
        net::setLooks(battle.getTarget(false), advanced ? "jingying_goblin_adv.png" : "jingying_goblin_normal.png",
                      advanced ? "jingying_goblin_big_adv.png" : "jingying_goblin_big_normal.png",
                      tr(advanced ? "AdvancedGoblin" : "NomalGoblin"));
    }
    const Json& info = data["player"]["info"];
    UserVO& user = UserProxy::shared().user;
    user.power = readJsonInt(info["powerCur"]);
    user.powerTime = net::nowPlus(info["powerTime"]);
    net::_readGoblinList(info["goblinList"]);
    return battle;
}

// Posts the command before the fight dialog opens, so both callers must have filled the record and
// the goblin by then.
void openReplay(std::string_view cmd) {
    post(cmd);
    Framework::shared().popup("DlgFight");
}

void _parseGetGoblinList(const Json& data) {
    dungeons().goblinRefreshTime = data["goblinRefreshTime"].asFloat();
    net::_readGoblinList(data["goblinList"]);
    post("GetGoblinList");
}

void _parseGetGoblinFightList(const Json& data) {
    net::_readGoblinFightList(data["goblinFightList"]);
    post("GetGoblinFightList");
}

void _parseGoblinFightBoss(const Json& data) {
    RaidFighter& met = dungeons().tower.raid;
    readGoblinFight(data, FightKind::RaidOnMap, &met);
    const Json& goblin = data["goblin"];
    // Updates the goblin of the tower run in place. Its stage is written separately on the next
    // line, because readGoblin does not read one.
    readGoblin(goblin, met);
    met.stageId = readJsonInt(goblin["stage"]);
    openReplay("GoblinFightBoss");
}

// Two goblins may share a stage, so the listed one is found by its index, for its record and for the replay's looks.
void _parseGoblinFightBossByIndex(const Json& data) {
    const Json& goblin = data["goblin"];
    RaidFighter* fighter = dungeons().getRaidFighterByIndex(readJsonInt(goblin["i"]));
    readGoblinFight(data, FightKind::RaidFromList, fighter);
    // The fighter was looked up before readGoblinFight, which itself rewrites the goblins on the
    // map but not the fight list. Refilling raidFighters between the lookup and this line would
    // leave the pointer dangling. An index that is not listed skips the update, but the replay
    // still opens.
    if (fighter) readGoblin(goblin, *fighter);
    openReplay("GoblinFightBossByIndex");
}

void _parseGetGoblinHurtList(const Json& data) {
    std::vector<RaidHistory>& rows = dungeons().raidHistory;
    rows.clear();
    for (const Json& row : data["hurtList"].elements())
        rows.push_back({.gid = readJsonInt(row[0]),
                        .avatar = readJsonInt(row[1]),
                        .name = row[2].asString(),
                        .level = readJsonInt(row[3]),
                        .hurt = readJsonInt(row[4]),
                        .pay = readJsonInt(row[5]),
                        .mark = static_cast<RaidMark>(readJsonInt(row[6]))});
    // Highest damage first, with ties in the server's order: 50, 80, 50 becomes 80, the first 50,
    // the second 50.
    std::ranges::stable_sort(rows, std::greater{}, &RaidHistory::hurt);
    post("GetGoblinHurtList");
}

void _parseGetGobelinHelperList(const Json& data) {
    std::vector<RaidHelper>& helpers = dungeons().raidHelpers;
    helpers.clear();
    // Both lists end up in one vector, friends first. The columns differ from the damage ranking:
    // here the name is column 1 and the avatar column 2.
    for (std::string_view key : {"friendHelperInfoList", "strangerHelperInfoList"})
        for (const Json& row : data[key].elements())
            helpers.push_back({.gid = readJsonInt(row[0]),
                               .avatar = readJsonInt(row[2]),
                               .name = row[1].asString(),
                               .level = readJsonInt(row[4]),
                               .pay = readJsonInt(row[5])});
    // Highest level first. As the sort is stable, a friend stays ahead of a stranger of the same
    // level.
    std::ranges::stable_sort(helpers, std::greater{}, &RaidHelper::level);
    post("GetGobelinHelperList");
}

void _parseInviteGoblinHelper(const Json&) {
    post("InviteGoblinHelper");
}

void _parseGetGoblinReward(const Json& data) {
    TowerCurAward& award = dungeons().curAward;
    const Json& reward = data["reward"];
    // The award object is reused, and money is written only when sent, so without this an earlier
    // reward's money would show up again.
    award.clear();
    award.coin = readJsonInt(reward["coin"]);
    if (reward.has("money")) award.money = readJsonInt(reward["money"]);
    // Each piece joins the bag, but the award has room for one, so with several pieces it keeps
    // the last.
    for (const Json& wire : reward["equipage"].elements())
        award.equip = EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire));
    // The server sends the counts gained, which are added to the bag's.
    net::forEachPair(reward["item"], [&](int id, int count) {
        // With [[7, 2], [9, 1]] the bag gains two of item 7 and one of item 9, while the award
        // names only item 9 with a count of 1.
        PropProxy::shared().syncProp(id, count);
        award.propId = id;
        award.propCount = count;
    });
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    net::_readGoblinFightList(data["goblinFightList"]);
    post("GetGoblinReward");
}

// The player data names the goblins waiting on the map too.
void _readPlayerGoblins(const Json& data) {
    const Json& info = data["player"]["info"];
    // The check matters because _readGoblinList clears the map before reading. Player data without
    // the key must leave the known goblins in place.
    if (info.has("goblinList")) net::_readGoblinList(info["goblinList"]);
}
NET_DATA_READER(Raid, PlayerData, &_readPlayerGoblins);

// The names, "GetGobelinHelperList" with its odd spelling included, must match those sent below
// letter by letter.
NET_REPLIES(Raid, {{"GetGoblinList", &_parseGetGoblinList},
                   {"GetGoblinFightList", &_parseGetGoblinFightList},
                   {"GoblinFightBoss", &_parseGoblinFightBoss},
                   {"GoblinFightBossByIndex", &_parseGoblinFightBossByIndex},
                   {"GetGoblinHurtList", &_parseGetGoblinHurtList},
                   {"GetGobelinHelperList", &_parseGetGobelinHelperList},
                   {"InviteGoblinHelper", &_parseInviteGoblinHelper},
                   {"GetGoblinReward", &_parseGetGoblinReward}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getGoblinList() {
    send("GetGoblinList");
}

void getGoblinFightList() {
    send("GetGoblinFightList");
}

void goblinFightBoss(int type, int stage) {
    send("GoblinFightBoss", {{"type", type}, {"stage", stage}});
}

void goblinFightBossByIndex(int index, int type) {
    send("GoblinFightBossByIndex", {{"index", index}, {"type", type}});
}

void getGoblinHurtList(int index) {
    send("GetGoblinHurtList", {{"index", index}});
}

void getGobelinHelperList(int index, int type) {
    send("GetGobelinHelperList", {{"index", index}, {"type", type}});
}

void inviteGoblinHelper(int index, const std::vector<int>& helpers) {
    send("InviteGoblinHelper", {{"index", index}, {"helper", Json::arrayOf(helpers)}});
}

void getGoblinReward(int index) {
    send("GetGoblinReward", {{"index", index}});
}

namespace net {

void _readGoblinList(const Json& list) {
    std::map<int, RaidBoss>& bosses = DungeonsProxy::shared().raidBosses;
    bosses.clear();
    // Only the second element of the list is used. The stage is the key, so if a stage came twice
    // the later type would win.
    forEachPair(list[1], [&](int stageId, int type) { bosses[stageId] = {stageId, raidTypeOf(type)}; });
}

void _readGoblinFightList(const Json& list) {
    std::vector<RaidFighter>& fighters = DungeonsProxy::shared().raidFighters;
    fighters.clear();
    std::vector<RaidFighter> living;
    // Sorts the rows by current life: zero goes straight into the list, positive life waits in
    // `living`, and a negative value is dropped. Lives of 40, 0, -1 and 7 give the order 0, 40, 7.
    for (const Json& row : list.elements()) {
        RaidFighter fighter = readFighter(row);
        if (fighter.lifeCur == 0)
            fighters.push_back(fighter);
        else if (fighter.lifeCur > 0)
            living.push_back(fighter);
    }
    fighters.insert(fighters.end(), living.begin(), living.end());
    // Counts what was kept, the dead included and the dropped rows not: 3 in the case of 40, 0, -1
    // and 7.
    DungeonsProxy::shared().goblinFightListCount = static_cast<int>(fighters.size());
}

} // namespace net
} // namespace velmora
