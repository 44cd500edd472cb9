/*
 * Works out the goal, progress and description of world-map tasks, and the hours of daily ones. A
 * task's id selects the rule, and with it the meaning of `p1` and `p2`, so `getCur`, `finish` and
 * `getTaskDesc` must agree on the id ranges. Some kinds are judged from the live state of the item
 * bag, friends or user, others by what the server reported in `flag`. Daily tasks depend on the
 * server's hour, read through `GlobalProxy`.
 */
#include "game/data/player/global/Tasks.h"

#include <algorithm>
#include <optional>

#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora {
namespace {

// Task ids by the rule that counts them.
constexpr int kHandInItems = 2, kGivenStage = 4, kHandInWishPoints = 11, kReachLevel = 55, kCountUp = 56,
              kFirstTechnology = 45, kLastTechnology = 47, kFirstProficiency = 48, kLastProficiency = 50,
              kFirstTraining = 51, kLastTraining = 54, kFirstOnce = 16, kLastOnce = 44, kAlsoOnce = 59;
constexpr int kStagesPerMap = 100;

bool in(int id, int first, int last) {
    return id >= first && id <= last;
}

// What a "reach" task compares with its second parameter; none for the other kinds.
std::optional<int> reachedValue(const TaskInfo& task) {
    // For these kinds `p1` is the index of the technology, part or attribute, and `p2` the level
    // to reach.
    const UserProxy& user = UserProxy::shared();
    if (in(task.id, kFirstTechnology, kLastTechnology)) return user.techLevels[task.p1];
    if (in(task.id, kFirstProficiency, kLastProficiency)) return user.proficiencyLevels[task.p1];
    if (in(task.id, kFirstTraining, kLastTraining)) return user.trainValues[task.p1];
    return std::nullopt;
}

std::string attributeName(int attribute) {
    static const std::vector<std::string> names{"Str", "Dex", "Vit"};
    return attribute >= 0 && attribute < std::ssize(names) ? tr(names[attribute]) : std::string();
}

} // namespace

int TaskInfo::getMax() const {
    const auto task = StaticGlobal::shared().tasks.find(id);
    // Qualities count from 1, so quality 1 reads the first number of the row.
    return task == StaticGlobal::shared().tasks.end() ? 0 : task->second.count[quality - 1];
}

int TaskInfo::getCur() const {
    const int most = getMax();
    // Progress is capped for display: holding 12 where 10 are asked shows 10.
    if (id == kHandInItems) return std::min(PropProxy::shared().getItemCount(p1), most);
    // Here `p1` names the stage, as the description shows, so the count is kept in `p2`.
    if (id == kGivenStage) return p2;
    if (id == kHandInWishPoints) return std::min(FriendProxy::shared().wishPoint, most);
    // A level to reach shows as 0 or 1, not as the level itself: 4 against a goal of 5 is 0.
    if (const std::optional<int> value = reachedValue(*this)) return *value >= p2 ? 1 : 0;
    if (id == kReachLevel || in(id, kFirstOnce, kLastOnce) || id == kAlsoOnce) return flag != 0 ? 1 : 0;
    return std::min(p1, most);
}

bool TaskInfo::finish() const {
    // Items and wish points can be spent after the goal was met, so they are counted afresh on
    // each call instead of relying on `flag`.
    if (id == kHandInItems) return PropProxy::shared().getItemCount(p1) >= getMax();
    if (id == kHandInWishPoints) return FriendProxy::shared().wishPoint >= getMax();
    if (const std::optional<int> value = reachedValue(*this)) return *value >= p2;
    // Only exactly 1 finishes the task, though `getCur` takes any nonzero flag as progress.
    return flag == 1;
}

std::string TaskInfo::getTaskDesc() const {
    const std::string format = trId("task_d_%d", id);
    if (id == kHandInItems) return formatText(format, getMax(), xmlPropInfo::getName(p1));
    // A stage id packs map and stage: 305 is stage 5 of map 3.
    if (id == kGivenStage) return formatText(format, p1 / kStagesPerMap, p1 % kStagesPerMap, getMax());
    if (in(id, kFirstTechnology, kLastTechnology)) return formatText(format, trId("tn%d", p1), p2);
    if (in(id, kFirstProficiency, kLastProficiency))
        return formatText(format, gGetPartName(static_cast<EquipType>(p1)), p2);
    if (in(id, kFirstTraining, kLastTraining)) return formatText(format, attributeName(p1), p2);
    if (id == kReachLevel || id == kCountUp) return formatText(format, p1);
    return formatText(format, getMax());
}

bool isServerHourIn(int start, int end) {
    const int hour = GlobalProxy::shared().getServerTM().tm_hour;
    // `start` must be below `end`, both within one day; equal hours make an empty window.
    return hour >= start && hour < end;
}

bool DailyTask::expired() const {
    // Holds from the hour `claimEnd` to the end of the server's day: with 14, from 14:00 on. A
    // claimed task does not expire.
    return isTimed() && !claimed && GlobalProxy::shared().getServerTM().tm_hour >= claimEnd;
}

std::string DailyTask::getIconName() const {
    return formatText("dtc_%02d.png", type);
}

std::string DailyTask::getDesc() const {
    return trId("DailyTaskDesc%d", type);
}

} // namespace velmora
