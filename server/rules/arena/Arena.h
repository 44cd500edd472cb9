// The arena as the stand-in server keeps it: one ladder that all players share, each player's fights, and what a
// player holds of the arena (cool-down, attempts, honour points, the free pools on offer).
#pragma once

#include "server/player/Context.h"

namespace server {

/// Between two fights, whoever starts them.
constexpr int kArenaCoolDown = 10 * kMinute;
/// A player's ranked opponents: this many ranks above, spread wider the further down the ladder.
constexpr int kRankedOpponents = 5;
constexpr std::size_t kHistoryKept = 20;
/// The days of the honour ranking that its history shows, yesterday first; older days are let go.
constexpr int kHistoryDays = 7;

struct ArenaRecord {
    static constexpr auto kKey = "arena";
    Int coolDownEnd = 0;
    int credit = 0;                     ///< Honour points ever won; titles are bought with them and keep them.
    Int titleRewardAt = 0;              ///< When the title's gems may next be collected.
    Int paidDay = 0;                    ///< The last server day whose payouts have been mailed.
    Int attackedAt = 0;                 ///< When a simulated player last challenged this one.
    std::vector<int> low, middle, high; ///< The free opponents on offer.

    void fields(Archive& a) {
        a("coolDownEnd", coolDownEnd)("credit", credit)("titleRewardAt", titleRewardAt)("paidDay", paidDay)(
            "attackedAt", attackedAt)("low", low)("middle", middle)("high", high);
    }
};

struct ArenaDay {
    static constexpr auto kKey = "arenaDay";
    int fights = 0;
    int creditDay = 0;

    void fields(Archive& a) { a("fights", fights)("creditDay", creditDay); }
};

/// One fight as either side keeps it.
struct ArenaFight {
    Int time = 0;
    int other = 0;
    std::string name;
    int sex = 0, avatar = 0, vip = 0;
    int defended = 0; ///< 1: the other player started it.
    int won = 0;      ///< 1: this side won.
    int rank = 0;     ///< This side's rank afterwards.
    int coin = 0;
    Json round; ///< [attacker's units, defender's units, {"round"}]

    void fields(Archive& a) {
        a("time", time)("other", other)("name", name)("sex", sex)("avatar", avatar)("vip", vip)("defended", defended)(
            "won", won)("rank", rank)("coin", coin)("round", round);
    }
};

/// The ladder, gids by rank from 1. Simulated players start at the rank of their gid; a real player joins at the end
/// on first asking.
struct Ladder {
    std::vector<int> order;
    std::map<int, int> trend; ///< 1 risen, 2 fallen, since the last change.

    void fields(Archive& a) { a("order", order)("trend", trend); }

    /// 0 when not on it.
    int rankOf(int gid) const;
    int join(int gid);
    int at(int rank) const { return order.at(static_cast<std::size_t>(rank - 1)); }
    /// The lower-ranked winner takes the other's place.
    void swap(int winner, int loser);
};

Ladder loadLadder(Context& c);
void saveLadder(Context& c, const Ladder& ladder);

std::vector<ArenaFight> loadFights(Context& c, int gid);
/// Newest first, at most `kHistoryKept`.
void keepFight(Context& c, int gid, ArenaFight fight);

/// The ranked opponents of the player at that rank.
std::vector<int> rankedOpponents(const Ladder& ladder, int rank);
/// The VIP level of anyone who has paid that much.
int vipOfPay(const TableFiles& tables, int pay);
/// The coins that a rank earns a day, as the client reads Pvp.xml.
int rankAward(const TableFiles& tables, int rank);
int arenaLevel(const Context& c);

/// The ranking of the day by points of the day: simulated players score from the day alone.
struct DayEntry {
    int gid = 0;
    int creditDay = 0;
};
std::vector<DayEntry> dayRanking(Context& c, Int day);
void scoreDay(Context& c, int points);

} // namespace server
