// Readers of the pieces that many replies share: equipment, item lists, battle stats, rewards and waits.
// A member that is missing or of another type reads as 0 or empty.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/dungeon/TowerInfo.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora::net {

using engine::Json;

// Coins: null 0, a text that is wholly an unsigned decimal, a number that fits 0 to 2^32 - 1 as it is (a fraction
// cut off), true 1; anything else 0.
std::int64_t _readJsonUInt(const Json& value);

// One piece in the wire form, bound to its table row.
EquipInfo _parseEquipageInfo(const Json& piece);
// The same, not yet bound (`EquipInfo::loadBaseInfo`): it touches no table, so a reply's worker may read it.
EquipInfo _readEquipageValues(const Json& piece);
// Each piece of an array into the bag, in order.
void _readEquipList(const Json& pieces);
// The whole item bag, {"7000": 3, …}: emptied, then filled. A missing value leaves it empty.
void _readPropList(const Json& bag);
// The nine battle stats of the player.
void _syncEquipInfo(const Json& stats);
// "money" and "coin" of the player's info, which most replies that pay or charge carry.
void _readMoneyAndCoin(const Json& info);
// The player's currencies and the reward of "data"."reward", which also goes to the bags.
void _readMultiReward(const Json& data);
// Posts "LevelUp" when the level rose since `UserProxy::saveUserInfo`, and the global observer shows it at once: for
// the replies that no screen waits on (task rewards, an item used by id). A reply whose screen shows the result shows
// the rise there instead.
void _checkLevelUp();

// Adds an amount that the server sent to a total, without overflow.
void addJsonInt(int& total, const Json& amount);

// Calls `read(id, count)` for each [id, count] pair of the array.
template <class Read>
void forEachPair(const Json& pairs, Read read) {
    for (const Json& pair : pairs.elements()) read(pair[0].asInt(), pair[1].asInt());
}

// Picked tiles as [[x, y], …]; none travel as null.
Json positionsJson(const TilePositions& tiles);

// A wait of the server as a local time: the clock now, or the second of the last tick, plus the seconds.
std::int64_t nowPlus(const Json& seconds);
std::int64_t tickPlus(const Json& seconds);

} // namespace velmora::net
