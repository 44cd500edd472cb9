/*
 * Works out what the reward views show from tables and player values passed in, keeping no state
 * of its own. For the login card, loginWindow cuts a run of rows from the calendar and loginCard
 * then finds today's and the next prize as indices into that same run. The stage award rows and
 * the gift text are independent of these two.
 */
#include "game/view/reward/RewardRules.h"

#include <algorithm>

#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"

namespace velmora::reward {
namespace {

constexpr int kWindow = 6, kStagesPerMap = 100, kAwardStage = 10;

} // namespace

// Rows are taken in key order, so days are expected to rise with the keys. With days 1 to 30,
// count 5 gives days 4 to 9, count 1 gives 1 to 6, and count 30 gives only 29 and 30.
std::vector<xmlLoginReward> loginWindow(const std::map<int, xmlLoginReward>& table, int loginDays) {
    auto first = std::ranges::find_if(table, [&](const auto& row) { return row.second.day >= loginDays; });
    if (first == table.end()) return {};
    if (first != table.begin()) --first;
    std::vector<xmlLoginReward> window;
    for (auto row = first; row != table.end() && std::ssize(window) < kWindow; ++row) window.push_back(row->second);
    return window;
}

LoginCard loginCard(const std::vector<xmlLoginReward>& window, int loginDays, bool canClaim) {
    LoginCard card;
    // This return must come first, since minmax needs at least one row.
    if (window.empty()) return card;
    const auto [smallest, largest] = std::ranges::minmax(window, {}, [](const xmlLoginReward& row) { return row.day; });
    // On the window's last day the line counts to its smallest day, as the card has always shown it.
    if (loginDays == largest.day) card.daysToNext = smallest.day;
    // For days 4 to 9 and count 5 with a claim open, claimable is 1, daysToNext is 1 and nextAt is
    // 2. The first match wins in both cases.
    for (int i = 0; i < std::ssize(window); ++i) {
        const xmlLoginReward& row = window[i];
        if (card.claimable < 0 && canClaim && row.day == loginDays) card.claimable = i;
        if (card.daysToNext == -1 && row.day > loginDays) {
            card.daysToNext = row.day - loginDays;
            card.nextAt = i;
        }
    }
    return card;
}

std::vector<OtherAwardInfo> stageAwardRows(const std::map<int, xmlStageFinshReward>& awards,
                                           const std::vector<int>& claimed, int dungeonMax, bool worldFinished) {
    std::vector<OtherAwardInfo> rows;
    // Integer division drops the stage within the map: 205 gives 210, so award 110 is due while
    // 210 is not; from 300 on the limit is 310 and 210 becomes due.
    const int firstNotDue = dungeonMax / kStagesPerMap * kStagesPerMap + kAwardStage;
    for (const auto& [id, award] : awards) {
        // Stopping here relies on the map's ascending ids.
        if (id >= firstNotDue) break;
        if (std::ranges::find(claimed, id) == claimed.end()) rows.push_back({AwardKind::Claimable, award});
    }
    if (worldFinished) return rows;
    for (const auto& [id, award] : awards)
        if (id >= dungeonMax) rows.push_back({AwardKind::NotReached, award});
    return rows;
}

std::string giftText(int coins, int gems) {
    std::string text;
    if (coins > 0) text += formatText("%s %s", gTQCommaPrint(coins), tr("MultiCoin"));
    if (gems > 0) {
        if (coins > 0) text += ", ";
        text += formatText("%s %s", gTQCommaPrint(gems), tr("MultiGem"));
    }
    return text;
}

} // namespace velmora::reward
