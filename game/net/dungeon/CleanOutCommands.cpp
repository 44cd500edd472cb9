/*
 * Requests mop-ups and the purchase of more, and reads their replies. One reply covers several
 * rounds and has two parts: the player's state after the last of them, which replaces the present
 * one, and a list of what each round gave, which is kept for showing. Only the first part touches
 * the player and the bags, so the rounds are never added to the totals.
 */
#include "game/net/dungeon/CleanOutCommands.h"

#include "engine/base/Numbers.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// Pieces and items go into the result alone, not into the bags, which the parser fills from the
// player's info. Items come as an object keyed by id: {"7000": 3} gives the id 7000 and the count
// 3.
AutoRunResult readRound(const Json& round) {
    AutoRunResult result{.exp = readJsonInt(round["exp"]),
                         .coin = readJsonInt(round["coin"]),
                         .money = readJsonInt(round["money"]),
                         .tech = readJsonInt(round["tech"])};
    for (const Json& wire : round["equipageList"].elements()) result.equips.push_back(net::_parseEquipageInfo(wire));
    for (const auto& [id, count] : round["itemList"].members())
        result.props.push_back({static_cast<int>(leadingInteger(id)), readJsonInt(count)});
    return result;
}

void _parseDungeonCleanOutByTimes(const Json& data) {
    // Must stay ahead of the level and experience read below: it keeps the state from before the
    // mop-up, against which a rise in level can be told.
    UserProxy::shared().saveUserInfo();
    UserVO& user = UserProxy::shared().user;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    user.technologyPoint = readJsonInt(info["technologyPoint"]);
    user.exp = readJsonInt(info["exp"]);
    user.level = readJsonInt(info["level"]);
    user.energy = readJsonInt(info["energyCur"]);
    user.energyTime = net::nowPlus(info["energyTime"]);
    dungeons.clearoutTimes = readJsonInt(info["clearoutTimes"]);
    dungeons.clearoutRefreshTime = info["clearoutRefreshTime"].asFloat();
    net::_readEquipList(info["equipageList"]);
    net::_readPropList(info["propList"]);

    // Emptied first, so the list holds one result for each round of this reply and none of an
    // earlier mop-up.
    dungeons.autoRunResults.clear();
    for (const Json& round : data["awardList"].elements()) dungeons.autoRunResults.push_back(readRound(round));
    post("DungeonCleanOutByTimes");
}

void _parseBuyDungeonCleanOutTimes(const Json& data) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // The reply carries the money left and the new counts, not differences, so they are assigned
    // and not added.
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    dungeons.clearoutTimes = readJsonInt(data["clearoutTimes"]);
    dungeons.buyClearoutTimes = readJsonInt(data["buyClearoutTimes"]);
    post("BuyDungeonCleanOutTimes");
}

NET_REPLIES(CleanOut, {{"DungeonCleanOutByTimes", &_parseDungeonCleanOutByTimes},
                       {"BuyDungeonCleanOutTimes", &_parseBuyDungeonCleanOutTimes}});

} // namespace

void dungeonCleanOutByTimes(int stage, int sellBlue, int sellYellow, int boxType, int times) {
    NetController::shared()._sendCommand(
        "DungeonCleanOutByTimes",
        {{"stage", stage}, {"sellBlue", sellBlue}, {"sellYellow", sellYellow}, {"boxType", boxType}, {"times", times}});
}

void buyDungeonCleanOutTimes(int num) {
    NetController::shared()._sendCommand("BuyDungeonCleanOutTimes", {{"num", num}});
}

} // namespace velmora
