/*
 * Turns a task reward into the parts of a line or into one message, and orders, measures and
 * scrolls the daily goals. The functions share no state and leave their arguments unchanged, so
 * they can be called in whatever order a screen needs. Amounts go through the same grouping helper
 * in the line and, but for skill points, in the message.
 */
#include "game/view/task/TaskRules.h"

#include <cmath>

#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"

namespace velmora::tasks {
namespace {

constexpr float kAfterPicture = 5, kAfterLabel = 10;
constexpr float kDailyRow = 121, kDailyGap = 10;
constexpr float kScrolledIn = -1; // an offset above this is the top, or the bounce

} // namespace

std::vector<LinePart> rewardLine(const TaskReward& reward) {
    std::vector<LinePart> parts;
    if (reward.exp > 0) parts.push_back({.text = tr("Exp") + " " + gTQCommaPrint(reward.exp), .gapAfter = kAfterLabel});
    if (reward.coin > 0) {
        // A picture and its amount are two parts: the small gap ties them together and the larger
        // one after the amount sets off the next reward.
        parts.push_back({.picture = "icon_coin.png", .gapAfter = kAfterPicture});
        parts.push_back({.text = gTQCommaPrint(reward.coin), .gapAfter = kAfterLabel});
    }
    if (reward.tech != 0)
        parts.push_back({.text = tr("SkillPoint") + ": " + gTQCommaPrint(reward.tech), .gapAfter = kAfterLabel});
    if (reward.money != 0) {
        parts.push_back({.picture = "icon_money.png", .gapAfter = kAfterPicture});
        // The last possible part, so it keeps the default gap of 0.
        parts.push_back({.text = gTQCommaPrint(reward.money)});
    }
    return parts;
}

std::string rewardMessage(const TaskReward& reward) {
    std::vector<std::string> parts;
    if (reward.coin > 0) parts.push_back(formatText("%s %s", tr("Coin"), gTQCommaPrint(reward.coin)));
    if (reward.money > 0) parts.push_back(formatText("%s %s", tr("Money"), gTQCommaPrint(reward.money)));
    if (reward.exp > 0) parts.push_back(tr("Exp") + " " + gTQCommaPrint(reward.exp));
    if (reward.tech > 0) parts.push_back(formatGrouped("%s %d", {tr("SkillPoint"), reward.tech}));
    // Without this an empty reward would yield the bare title and a colon.
    if (parts.empty()) return {};
    std::string message = tr("RewardTitle") + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i) message += (i == 0 ? "" : ", ") + parts[i];
    return message;
}

std::vector<DailyTask> dailyOrder(const std::vector<DailyTask>& goals) {
    // Tested before canClaim in the passes below, so an expired goal counts as finished whatever
    // canClaim says.
    const auto done = [](const DailyTask& goal) { return goal.claimed || goal.expired(); };
    // Three passes put each goal in exactly one group and keep the given order within it:
    // claimable A, open B, claimed C, open D become C, B, D, A.
    std::vector<DailyTask> ordered;
    for (const DailyTask& goal : goals)
        if (done(goal)) ordered.push_back(goal);
    for (const DailyTask& goal : goals)
        if (!done(goal) && !goal.canClaim()) ordered.push_back(goal);
    for (const DailyTask& goal : goals)
        if (!done(goal) && goal.canClaim()) ordered.push_back(goal);
    return ordered;
}

float dailyContentHeight(int rows) {
    // Gaps lie only between rows: three rows give 3 * 121 + 2 * 10 = 383. Without the check, no
    // rows would give -10.
    return rows <= 0 ? 0 : std::floor(rows * kDailyRow + (rows - 1) * kDailyGap);
}

float dailyOffset(float viewHeight, float contentHeight, float remembered) {
    const float top = viewHeight - contentHeight;
    // With a view of 400 and content of 907 the top is -507: a remembered -200 is kept, while -600
    // or 0 falls back to -507. Content that fits the view ignores the remembered offset.
    return top < 0 && remembered > top && remembered < kScrolledIn ? remembered : top;
}

} // namespace velmora::tasks
