// The shared ladder, the fights each player keeps, and the day's honour ranking.
#include "server/player/Population.h"
#include "server/rules/arena/Arena.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

/// Simulated players who score honour points on a day, and how many they score at most.
constexpr int kDayScorers = 12;
constexpr int kMostSimulatedPoints = 90;

// The plain day number, so that `scoreDay` can drop old days by comparing numbers.
std::string dayKey(Int day) {
    return std::to_string(day);
}

} // namespace

int Ladder::rankOf(int gid) const {
    const auto it = std::ranges::find(order, gid);
    return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

// Joining twice is harmless, as a present gid just gets its rank back. The change lives in this
// copy until `saveLadder`.
int Ladder::join(int gid) {
    if (const int rank = rankOf(gid)) return rank;
    order.push_back(gid);
    return static_cast<int>(order.size());
}

void Ladder::swap(int winner, int loser) {
    const int up = rankOf(winner), down = rankOf(loser);
    // A smaller number is a higher rank. Nothing moves if either is missing or the winner already
    // stands above; a winner at 8 and a loser at 5 trade places.
    if (up == 0 || down == 0 || up < down) return;
    std::swap(order[static_cast<std::size_t>(up - 1)], order[static_cast<std::size_t>(down - 1)]);
    trend[winner] = 1;
    trend[loser] = 2;
}

Ladder loadLadder(Context& c) {
    Ladder ladder = fromSaved<Ladder>(c.store.get("arena", "ladder"));
    // Before the first save the ladder is filled with gids 1 to `kSimulatedCount`, which makes
    // each one's rank its gid. Storing it is left to the callers.
    if (ladder.order.empty()) {
        ladder.order.resize(kSimulatedCount);
        std::iota(ladder.order.begin(), ladder.order.end(), 1);
    }
    return ladder;
}

void saveLadder(Context& c, const Ladder& ladder) {
    c.store.put("arena", "ladder", toSaved(ladder));
}

std::vector<ArenaFight> loadFights(Context& c, int gid) {
    if (isSimulated(gid)) return {};
    return fromSaved<std::vector<ArenaFight>>(c.store.get("arenaFights", std::to_string(gid)));
}

void keepFight(Context& c, int gid, ArenaFight fight) {
    if (isSimulated(gid)) return;
    std::vector<ArenaFight> fights = loadFights(c, gid);
    fights.insert(fights.begin(), std::move(fight));
    // New fights go in at the front, so the cut drops the oldest: a 21st fight pushes out the
    // first.
    if (fights.size() > kHistoryKept) fights.resize(kHistoryKept);
    c.store.put("arenaFights", std::to_string(gid), toSaved(fights));
}

// Near the top every rank above is an opponent; further down the next rank up and then wider steps, so a climb takes
// a few wins.
std::vector<int> rankedOpponents(const Ladder& ladder, int rank) {
    std::vector<int> gids;
    // Ranks 1 to 6 without one's own, so the count stays at five: rank 3 gets 1, 2, 4, 5 and 6,
    // some of them below him.
    if (rank <= kRankedOpponents + 1) {
        for (int r = 1; r <= std::min<int>(kRankedOpponents + 1, std::ssize(ladder.order)); ++r)
            if (r != rank) gids.push_back(ladder.at(r));
        return gids;
    }
    // Rank 30 has step 1 and gets 29 to 25; rank 100 has step 2 and gets 99, 97, 95, 93 and 91.
    const int step = std::max(1, rank / 40);
    for (int i = 0; i < kRankedOpponents; ++i) gids.push_back(ladder.at(std::max(1, rank - 1 - i * step)));
    return gids;
}

int vipOfPay(const TableFiles& tables, int pay) {
    const std::vector<int> thresholds = tables.row("Vip", "vip")["pay"].asInts();
    // Counts the thresholds that the payment reaches, and needs them in ascending order. With 10,
    // 50 and 100, a payment of 49 gives 1 and 50 gives 2.
    return static_cast<int>(std::ranges::upper_bound(thresholds, pay) - thresholds.begin());
}

int rankAward(const TableFiles& tables, int rank) {
    for (const Json& row : tables.rows("Pvp", "reward")) {
        const std::vector<int> range = row["index"].asInts();
        const std::vector<int> coin = row["coin"].asInts();
        // `index` is the first and last rank of the row, with -1 for no end. Rows of another shape
        // are passed over.
        if (range.size() != 2 || coin.empty() || rank < range[0] || (range[1] != -1 && rank > range[1])) continue;
        // One amount per rank, the last repeated: with 500, 400, 300 from rank 1, rank 5 gets 300.
        if (row["down"].asInt() == 0) return coin.at(std::min<std::size_t>(rank - range[0], coin.size() - 1));
        // Without a positive step width the first amount holds for the whole range; this also
        // keeps the division below from dividing by zero.
        if (coin.size() < 3 || coin[2] <= 0) return coin[0];
        // The three values are start, drop and ranks per drop. With 1000, 50, 10 from rank 101,
        // rank 125 is 24 / 10 = 2 drops down and gets 900.
        return std::max(0, coin[0] - (rank - range[0]) / coin[2] * coin[1]);
    }
    return 0;
}

int arenaLevel(const Context& c) {
    return c.tables.row("Pvp", "pvp")["level"].asInt();
}

std::vector<DayEntry> dayRanking(Context& c, Int day) {
    std::vector<DayEntry> entries;
    // Worked out from gid and day alone, so each call for a day gives the same scores without
    // storing them. Gid 3 on day 2 has (111 + 22) % 80 + 10 = 63.
    for (int gid = 1; gid <= kDayScorers; ++gid)
        entries.push_back({gid, 10 + static_cast<int>((gid * 37 + day * 11) % (kMostSimulatedPoints - 10))});
    const Json saved = c.store.get("creditDay", dayKey(day));
    // The keys are the gids that `scoreDay` wrote as text.
    for (const auto& [key, points] : saved.members()) entries.push_back({std::stoi(key), points.asInt()});
    // Equal scores go by the lower gid, so a place shown in the ranking is also the place that is
    // paid.
    std::ranges::stable_sort(entries, [](const DayEntry& a, const DayEntry& b) {
        return a.creditDay != b.creditDay ? a.creditDay > b.creditDay : a.gid < b.gid;
    });
    return entries;
}

void scoreDay(Context& c, int points) {
    Json saved = c.store.get("creditDay", dayKey(c.now.day()));
    if (saved.isNull()) saved = Json::object();
    const std::string key = std::to_string(c.player.gid);
    saved[key] = saved[key].asInt() + points;
    c.store.put("creditDay", dayKey(c.now.day()), saved);
    // On day 100 this keeps days 93 to 100, just what the history and yesterday's payout read.
    c.store.eraseBelow("creditDay", c.now.day() - kHistoryDays);
}

} // namespace server
