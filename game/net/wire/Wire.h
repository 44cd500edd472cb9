// Readers of the forms that the player data shares with other replies: tasks, wishes and shop lists. Pieces of
// equipment, the item bag and the battle values are read by WireReaders.h.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/global/Tasks.h"

namespace velmora {

// [type, level, done, rewards, argument 1, argument 2]
TaskInfo _readTask(const engine::Json& wire);
void _readTaskList(const engine::Json& info);
void _readDailyTask(const engine::Json& tasks);
void _readLevelReward(const engine::Json& levels);

// The friends wished well today, from "giveWishPoint"."list" of the player's info.
void _readWishPoint(const engine::Json& info);
// A shop list: an object of offers, read in the order of its members' names.
void _readNormalShop(const engine::Json& list);
void _readPvpShop(const engine::Json& list);

} // namespace velmora
