// What the arena's screens work out before they draw: the heights of its lists, its countdowns and counts, the
// challenge rule, the projected place of the day's honour ranking and the tip of the day's points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct xmlIntegral;

// The ranked list: one expanded row and plain rows, each after the first overlapping its upper neighbour.
inline constexpr float kPlainRowHeight = 103, kScaleRowHeight = 164, kRankedRowOverlap = 2;
float rankedListHeight(int count);

// The arena ranking: the first three rows are taller.
inline constexpr float kTopRankRowHeight = 87, kRankRowHeight = 80;
inline constexpr int kTopRankRows = 3;
float rankListHeight(int count);
float rankRowHeight(int index);

// The wait for the daily payout: whole days as "TimeLater", else "hh:mm:ss".
std::string payoutCountdownText(std::int64_t remaining);
// "used/allowed" as the screen shows the attempts left: "0" below the unlock level.
std::string attemptsText(int level, int unlockLevel, int used, int allowed, int daily);

enum class ChallengeStep { ClearCoolDown, Fight, BuyAttempts };
// A running cool-down first, then the attempts; a cool-down that ends now has ended.
ChallengeStep challengeStep(std::int64_t now, std::int64_t coolDownEnd, int used, int allowed);

// The projected place of today's points among the day's, in order: that of the first at most as high; past the last,
// "later" than the last; none in an empty ranking.
struct ProjectedPlace {
    enum Kind { None, At, Later } kind = None;
    int place = 0;
};
ProjectedPlace projectedPlace(const std::vector<int>& dayPoints, int points);

// The tip about today's points: the reward of the next threshold, in its kind's format. Empty without a threshold
// or without a format for its kind.
std::string integralTip(const xmlIntegral* next);

} // namespace velmora
