// What the game prompts the player to do: the lessons that are due, and the red badges.
#include <cmath>

#include "game/data/Lookup.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"

namespace velmora {
namespace {

// The last level at which the lesson is still offered: 10 qualifies, 11 does not.
constexpr int kLastBagLessonLevel = 10;
constexpr float kUndertrainedShare = 0.4f;

bool isPositive(int number) {
    return number > 0;
}

} // namespace

// A step missing from the tables counts as not ended, so false alone does not prove that the step
// exists.
bool UserProxy::isLessonEnd(int part, int step) const {
    const xmlStepInfo* info = StaticGlobal::shared().getStepInfo(part, step);
    return info && info->next == xmlStepInfo::kEnd;
}

// Decides in two stages: the step recorded by the server can rule the lesson out, and only then
// does the player's present state decide.
bool UserProxy::canLesson(int part) const {
    const xmlPartInfo* lesson = StaticGlobal::shared().getPartInfo(part);
    if (!lesson) return false;
    // A lesson without a recorded step has not been started and passes. A recorded one is refused
    // if its step is no longer part of the lesson, is the last, or is listed as finishing it.
    if (const int* reached = findRow(guideSteps, part))
        if (!lesson->steps.contains(*reached) || isLessonEnd(part, *reached) || contains(lesson->finish, *reached))
            return false;
    // Training, tech and enhancing are taught only while nothing of the kind has been done: one
    // value above 0 ends the offer. An empty list also counts as nothing done.
    switch (part) {
    case LessonId::kTrain: return std::ranges::none_of(trainValues.values(), isPositive);
    case LessonId::kTech: return std::ranges::none_of(techLevels.values(), isPositive);
    case LessonId::kFriend: return FriendProxy::shared().friendCount > 0;
    case LessonId::kEnhance:
        return std::ranges::none_of(EquipProxy::shared().equips, isPositive, &EquipInfo::enhanceLevel);
    case LessonId::kBag: return user.level <= kLastBagLessonLevel;
    default: return true;
    }
}

// One stat that lags is enough. The yardstick is two thirds of the level's base stat, rounded up:
// a base of 100 gives 67, so 26 trained points (0.39) set the mark and 27 (0.40 and a little more)
// do not.
bool UserProxy::isTrainMark() const {
    const xmlLevelInfo& base = StaticRole::shared().getLevelInfo(user.level);
    for (TrainStat stat : {TrainStat::Str, TrainStat::Dex, TrainStat::Vit}) {
        const float cap = std::ceil(2.0f * static_cast<float>(base.stat(stat)) / 3.0f);
        // A base stat of 0 makes the cap 0; it is skipped to avoid dividing by it.
        if (cap != 0 && static_cast<float>(trainValues[static_cast<int>(stat)]) / cap <= kUndertrainedShare)
            return true;
    }
    return false;
}

bool UserProxy::isTechMark() const {
    const auto& costs = StaticGlobal::shared().tech.costs;
    for (int i = 0; i < std::ssize(costs); ++i) {
        const int level = techLevels[i];
        // The present level is the index of the next level's price, and a level at the end of the
        // list has nothing left to buy. Tech also stays within the player's level: at tech level 3
        // with enough points, a player of level 4 gets the mark and one of level 3 does not.
        if (level < costs[i].size() && user.technologyPoint >= costs[i][level] && level < user.level) return true;
    }
    return false;
}

int UserProxy::getRaidListCount() const {
    return DungeonsProxy::shared().goblinFightListCount;
}

int UserProxy::getDungeonFinishCount() const {
    return static_cast<int>(DungeonsProxy::shared().getDungeonRewardList().size());
}

int UserProxy::getLevelGiftCount() const {
    int count = 0;
    // Each comparison adds 0 or 1. With gifts at 5, 10 and 15, a player of level 12 who has
    // claimed the first gets 1.
    for (const auto& [level, gift] : StaticGlobal::shared().levelGifts) count += level <= user.level && !hasDraw(level);
    return count;
}

// Gives 1 or 0, and stays 0 on a day that has no row in the table, even if the server reports an
// unclaimed reward.
int UserProxy::getLoginRewardCount() const {
    const auto isToday = [&](const auto& row) { return row.second.day == loginDays; };
    return loginRewardSts == 1 && std::ranges::any_of(StaticGlobal::shared().loginRewards, isToday);
}

int UserProxy::getRewardCount() const {
    const StaticGlobal& tables = StaticGlobal::shared();
    // Counts and yes-or-no marks are added alike, a mark weighing 1. Training and tech are tested
    // only from the level their tables set, so no badge points to them earlier.
    return MessageProxy::shared().getUnreadCount(true, true) + getLoginRewardCount() + getLevelGiftCount() +
           getRaidListCount() + getDungeonFinishCount() + getShareCount() + PropProxy::shared().getOriCount() +
           (user.level >= tables.train.level && isTrainMark()) + (user.level >= tables.tech.level && isTechMark()) +
           GlobalProxy::shared().eventNew;
}

} // namespace velmora
