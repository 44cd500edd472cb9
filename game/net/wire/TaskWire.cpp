/*
 * Fills GlobalProxy with the world map's tasks and the daily tasks, and UserProxy with the level
 * rewards. Tasks arrive as arrays in which the position alone gives the meaning, so the indexes
 * here must follow the server's order. Each list reader clears its target first, so a reply
 * replaces the earlier state.
 */
#include "game/core/Readers.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/wire/Wire.h"

namespace velmora {
namespace {

// The kinds that use their second argument.
bool hasSecondArgument(int type) {
    // Both ends of the range belong to it: 45 and 54 pass, 44 and 55 do not.
    return type == 4 || (type >= 45 && type <= 54);
}

std::pair<int, int> hours(const Json& pair) {
    return {readJsonInt(pair[0]), readJsonInt(pair[1])};
}

} // namespace

TaskInfo _readTask(const Json& wire) {
    TaskInfo task;
    task.id = readJsonInt(wire[0]);
    task.quality = readJsonInt(wire[1]);
    task.flag = readJsonInt(wire[2]);
    const Json& rewards = wire[3];
    // The wire order is the reverse of the fields here: [10, 20, 30, 40] gives exp 10, tech 20,
    // money 30 and coin 40.
    task.rewards = {.coin = readJsonInt(rewards[3]),
                    .money = readJsonInt(rewards[2]),
                    .tech = readJsonInt(rewards[1]),
                    .exp = readJsonInt(rewards[0])};
    task.p1 = readJsonInt(wire[4]);
    // For the other kinds p2 keeps its default, whatever the wire holds there.
    if (hasSecondArgument(task.id)) task.p2 = readJsonInt(wire[5]);
    return task;
}

void _readTaskList(const Json& info) {
    GlobalProxy& global = GlobalProxy::shared();
    global.tasks.clear();
    // Reset as well, so that an empty curTaskInfo leaves no task from an earlier reply.
    global.curTask = {};
    for (const Json& task : info["curTaskList"][1].elements())
        if (!task.isNull()) global.tasks.push_back(_readTask(task));
    if (info["curTaskInfo"].size() > 0) global.curTask = _readTask(info["curTaskInfo"]);
    // Both counters are the second element of their arrays, as the offers are in curTaskList.
    global.curRefreshTaskTimes = readJsonInt(info["curRefreshTaskTimes"][1]);
    global.curFinishTaskTimes = readJsonInt(info["curFinishTaskTimes"][1]);
    global.taskRefreshTime = info["remainderRefreshTaskListTime"].asFloat();
}

void _readDailyTask(const Json& tasks) {
    GlobalProxy& global = GlobalProxy::shared();
    global.dailyTasks.clear();
    for (const auto& [name, wire] : tasks.members()) {
        DailyTask task;
        task.type = readJsonInt(wire[0]);
        task.progress = readJsonInt(wire[1]);
        task.target = readJsonInt(wire[2]);
        // An empty array means no window is given, and the start and end keep their defaults.
        if (wire[3].size() > 0) std::tie(task.showStart, task.showEnd) = hours(wire[3]);
        if (wire[4].size() > 0) std::tie(task.claimStart, task.claimEnd) = hours(wire[4]);
        const Json& reward = wire[5];
        task.reward.coin = readJsonInt(reward["coin"]);
        task.reward.money = readJsonInt(reward["money"]);
        task.reward.energyFull = readJsonInt(reward["energy"]);
        for (const Json& item : reward["itemList"].elements())
            task.reward.props.push_back({readJsonInt(item[0]), readJsonInt(item[1])});
        task.claimed = readJsonInt(wire[6]) != 0;
        global.dailyTasks.push_back(std::move(task));
    }
}

void _readLevelReward(const Json& levels) {
    std::vector<int>& rewards = UserProxy::shared().levelRewards;
    rewards.clear();
    for (const Json& level : levels.elements()) rewards.push_back(readJsonInt(level));
}

} // namespace velmora
