/*
 * Pure calculations behind the arena's screens: they take plain values, read no proxy or clock,
 * and return sizes, texts or a decision. The screens pass in the current state and draw the
 * result, so a rule can be changed here without touching any node.
 */
#include "game/view/challenge/ChallengeRules.h"

#include <algorithm>

#include "game/core/DateText.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/core/text/StringUtil.h"
#include "game/data/tables/StaticChallenge.h"

namespace velmora {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
// Reward kinds up to this one are amounts of coins or gems, printed with separators.
constexpr int kLastGroupedKind = 1;

} // namespace

float rankedListHeight(int count) {
    // Ten rows give 164 + 9 * (103 - 2) = 1073. It does not matter which row is expanded, as the
    // total stays the same.
    return kScaleRowHeight + (kPlainRowHeight - kRankedRowOverlap) * static_cast<float>(count - 1);
}

float rankRowHeight(int index) {
    // The index counts from 0, so rows 0 to 2 are the tall ones.
    return index < kTopRankRows ? kTopRankRowHeight : kRankRowHeight;
}

float rankListHeight(int count) {
    // Five rows give 3 * 87 + 2 * 80 = 421; a negative count is taken as 0.
    if (count <= kTopRankRows) return kTopRankRowHeight * static_cast<float>(std::max(0, count));
    return kTopRankRowHeight * kTopRankRows + kRankRowHeight * static_cast<float>(count - kTopRankRows);
}

std::string payoutCountdownText(std::int64_t remaining) {
    // A time already past counts as zero. Then 86399 seconds still print as a clock, while 86400
    // and 172799 both print as one day, since the division drops the rest.
    remaining = std::max<std::int64_t>(0, remaining);
    if (const std::int64_t days = remaining / kDaySeconds; days >= 1) return tr("TimeLater", static_cast<int>(days));
    return countdownText(static_cast<double>(remaining));
}

std::string attemptsText(int level, int unlockLevel, int used, int allowed, int daily) {
    if (level < unlockLevel) return "0";
    // With 3 used of 10 allowed and a daily figure of 12, the text is "7/12".
    return formatText("%d/%d", allowed - used, daily);
}

ChallengeStep challengeStep(std::int64_t now, std::int64_t coolDownEnd, int used, int allowed) {
    if (coolDownEnd > now) return ChallengeStep::ClearCoolDown;
    return used < allowed ? ChallengeStep::Fight : ChallengeStep::BuyAttempts;
}

ProjectedPlace projectedPlace(const std::vector<int>& dayPoints, int points) {
    if (dayPoints.empty()) return {};
    // The points must run from high to low. Among 50, 40, 30, a score of 40 gets place 2, since a
    // tie takes the place of the equal entry; 60 gets place 1, and 20 gets Later with 3.
    const auto it = std::ranges::find_if(dayPoints, [points](int p) { return p <= points; });
    if (it == dayPoints.end()) return {ProjectedPlace::Later, static_cast<int>(dayPoints.size())};
    return {ProjectedPlace::At, static_cast<int>(it - dayPoints.begin()) + 1};
}

std::string integralTip(const xmlIntegral* next) {
    if (!next) return {};
    const std::vector<std::string> formats = StringUtil::split(tr("IntegralRewardKey"), "|");
    // The kind indexes the "|"-separated formats of one localized string, so their order and
    // number must match the kinds. With three formats, kind 3 gives an empty tip rather than
    // reading past the end.
    if (next->type < 0 || next->type >= std::ssize(formats)) return {};
    const std::string& format = formats[static_cast<std::size_t>(next->type)];
    const std::string reward = next->type <= kLastGroupedKind ? formatText(format, gTQCommaPrint(next->bonus))
                                                              : formatText(format, next->bonus);
    return trGrouped("HonourCanGetReward", next->honour, reward);
}

} // namespace velmora
