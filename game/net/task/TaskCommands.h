// The tasks of the world map, offered, taken and finished, and the rewards of the daily tasks.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/global/Tasks.h"

namespace velmora {

// Sent in the background when the offers run out.
void getTaskList();
// `id` is the chosen place in the offered list.
void getTask(int id);
void giveUpTask();
void finishTask();
void refreshTaskList();
void getDailyTaskReward(int type);

namespace net {

// [type, level, done, [exp, tech, money, coin], first argument, second argument].
TaskInfo _readTaskInfo(const engine::Json& task);
// The offered tasks, the current one and their counters, from "player"."info"; the player data carry them too.
void _readTaskList(const engine::Json& info);
// {"…": [type, progress, target, [from, until] shown, [from, until] claimable, reward, claimed]}.
void _readDailyTask(const engine::Json& tasks);

} // namespace net
} // namespace velmora
