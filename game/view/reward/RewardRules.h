// The reward centre's rules apart from its views: the six days of the login card, the stage awards in their two runs
// and the text of a gift's coins and gems.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/tables/records/Rewards.h"

namespace velmora::reward {

// The card's days around the login-day count: the first whose day reaches it, the one before and four after (or
// the first six); fewer at the table's end, none when no day reaches it.
std::vector<xmlLoginReward> loginWindow(const std::map<int, xmlLoginReward>& table, int loginDays);

// What the card shows of a window.
struct LoginCard {
    int claimable = -1;        // the place in the window of today's prize, while it can be claimed
    int daysToNext = -1;       // -1 when none is ahead
    std::optional<int> nextAt; // the place of the next prize
};
LoginCard loginCard(const std::vector<xmlLoginReward>& window, int loginDays, bool canClaim);

enum class AwardKind { Claimable = 0, NotReached = 1 };
struct OtherAwardInfo {
    AwardKind kind;
    xmlStageFinshReward award; // a copy, so that a row outlives a reload of the tables
};
// First the unclaimed awards of the maps passed, then, unless the world is finished, those from the current stage on.
std::vector<OtherAwardInfo> stageAwardRows(const std::map<int, xmlStageFinshReward>& awards,
                                           const std::vector<int>& claimed, int dungeonMax, bool worldFinished);

// "1,000 Coins, 20 Gems", or one of the two.
std::string giftText(int coins, int gems);

} // namespace velmora::reward
