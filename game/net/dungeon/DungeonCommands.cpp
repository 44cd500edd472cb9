/*
 * Sends the commands of a tower run and stores their replies in the run, the player and the bags.
 * While the player is in the lesson, the steps that the lesson covers go to `net::lesson` and no
 * command leaves the device. Otherwise the reply comes back by its command name to a parser, which
 * updates the state first and posts that name last. Boxes add to the run as it goes; the finishing
 * reply replaces the gathered drops and brings the player's new state. The readers at the end fill
 * stage lists for other replies as well.
 */
#include "game/net/dungeon/DungeonCommands.h"

#include <algorithm>

#include "engine/base/Numbers.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/records/Activity.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/dungeon/TowerFights.h"
#include "game/net/dungeon/TowerLesson.h"

namespace velmora {
namespace {

using net::Json;

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

bool inLesson() {
    return UserProxy::shared().inLesson();
}

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}

UserVO& player() {
    return UserProxy::shared().user;
}

// A row is read by position, so the order of its elements is fixed by the wire. It does not tell a
// friend from a stranger; the caller knows that from the list the row came in.
FriendInfo readHelperRow(const Json& row, bool stranger) {
    return {.gid = readJsonInt(row[0]),
            .name = row[1].asString(),
            .avatar = readJsonInt(row[2]),
            .sex = static_cast<Sex>(readJsonInt(row[3])),
            .level = readJsonInt(row[4]),
            .pay = readJsonInt(row[5]),
            .lastLogin = readJsonInt(row[6]),
            .atk = readJsonInt(row[7]),
            .def = readJsonInt(row[8]),
            .isStranger = stranger};
}

void _parseDungeonStart(const Json& data) {
    TowerInfo& tower = dungeons().tower;
    // The award is added to the attack and defence that the run already has, so those must be set
    // before this reply is read.
    net::addJsonInt(tower.atk, data["award"]["atk"]);
    net::addJsonInt(tower.def, data["award"]["def"]);
    player().energy = readJsonInt(data["energyCur"]);
    // Counted from the last tick and not from the clock at parsing: with `receivedAt` at 1000 and
    // a wait of 30, the next point is due at 1030.
    player().energyTime = net::tickPlus(data["energyTime"]);
    tower.stageId = readJsonInt(data["dungeonCur"][0]);
    tower.road = readJsonInt(data["dungeonCur"][1]);
    tower.isSpecial = false;
    const Json& run = data["player"]["dungeon"];
    dungeons().animStage = readJsonInt(run["anim"]);
    const bool chance = readJsonInt(run["chance"]) == 1;
    // Reset first, so the event of the former stage does not carry over. A raid boss goes before
    // the shrine: a stage with both a boss and a chance becomes `Raid`. The shrine also needs its
    // activity to be running.
    tower.stageEvent = StageEvent::None;
    if (dungeons().getRaidBoss(tower.stageId))
        tower.stageEvent = StageEvent::Raid;
    else if (chance && GlobalProxy::shared().hasActivity(ActivityId::kShrine))
        tower.stageEvent = StageEvent::Shrine;
    post("DungeonStart");
}

void _parseDungeonOpenBox(const Json& data) {
    TowerCurAward& award = dungeons().curAward;
    const Json& box = data["award"];
    // The assignments below happen only for what the box held, so without this the coins of one
    // box would still show for the next.
    award.clear();
    if (const int coin = readJsonInt(box["coinInfo"]); coin > 0) award.coin = coin;
    if (const int money = readJsonInt(box["moneyInfo"]); money > 0) award.money = money;
    // Each piece goes to the run's drops and to the bag. The award has room for one, so of several
    // pieces it shows the last; the items below follow the same rule.
    for (const Json& wire : box["equipageInfoList"].elements()) {
        const EquipInfo piece = net::_parseEquipageInfo(wire);
        award.equip = dungeons().tower.addEquip(piece);
        EquipProxy::shared().addEquip(piece);
    }
    net::forEachPair(box["propInfoList"], [&](int id, int count) {
        award.propId = id;
        award.propCount = count;
        dungeons().tower.dropProps.push_back(id);
        // The server sends the count gained, which is added to the bag's.
        PropProxy::shared().syncProp(id, count);
    });
    // These are the player's totals after the box, while the award above has only the gain.
    player().coin = net::_readJsonUInt(data["info"]["coin"]);
    player().money = readJsonInt(data["info"]["money"]);
    post("DungeonOpenBox");
}

// What a finished run leaves the player with.
void readPlayerAfterRun(const Json& data) {
    // Has to come before the new level and experience are stored, since it keeps the old ones for
    // comparison.
    UserProxy::shared().saveUserInfo();
    const Json& info = data["player"]["info"];
    UserVO& user = player();
    user.energyTime = net::tickPlus(info["energyTime"]);
    user.level = readJsonInt(info["level"]);
    user.exp = readJsonInt(info["exp"]);
    net::_readMoneyAndCoin(info);
    user.energy = readJsonInt(info["energyCur"]);
    user.technologyPoint = readJsonInt(info["technologyPoint"]);
    FriendProxy::shared().wishPoint = readJsonInt(info["wishPoint"]);
    // The old maximum is put aside before it is overwritten. If it was 12 and the reply says 13,
    // `shownDungeonMax` is 12 and `dungeonMax` 13, which shows that a stage was opened; in the
    // other order both would be 13.
    dungeons().shownDungeonMax = dungeons().dungeonMax;
    dungeons().dungeonMax = readJsonInt(info["dungeonMax"]);
    net::_readEquipList(info["equipageList"]);
    // This is the whole bag and replaces it, so the items that `_parseDungeonOpenBox` already
    // counted in are not counted twice.
    net::_readPropList(info["propList"]);
    const Json& battle = data["player"]["battle"];
    // Only these three stats come with a finished run; the others of `_syncEquipInfo` keep their
    // values.
    user.atk = readJsonInt(battle["atk"]);
    user.def = readJsonInt(battle["def"]);
    user.life = readJsonInt(battle["life"]);
}

void _parseDungeonFinish(const Json& data) {
    TowerInfo& tower = dungeons().tower;
    const Json& award = data["award"];
    tower.exp = readJsonInt(award["exp"]);
    tower.coin = readJsonInt(award["coin"]);
    tower.money = readJsonInt(award["money"]);
    // The boxes have put pieces and items into the run already. Both lists are emptied before the
    // award fills them, so they end up with what the server names as the result. The pieces are
    // not put into the bag here; that is left to `readPlayerAfterRun`.
    tower.drops.clear();
    for (const Json& wire : award["equipageInfoList"].elements()) tower.addEquip(net::_parseEquipageInfo(wire));
    tower.dropProps.clear();
    net::forEachPair(award["propList"], [&](int id, int) { tower.dropProps.push_back(id); });
    readPlayerAfterRun(data);
    post("DungeonFinish");
}

// Updates the player alone: the run's own experience, coins and drops stay as they were.
void _parseDungeonFinishByMoney(const Json& data) {
    readPlayerAfterRun(data);
    post("DungeonFinishByMoney");
}

void _parseDungeonFightMonsterByPos(const Json& data) {
    net::readTowerMonsterFight(data);
    post("DungeonFightMonsterByPos");
}

void _parseDungeonFightBossByPos(const Json& data) {
    net::readTowerBossFight(data, FightKind::TowerBoss);
    post("DungeonFightBossByPos");
}

void _parseDungeonFightMonsterByGuide(const Json& data) {
    net::readGuideMonsterFight(data);
    post("DungeonFightMonsterByGuide");
}

// The picked tiles went out with the command, and the attack and defence in the reply replace the
// run's values. The positions are therefore cleared, or the next command would send the same tiles
// again.
void _parseDungeonBuyLifeByPos(const Json& data) {
    TowerInfo& tower = dungeons().tower;
    tower.life = readJsonInt(data["lifeCur"]);
    tower.atk = readJsonInt(data["atk"]);
    tower.def = readJsonInt(data["def"]);
    tower.buyLifeTimes = readJsonInt(data["buyLifeTimes"]);
    player().money = readJsonInt(data["money"]);
    tower.clearPositions();
    post("DungeonBuyLifeByPos");
}

// The guided form sends no tiles, so it has no positions to clear and leaves attack and defence as
// they are.
void _parseDungeonBuyLifeByGuide(const Json& data) {
    TowerInfo& tower = dungeons().tower;
    tower.life = readJsonInt(data["lifeCur"]);
    tower.buyLifeTimes = readJsonInt(data["buyLifeTimes"]);
    player().money = readJsonInt(data["money"]);
    post("DungeonBuyLifeByGuide");
}

void _parseDungeonUseChance(const Json& data) {
    net::_readMultiReward(data);
    post("DungeonUseChance");
}

void _parseDungeonGetHelperList(const Json& data) {
    std::vector<FriendInfo>& helpers = dungeons().helperList;
    helpers.clear();
    for (const Json& row : data["friendHelperInfoList"].elements()) helpers.push_back(readHelperRow(row, false));
    std::stable_sort(helpers.begin(), helpers.end());
    for (const Json& row : data["strangerHelperInfoList"].elements()) helpers.push_back(readHelperRow(row, true));
    // Strangers were appended behind the friends and the sort is stable, so where two helpers
    // compare equal, a friend stays ahead of a stranger.
    std::stable_sort(helpers.begin(), helpers.end());
    post("DungeonGetHelperList");
}

// The reply brings the complete list of stage rewards and not just the one asked for, and
// `_readDungeonReward` replaces the old list with it.
void _parseGetDungeonReward(const Json& data) {
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    net::_readDungeonReward(data["dungeonReward"]);
    post("GetDungeonReward");
}

// The run was given up before; a late answer changes nothing.
void _parseDungeonGiveUp(const Json&) {
    post("DungeonGiveUp");
}

NET_REPLIES(Dungeon, {{"DungeonStart", &_parseDungeonStart},
                      {"DungeonOpenBox", &_parseDungeonOpenBox},
                      {"DungeonFinish", &_parseDungeonFinish},
                      {"DungeonFinishByMoney", &_parseDungeonFinishByMoney},
                      {"DungeonGiveUp", &_parseDungeonGiveUp},
                      {"DungeonFightMonsterByPos", &_parseDungeonFightMonsterByPos},
                      {"DungeonFightBossByPos", &_parseDungeonFightBossByPos},
                      {"DungeonFightMonsterByGuide", &_parseDungeonFightMonsterByGuide},
                      {"DungeonBuyLifeByPos", &_parseDungeonBuyLifeByPos},
                      {"DungeonBuyLifeByGuide", &_parseDungeonBuyLifeByGuide},
                      {"DungeonUseChance", &_parseDungeonUseChance},
                      {"DungeonGetHelperList", &_parseDungeonGetHelperList},
                      {"GetDungeonReward", &_parseGetDungeonReward}});

} // namespace

// In the lesson the call ends here, and the stage and helper are not passed on, as the lesson's
// steps take no arguments. The other commands with this test work the same way.
void dungeonStart(int stage, int helper) {
    if (inLesson()) return net::lesson::start();
    send("DungeonStart", {{"stage", stage}, {"helper", helper}});
}

void dungeonOpenBox(int x, int y, int type) {
    if (inLesson()) return net::lesson::openBox();
    send("DungeonOpenBox", {{"x", x}, {"y", y}, {"type", type}});
}

void dungeonFinish() {
    if (inLesson()) return net::lesson::finish();
    send("DungeonFinish");
}

void dungeonFinishByMoney() {
    send("DungeonFinishByMoney");
}

// Sends nothing to the server. Listeners hear of it at once, under the same name that
// `_parseDungeonGiveUp` posts.
void dungeonGiveUp() {
    post("DungeonGiveUp");
}

void dungeonFightMonsterByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                              const TilePositions& life) {
    send("DungeonFightMonsterByPos", net::fightParams(x, y, atk, def, life));
}

void dungeonFightBossByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                           const TilePositions& life) {
    if (inLesson()) return net::lesson::fightBoss();
    send("DungeonFightBossByPos", net::fightParams(x, y, atk, def, life));
}

// Sends three plain numbers where the two commands above send lists of tiles.
void dungeonFightMonsterByGuide(int x, int y, int atk, int def, int life) {
    if (inLesson()) return net::lesson::fightMonster();
    send("DungeonFightMonsterByGuide", {{"x", x}, {"y", y}, {"atk", atk}, {"def", def}, {"life", life}});
}

// No fight belongs to this, so only the three lists travel, without a target position.
void dungeonBuyLifeByPos(const TilePositions& atk, const TilePositions& def, const TilePositions& life) {
    send("DungeonBuyLifeByPos", net::positionParams(atk, def, life));
}

void dungeonBuyLifeByGuide() {
    send("DungeonBuyLifeByGuide");
}

void dungeonUseChance(int type) {
    send("DungeonUseChance", {{"type", type}});
}

void dungeonGetHelperList() {
    send("DungeonGetHelperList");
}

void getDungeonReward(int stageId) {
    send("GetDungeonReward", {{"dungeon", stageId}});
}

namespace net {

// Takes the object and reads its "stage" array, while `_readDungeonReward` below is given the
// array itself.
void _readEliteList(const Json& elite) {
    std::vector<int>& list = DungeonsProxy::shared().eliteList;
    list.clear();
    for (const Json& id : elite["stage"].elements()) list.push_back(readJsonInt(id));
}

void _readDungeonReward(const Json& stages) {
    std::vector<int>& list = DungeonsProxy::shared().dungeonRewards;
    list.clear();
    for (const Json& id : stages.elements()) list.push_back(readJsonInt(id));
}

// The stages are member names, so {"3": 2} becomes 2 runs for stage 3. The map is emptied first,
// and a stage that the reply leaves out has no entry at all, which is not the same as an entry of
// 0.
void _readSpecialInfo(const Json& times) {
    std::map<int, int>& runs = DungeonsProxy::shared().specialTimes;
    runs.clear();
    for (const auto& [id, count] : times.members()) runs[static_cast<int>(leadingInteger(id))] = readJsonInt(count);
}

} // namespace net
} // namespace velmora
