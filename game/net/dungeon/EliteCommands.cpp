/*
 * Sends the elite boss fight and the reset of the daily list, and writes their replies into the
 * shared fight, stage and player data. A fight reply fills the fight record first, then the stage
 * list and the player's values, and on a win the loot. Each reply posts its notification last, so
 * listeners find the new values in place. The list of beaten stages goes through the same reader
 * whether it comes with a fight, a reset or the player data.
 */
#include "game/net/dungeon/EliteCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/fight/FightRecord.h"

namespace velmora {
namespace {

using net::Json;

// Equipment and props go straight to the bag here, unlike a tower run, which gathers its loot
// first. The award has room for one prop id, so the last pair wins: with props 5 and 9 in that
// order, both reach PropProxy but `propId` ends as 9.
void readEliteDrop(const Json& drop, FightResult& won) {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    won.exp = readJsonInt(drop["exp"]);
    won.coin = readJsonInt(drop["coin"]);
    award.clear();
    for (const Json& wire : drop["equipageInfoList"].elements())
        won.addEquip(EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire)));
    // The server sends the counts gained, which are added to the bag's.
    net::forEachPair(drop["propInfoList"], [&](int id, int count) {
        award.propId = id;
        PropProxy::shared().syncProp(id, count);
    });
    // Campaign props have award fields of their own, so they do not overwrite the ordinary prop
    // set above.
    net::forEachPair(drop["campaign"]["propInfoList"], [&](int id, int count) {
        award.campaignPropId = id;
        award.campaignPropCount = count;
        PropProxy::shared().syncProp(id, count);
    });
}

void _parseEliteFightBoss(const Json& data) {
    BattleInfo& battle = net::readSideFight(data, FightKind::EliteBoss);
    net::setBossLooks(battle.getTarget(false), FightProxy::shared().bossId);

    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.eliteMax = readJsonInt(data["eliteMax"]);
    net::_readEliteList(data["elite"]);

    // Must stay ahead of the writes below; called later, it would find the new level and
    // experience instead of those from before the fight.
    UserProxy::shared().saveUserInfo();
    UserVO& user = UserProxy::shared().user;
    const Json& info = data["player"]["info"];
    user.coin = net::_readJsonUInt(info["coin"]);
    user.exp = readJsonInt(info["exp"]);
    user.level = readJsonInt(info["level"]);
    user.energyTime = net::nowPlus(info["energyTime"]);
    user.money = readJsonInt(info["money"]);
    user.energy = readJsonInt(info["energyCur"]);
    net::_syncEquipInfo(data["player"]["battle"]);

    if (battle.win) readEliteDrop(data["award"]["drop"], battle.result);
    // No "LevelUp" here: the replay that this reply opens shows the rise when it closes, and a dialog now would
    // stand under the fight, to be met again after it.
    post("EliteFightBoss");
}

void _parseResetEliteTimes(const Json& data) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    dungeons.eliteRefreshTime = data["eliteRefreshTime"].asFloat();
    // Element 1 holds the reset count; an empty array leaves the old count standing.
    if (data["eliteResetTime"].size() > 0) dungeons.eliteResetCount = readJsonInt(data["eliteResetTime"][1]);
    net::_readEliteList(data["elite"]);
    post("ResetEliteTimes");
}

// The player data also say which elite stages are beaten today.
void _readPlayerElite(const Json& data) {
    net::_readEliteList(data["player"]["elite"]);
}

NET_DATA_READER(ElitePlayerData, PlayerData, &_readPlayerElite);

NET_REPLIES(Elite, {{"EliteFightBoss", &_parseEliteFightBoss}, {"ResetEliteTimes", &_parseResetEliteTimes}});

} // namespace

// Only the stage id travels. The reply takes the boss's looks from `FightProxy::bossId`, so that
// value must still be the right one when the reply is read.
void eliteFightBoss(int id) {
    NetController::shared()._sendCommand("EliteFightBoss", {{"id", id}});
}

void resetEliteTimes() {
    NetController::shared()._sendCommand("ResetEliteTimes");
}

} // namespace velmora
