/*
 * Sends the commands of a special stage's run and applies their replies. The run lives in the same
 * `DungeonsProxy::tower` as a normal tower run, with `isSpecial` to tell them apart. The start
 * clears it and sets its stage, fights and bought life change it, and the finish replaces its loot
 * with the server's final count. Fight replies are handed to the readers shared with the normal
 * tower. Each reply posts its notification after the data are written.
 */
#include "game/net/dungeon/SpecialCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/TowerFights.h"

namespace velmora {
namespace {

using net::Json;

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

// Shared by the start and by giving up; the finish reads the same two values along with the rest
// of the player's.
void readEnergy(const Json& info) {
    UserVO& user = UserProxy::shared().user;
    user.energy = readJsonInt(info["energyCur"]);
    user.energyTime = net::nowPlus(info["energyTime"]);
}

void _parseSpecialStart(const Json& data) {
    TowerInfo& tower = DungeonsProxy::shared().tower;
    // Comes before all other writes to the run, since a later clear would wipe the stage, road and
    // life set below.
    tower.clear();
    readEnergy(data["player"]["info"]);
    const Json& special = data["player"]["special"];
    tower.stageId = readJsonInt(special["id"]);
    tower.road = readJsonInt(special["map"]);
    tower.isSpecial = true;
    // The run starts with the player's own life, which the reply does not repeat for it; fights
    // and purchases then change only the run's value.
    tower.life = UserProxy::shared().user.life;
    // A stage that the tables do not know keeps the map that the run had.
    if (const xmlSpecialInfo* row = StaticDungeon::shared().getXMLSpecialInfo(tower.stageId)) tower.node = row->node;
    post("SpecialStart");
}

void _parseSpecialFightMonsterByPos(const Json& data) {
    net::readTowerMonsterFight(data);
    post("SpecialFightMonsterByPos");
}

// The kind also decides where the reader finds the boss's life: for this one in "bossBattleInfo",
// not in the list of foes.
void _parseSpecialFightBossByPos(const Json& data) {
    net::readTowerBossFight(data, FightKind::SpecialBoss);
    post("SpecialFightBossByPos");
}

// Both numbers are new totals that replace the old ones, not amounts to add.
void _parseSpecialBuyLife(const Json& data) {
    DungeonsProxy::shared().tower.life = readJsonInt(data["lifeCur"]);
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    post("SpecialBuyLife");
}

void _parseSpecialGiveUp(const Json& data) {
    readEnergy(data["player"]["info"]);
    // Only the entry of the stage given up changes: id 3 with 2 times sets `specialTimes[3]` to 2
    // and leaves the other stages alone.
    DungeonsProxy::shared().specialTimes[readJsonInt(data["specialID"])] = readJsonInt(data["specialTimes"]);
    post("SpecialGiveUp");
}

void _parseSpecialFinish(const Json& data) {
    TowerInfo& tower = DungeonsProxy::shared().tower;
    const Json& reward = data["reward"];
    tower.exp = readJsonInt(reward["exp"]);
    tower.coin = readJsonInt(reward["coin"]);
    // The loot gathered fight by fight gives way to the final list. That list holds props only,
    // and their counts are not kept: id 12 with count 3 adds a single 12.
    tower.drops.clear();
    tower.dropProps.clear();
    net::forEachPair(reward["itemList"], [&](int id, int) { tower.dropProps.push_back(id); });

    // Has to run before the player's fields are overwritten, while they still hold the values from
    // before the finish.
    UserProxy::shared().saveUserInfo();
    UserVO& user = UserProxy::shared().user;
    const Json& info = data["player"]["info"];
    user.energyTime = net::nowPlus(info["energyTime"]);
    user.level = readJsonInt(info["level"]);
    user.exp = readJsonInt(info["exp"]);
    user.coin = net::_readJsonUInt(info["coin"]);
    user.energy = readJsonInt(info["energyCur"]);
    net::_readPropList(info["propList"]);
    // The finish reply names these counts "specialTimes", the player data "times"; both end in the
    // same reader.
    net::_readSpecialInfo(data["player"]["special"]["specialTimes"]);
    net::_syncEquipInfo(data["player"]["battle"]);
    post("SpecialFinish");
}

// The player data carry the day's runs of each special stage.
void _readPlayerSpecial(const Json& data) {
    net::_readSpecialInfo(data["player"]["special"]["times"]);
}

NET_DATA_READER(SpecialPlayerData, PlayerData, &_readPlayerSpecial);

NET_REPLIES(Special, {{"SpecialStart", &_parseSpecialStart},
                      {"SpecialFightMonsterByPos", &_parseSpecialFightMonsterByPos},
                      {"SpecialFightBossByPos", &_parseSpecialFightBossByPos},
                      {"SpecialBuyLife", &_parseSpecialBuyLife},
                      {"SpecialGiveUp", &_parseSpecialGiveUp},
                      {"SpecialFinish", &_parseSpecialFinish}});

} // namespace

void specialStart(int id) {
    send("SpecialStart", {{"id", id}});
}

void specialFightMonsterByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                              const TilePositions& life) {
    send("SpecialFightMonsterByPos", net::fightParams(x, y, atk, def, life));
}

void specialFightBossByPos(int x, int y, const TilePositions& atk, const TilePositions& def,
                           const TilePositions& life) {
    send("SpecialFightBossByPos", net::fightParams(x, y, atk, def, life));
}

void specialBuyLife() {
    send("SpecialBuyLife");
}

void specialGiveUp() {
    send("SpecialGiveUp");
}

void specialFinish() {
    send("SpecialFinish");
}

} // namespace velmora
