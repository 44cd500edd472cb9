/*
 * Sends the purchases of energy, power, tower life and quick battles, and stores what the server
 * answers. A sender changes nothing locally, so the player's values stay as they are until the
 * reply comes. Each parser then overwrites them with the totals from the reply and posts the name
 * of the command, by which time the new values are in place.
 */
#include "game/net/buy/SupplyCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

UserVO& player() {
    return UserProxy::shared().user;
}

void _parseBuyEnergy(const Json& data) {
    // Stored first, because the test for a full bar below reads it.
    player().energy = readJsonInt(data["energyCur"]);
    player().money = readJsonInt(data["money"]);
    // Short of full, the next point comes when the server's clock says: a bought fifty on top of twenty leaves the
    // refill running, where a time of 0 would stop it until the next full read.
    const bool full = player().energy >= StaticGlobal::shared().player.energyMax; // where the refill stops
    player().energyTime = full ? 0 : net::nowPlus(data["energyTime"]);
    // Of the array "buyEnergyTime" only the second element is kept, as the number of purchases.
    UserProxy::shared().buyEnergyTimes = readJsonInt(data["buyEnergyTime"][1]);
    post("BuyEnergy");
}

void _parseBuyPower(const Json& data) {
    player().power = readJsonInt(data["powerCur"]);
    player().money = readJsonInt(data["money"]);
    player().powerTime = net::nowPlus(data["powerTime"]);
    post("BuyPower");
}

void _parseBuyLife(const Json& data) {
    // Life belongs to the tower run and not to the player. The rest of the run is left alone, so
    // it goes on from where it was lost.
    DungeonsProxy::shared().tower.life = readJsonInt(data["lifeCur"]);
    player().money = readJsonInt(data["money"]);
    post("BuyLife");
}

void _parseBuySpeedUp(const Json& data) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    const Json& info = data["player"]["info"];
    player().money = readJsonInt(info["money"]);
    dungeons.freeAnimTime = info["remainderRefreshFreeAnimTime"].asFloat();
    dungeons.freeAnimTimes = readJsonInt(info["remainderRefreshFreeAnimTimes"]);
    // Two members of the reply are named "anim": the one in the player's info goes to `anim`, the
    // one under "dungeon" to `animStage`.
    dungeons.anim = readJsonInt(info["anim"]);
    dungeons.animStage = readJsonInt(data["player"]["dungeon"]["anim"]);
    post("BuySpeedUp");
}

NET_REPLIES(Supplies, {{"BuyEnergy", &_parseBuyEnergy},
                       {"BuyPower", &_parseBuyPower},
                       {"BuyLife", &_parseBuyLife},
                       {"BuySpeedUp", &_parseBuySpeedUp}});

} // namespace

void buyEnergy() {
    NetController::shared()._sendCommand("BuyEnergy");
}

void buyPower(PowerPurchase type) {
    NetController::shared()._sendCommand("BuyPower", {{"type", type}});
}

void buyLife() {
    NetController::shared()._sendCommand("BuyLife");
}

void buySpeedUp(SpeedUpPurchase type) {
    NetController::shared()._sendCommand("BuySpeedUp", {{"type", type}});
}

} // namespace velmora
