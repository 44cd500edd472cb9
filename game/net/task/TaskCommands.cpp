/*
 * Sends the task commands and keeps the open tasks, the current task, the daily tasks and the last
 * reward in `GlobalProxy`. Replies with a task list go through `_readTaskList`, which rebuilds the
 * state from nothing. When a reply also pays out a finished task, the order matters: the player's
 * old state is saved, the new values are written, and only then is a level-up looked for.
 * Notifications go out last, when tasks, reward and player agree.
 */
#include "game/net/task/TaskCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// The kinds whose goal has a second argument.
bool hasSecondArgument(int type) {
    // Both ends of the range count: 45 and 54 have a second argument, 44 and 55 do not. The caller
    // passes the task's id.
    return type == 4 || (type >= 45 && type <= 54);
}

// An empty array or object counts as absent, so a reply may send either without wiping what is
// held.
bool filled(const Json& value) {
    return value.size() > 0;
}

void readTaskReward(const Json& reward) {
    GlobalProxy& global = GlobalProxy::shared();
    global.taskRewardCoin = readJsonInt(reward["coin"]);
    global.taskRewardMoney = readJsonInt(reward["money"]);
    global.taskRewardExp = readJsonInt(reward["exp"]);
    global.taskRewardTech = readJsonInt(reward["technologyPoint"]);
}

void clearTaskReward() {
    // Reading an empty object sets the four figures as if each key were missing, so a new field in
    // `readTaskReward` is cleared here too.
    readTaskReward({});
}

// What finishing a task gave the player, before the level-up is looked for.
void readTaskGains(const Json& info) {
    // Has to come before the level and experience are overwritten. Further down it would save the
    // new level, and the old one would be lost by the time the callers reach `net::_checkLevelUp`.
    UserProxy::shared().saveUserInfo();
    UserVO& user = UserProxy::shared().user;
    user.level = readJsonInt(info["level"]);
    user.exp = readJsonInt(info["exp"]);
    net::_readMoneyAndCoin(info);
    user.technologyPoint = readJsonInt(info["technologyPoint"]);
    // A reply without this key keeps the points held; reading it regardless would overwrite them.
    if (info.has("wishPoint")) FriendProxy::shared().wishPoint = readJsonInt(info["wishPoint"]);
    // Here a reply without the bag keeps it.
    if (filled(info["propList"])) net::_readPropList(info["propList"]);
}

void _parseGetTaskList(const Json& data) {
    net::_readTaskList(data["player"]["info"]);
    post("GetTaskList");
}

void _parseGiveUpTask(const Json& data) {
    net::_readTaskList(data["player"]["info"]);
    post("GiveUpTask");
}

void _parseRefreshTaskList(const Json& data) {
    UserProxy::shared().user.money = readJsonInt(data["player"]["info"]["money"]);
    net::_readTaskList(data["player"]["info"]);
    post("RefreshTaskList");
}

void _parseGetTask(const Json& data) {
    const Json& info = data["player"]["info"];
    net::_readTaskList(info);
    net::_syncEquipInfo(data["player"]["battle"]);
    // Most often needed when the reply has no reward: without it the figures of the previous task
    // would remain and look like this one's.
    clearTaskReward();
    // A filled reward means that the task paid out at once, so the steps of `_parseFinishTask`
    // apply. The level-up check stays inside the branch because the old state is saved only there.
    if (filled(data["reward"])) {
        readTaskGains(info);
        readTaskReward(data["reward"]);
        net::_checkLevelUp();
    }
    post("GetTask");
}

// Unlike "GetTask", this reply is read as a payout without a test. The task list is refreshed
// before the notification, so the finished task is replaced by then.
void _parseFinishTask(const Json& data) {
    const Json& info = data["player"]["info"];
    readTaskGains(info);
    readTaskReward(data["reward"]);
    net::_readTaskList(info);
    net::_checkLevelUp();
    post("FinishTask");
}

// Energy, money and coins are final balances, while the items come as pairs of id and count for
// the bag. The list of daily tasks is not touched here.
void _parseGetDailyTaskReward(const Json& data) {
    const Json& info = data["player"]["info"];
    UserVO& user = UserProxy::shared().user;
    user.energy = readJsonInt(info["energyCur"]);
    net::_readMoneyAndCoin(info);
    user.energyTime = net::tickPlus(info["energyTime"]);
    net::forEachPair(data["reward"]["itemList"], [](int id, int count) { PropProxy::shared().syncProp(id, count); });
    post("GetDailyTaskReward");
}

NET_REPLIES(Tasks, {{"GetTaskList", &_parseGetTaskList},
                    {"GiveUpTask", &_parseGiveUpTask},
                    {"RefreshTaskList", &_parseRefreshTaskList},
                    {"GetTask", &_parseGetTask},
                    {"FinishTask", &_parseFinishTask},
                    {"GetDailyTaskReward", &_parseGetDailyTaskReward}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getTaskList() {
    send("GetTaskList");
}

void getTask(int id) {
    send("GetTask", {{"id", id}});
}

void giveUpTask() {
    send("GiveUpTask");
}

void finishTask() {
    send("FinishTask");
}

void refreshTaskList() {
    send("RefreshTaskList");
}

void getDailyTaskReward(int type) {
    send("GetDailyTaskReward", {{"type", type}});
}

namespace net {

TaskInfo _readTaskInfo(const Json& task) {
    const std::vector<int> rewards = task[3].asInts();
    // The order on the wire is experience, technology, money, coins, and a short array is filled
    // up with 0: [30, 2] gives 30 experience, 2 technology and no money or coins.
    const auto reward = [&](std::size_t at) { return at < rewards.size() ? rewards[at] : 0; };
    TaskInfo read{.id = readJsonInt(task[0]),
                  .quality = readJsonInt(task[1]),
                  .flag = readJsonInt(task[2]),
                  .rewards = {.coin = reward(3), .money = reward(2), .tech = reward(1), .exp = reward(0)},
                  .p1 = readJsonInt(task[4])};
    // The sixth element is read only for ids that have it: id 46 takes `p2` from there, while id 3
    // leaves it at its default.
    if (hasSecondArgument(read.id)) read.p2 = readJsonInt(task[5]);
    return read;
}

void _readTaskList(const Json& info) {
    GlobalProxy& global = GlobalProxy::shared();
    global.tasks.clear();
    // Reset as well, so that a reply without "curTaskInfo" means no current task instead of
    // keeping the last one.
    global.curTask = {};
    // Null places are skipped, so an index into `tasks` need not be the place on the wire: [A,
    // null, B] puts B at index 1, not 2.
    for (const Json& task : info["curTaskList"][1].elements())
        if (!task.isNull()) global.tasks.push_back(_readTaskInfo(task));
    if (filled(info["curTaskInfo"])) global.curTask = _readTaskInfo(info["curTaskInfo"]);
    global.curRefreshTaskTimes = readJsonInt(info["curRefreshTaskTimes"][1]);
    global.curFinishTaskTimes = readJsonInt(info["curFinishTaskTimes"][1]);
    global.taskRefreshTime = info["remainderRefreshTaskListTime"].asFloat();
}

void _readDailyTask(const Json& tasks) {
    std::vector<DailyTask>& daily = GlobalProxy::shared().dailyTasks;
    daily.clear();
    // The rows come as members of an object; their keys are ignored, and the type is read from the
    // row itself.
    for (const auto& [key, row] : tasks.members()) {
        DailyTask task{.type = readJsonInt(row[0]), .progress = readJsonInt(row[1]), .target = readJsonInt(row[2])};
        // The time spans are optional. Without one, the start and end keep their defaults; the
        // first pair is for showing, the second for claiming.
        if (filled(row[3])) {
            task.showStart = readJsonInt(row[3][0]);
            task.showEnd = readJsonInt(row[3][1]);
        }
        if (filled(row[4])) {
            task.claimStart = readJsonInt(row[4][0]);
            task.claimEnd = readJsonInt(row[4][1]);
        }
        const Json& reward = row[5];
        task.reward.coin = readJsonInt(reward["coin"]);
        task.reward.money = readJsonInt(reward["money"]);
        task.reward.energyFull = readJsonInt(reward["energy"]);
        forEachPair(reward["itemList"], [&](int id, int count) { task.reward.props.push_back({id, count}); });
        task.claimed = readJsonInt(row[6]) != 0;
        // The task is moved into the list, so anything that fills it, the props added through the
        // captured reference included, has to come before.
        daily.push_back(std::move(task));
    }
}

} // namespace net
} // namespace velmora
