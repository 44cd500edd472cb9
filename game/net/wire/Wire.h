// Readers of the forms that many replies share: a piece of equipment, the item bag, the battle values and the tasks.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/global/Tasks.h"

namespace velmora {

// An object whose members are named by digits; bound to its table row.
EquipInfo _parseEquipageInfo(const engine::Json& wire);
// Adds each piece to the bag, replacing the one with the same id.
void _readEquipList(const engine::Json& list);
// The whole bag, as {"item id": count}: empties it first.
void _readPropList(const engine::Json& bag);
// [id, count] pairs that set the counts.
void _readPropChanges(const engine::Json& pairs);
// The nine battle values of the player.
void _syncEquipInfo(const engine::Json& battle);

// [type, level, done, rewards, argument 1, argument 2]
TaskInfo _readTask(const engine::Json& wire);
void _readTaskList(const engine::Json& info);
void _readDailyTask(const engine::Json& tasks);
void _readLevelReward(const engine::Json& levels);

} // namespace velmora
