// Ranked and free challenges: the lists, the fights, the cool-down and the replays. Both kinds share the day's
// attempts and the cool-down; a ranked win over a higher rank swaps the two places. Simulated players challenge a
// player of the ladder from time to time, and another real player's challenge lands in his history too.
#include "server/combat/Fight.h"
#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/arena/Arena.h"
#include "server/rules/purchase/PopUps.h"

#include <algorithm>

namespace server {
namespace {

// Runs the arena's lists, fights and replays. A challenge passes the attempt checks, must name an
// opponent on offer and then goes through `challenge`, which fights, moves the ladder, pays and
// writes both histories. Ranked offers are worked out again from the shared ladder at the time of
// the challenge, while free offers are kept in the player's record by `getFreedomList`. The
// catch-up hook lets a simulated player attack by the same fight code, without touching the
// player's attempts or cool-down.
constexpr int kPoolSize = 3;
/// Levels between the free pools: the lower ones sit below the player, the higher above.
constexpr int kPoolLevelStep = 6;
// Measured from `attackedAt`, which joining the ladder also sets.
constexpr int kSimulatedAttackEvery = 6 * kHour;
constexpr int kRankingRows = 30;

// The values serve as indexes into the pools and as the multiplier in `freePayout`, so their order
// must match the pool arrays in `getFreedomList` and `challengeFree`.
enum class Tier { Low = 0, Middle = 1, High = 2 };

struct Payout {
    int coin = 0;
    int credit = 0;
};

// At level 20 a win pays 200 + 30 * 20 = 800 coins and 10 points, a loss 200 coins and 3 points.
Payout rankedPayout(int level, bool won) {
    return won ? Payout{200 + 30 * level, 10} : Payout{10 * level, 3};
}

// At level 20 a win pays 400, 600 or 800 coins and 5, 10 or 15 points from low to high tier. A
// loss pays 100 coins and 2 points whatever the tier.
Payout freePayout(int level, Tier tier, bool won) {
    const int step = static_cast<int>(tier);
    return won ? Payout{(20 + 10 * step) * level, 5 + 5 * step} : Payout{5 * level, 2};
}

// The unit starts with full life. Callers put the attacker at position 0 and the defender at 1.
Unit unitOf(const TableFiles& tables, const Player& player, int pos) {
    const Fighter fighter = playerFighter(tables, player);
    return {.fighter = fighter, .life = fighter.life, .pos = pos, .type = 1};
}

// `pvpTimes` is the number of fights used today, not the number left.
Json attemptsJson(Context& c) {
    return {{"pvpRewardTime", c.now.untilTomorrow()},
            {"pvpCDTime", c.now.until(c.player.state<ArenaRecord>().coolDownEnd)},
            {"pvpTimes", c.player.today<ArenaDay>().fights},
            {"pvpMaxTimes", allowedArenaFights(c)}};
}

// Puts the player on the ladder at the first call and saves it then; later calls just look the
// rank up. The caller's ladder is changed in place, so it already holds the new rank.
int myRank(Context& c, Ladder& ladder) {
    // Asked before `join`, after which the player has a rank in either case.
    const bool joined = ladder.rankOf(c.player.gid) != 0;
    const int rank = ladder.join(c.player.gid);
    if (!joined) {
        ArenaRecord& record = c.player.state<ArenaRecord>();
        // Starts both clocks. Zero in either field means "not on the ladder" to `simulatedAttack`
        // and `mailPayouts`, and today's date puts the first payout on the next day.
        record.attackedAt = c.now.seconds;
        record.paidDay = c.now.day();
        saveLadder(c, ladder);
    }
    return rank;
}

Json getChallengeList(Context& c) {
    requireLevel(c, arenaLevel(c));
    Ladder ladder = loadLadder(c);
    const int rank = myRank(c, ladder);
    Json rows = Json::array();
    for (const int gid : rankedOpponents(ladder, rank)) {
        const Player other = findPlayer(c, gid);
        const Fighter fighter = playerFighter(c.tables, other);
        rows.push({{"i", ladder.rankOf(gid)},
                   {"gid", gid},
                   {"name", other.name},
                   {"avata", other.avatar},
                   {"level", other.level},
                   {"sex", other.sex},
                   {"atk", fighter.atk},
                   {"def", fighter.def},
                   {"life", fighter.life},
                   {"vip", vipOfPay(c.tables, other.pay)}});
    }
    Json reply = attemptsJson(c);
    reply.merge({{"rank", rank}, {"challengeList", rows}});
    return reply;
}

// Three pools of simulated players, weaker, alike and stronger, none twice.
Json getFreedomList(Context& c) {
    requireLevel(c, arenaLevel(c));
    ArenaRecord& record = c.player.state<ArenaRecord>();
    std::vector<int> taken;
    Json lists = Json::object();
    // Points into the saved record, so filling a pool here is what later lets `challengeFree`
    // accept its gids.
    const std::pair<const char*, std::vector<int>*> pools[] = {
        {"low", &record.low}, {"middle", &record.middle}, {"higher", &record.high}};
    // A level 20 player gets pools around 14, 20 and 26. The floor of 1 shifts all three for low
    // levels: level 3 gives 1, 7 and 13.
    int level = std::max(1, c.player.level - kPoolLevelStep);
    for (int at = 0; at < std::ssize(pools); ++at) {
        const auto& [key, pool] = pools[at];
        // Each request draws the pools anew, which also replaces opponents already fought.
        pool->clear();
        // Asks for 9 candidates because the earlier pools may have taken up to 6 of them, which
        // still leaves 3.
        for (const int gid : simulatedNear(c, level, kPoolSize * 3))
            if (std::ranges::find(taken, gid) == taken.end() && std::ssize(*pool) < kPoolSize) {
                pool->push_back(gid);
                taken.push_back(gid);
            }
        const Tier tier = static_cast<Tier>(at);
        Json rows = Json::array();
        for (const int gid : *pool) {
            const Player other = findPlayer(c, gid);
            const Fighter fighter = playerFighter(c.tables, other);
            // The points shown are those of a win, the same that `challengeFree` pays for this
            // tier.
            rows.push(Json::array({gid, other.name, other.avatar, other.sex, other.level,
                                   freePayout(c.player.level, tier, true).credit, 0, fighter.atk, fighter.def,
                                   fighter.life}));
        }
        lists[key] = std::move(rows);
        level += kPoolLevelStep;
    }
    Json reply = attemptsJson(c);
    // This list does not join the ladder, so the rank is 0 for a player who has not yet asked for
    // the ranked one.
    reply.merge({{"rank", loadLadder(c).rankOf(c.player.gid)}, {"challengeList", lists}});
    return reply;
}

// Checks and changes nothing; `challenge` counts the fight and starts the cool-down. A fight is
// allowed from the very second the cool-down ends, and with 5 attempts allowed the fifth passes at
// a count of 4.
void requireAttempt(Context& c) {
    requireLevel(c, arenaLevel(c));
    require(c.now.seconds >= c.player.state<ArenaRecord>().coolDownEnd, Error::CoolDown);
    require(c.player.today<ArenaDay>().fights < allowedArenaFights(c), Error::LimitReached);
}

// `won`, `rank` and `coin` belong to the side that keeps the entry, `other` is its opponent. Name,
// avatar and VIP level are copied, so the history shows the opponent as he was at the time of the
// fight.
ArenaFight sideOf(const Context& c, const Player& other, bool defended, bool won, int rank, int coin,
                  const Json& round) {
    return {.time = c.now.seconds,
            .other = other.gid,
            .name = other.name,
            .sex = other.sex,
            .avatar = other.avatar,
            .vip = vipOfPay(c.tables, other.pay),
            .defended = defended ? 1 : 0,
            .won = won ? 1 : 0,
            .rank = rank,
            .coin = coin,
            .round = round};
}

// Fights, pays and records the fight for both sides; the ladder moves on a ranked win.
Json challenge(Context& c, int gid, const Payout& won, const Payout& lost, bool ranked) {
    const Player other = findPlayer(c, gid);
    const Unit hero = unitOf(c.tables, c.player, 0), enemy = unitOf(c.tables, other, 1);
    const FightRecord record = fight(hero, {enemy}, c.random);
    Json battle = sideForm(record, hero, {enemy});
    const Json round = Json::array({battle["heros"], battle["enemys"], {{"round", battle["round"]}}});

    // Loaded here rather than passed in; a player who joined a moment ago is on it because
    // `myRank` saved it.
    Ladder ladder = loadLadder(c);
    // The swap itself ignores a win over someone further down: rank 40 beating 36 trades places,
    // rank 3 beating 5 does not.
    if (ranked && record.win) ladder.swap(c.player.gid, gid);
    saveLadder(c, ladder);
    const Payout& payout = record.win ? won : lost;
    grant(c, Currency::Coins, payout.coin);
    ArenaRecord& mine = c.player.state<ArenaRecord>();
    ArenaDay& today = c.player.today<ArenaDay>();
    // Counted for a loss as well, as is the cool-down.
    ++today.fights;
    mine.coolDownEnd = c.now.seconds + kArenaCoolDown;
    // The points go to three tallies that must move together: the lifetime total that titles ask
    // for, the player's own count for today, and the shared ranking of the day.
    mine.credit += payout.credit;
    today.creditDay += payout.credit;
    scoreDay(c, payout.credit);
    // Read after the swap, so both histories show the ranks that the fight led to. A free
    // challenger who is not on the ladder gets 0.
    const int rank = ladder.rankOf(c.player.gid);
    keepFight(c, c.player.gid, sideOf(c, other, false, record.win, rank, payout.coin, round));
    // The defender's entry has the result turned round and no coins. `keepFight` drops it when the
    // defender is simulated.
    keepFight(c, gid, sideOf(c, c.player, true, !record.win, ladder.rankOf(gid), 0, round));
    c.report(Deed::FightArena);
    // A win reports both deeds, the fight and the victory.
    if (record.win) c.report(Deed::WinArena);

    battle["reward"]["coin"] = payout.coin;
    return {{"battle", battle},
            {"credit", payout.credit},
            {"player",
             {{"coin", c.player.coin},
              {"pvpTimes", today.fights},
              {"pvpCDTime", c.now.until(mine.coolDownEnd)},
              {"rank", rank},
              {"credit", mine.credit},
              {"creditDay", today.creditDay}}}};
}

Json challengePlayer(Context& c) {
    const int gid = c.params.integer("gid");
    requireAttempt(c);
    Ladder ladder = loadLadder(c);
    // Worked out from the ladder as it stands now. If ranks have moved since the client fetched
    // its list, a gid from that list may no longer be on offer.
    const std::vector<int> offered = rankedOpponents(ladder, myRank(c, ladder));
    require(std::ranges::find(offered, gid) != offered.end(), Error::NotFound);
    const int level = c.player.level;
    return challenge(c, gid, rankedPayout(level, true), rankedPayout(level, false), true);
}

Json challengeFree(Context& c) {
    const int gid = c.params.integer("gid");
    requireAttempt(c);
    ArenaRecord& record = c.player.state<ArenaRecord>();
    std::vector<int>* pools[] = {&record.low, &record.middle, &record.high};
    for (int tier = 0; tier < 3; ++tier) {
        std::vector<int>& pool = *pools[tier];
        if (const auto it = std::ranges::find(pool, gid); it != pool.end()) {
            // Taken out before the fight, so a free opponent can be fought once, won or lost,
            // until the pools are drawn again.
            pool.erase(it);
            const int level = c.player.level;
            return challenge(c, gid, freePayout(level, static_cast<Tier>(tier), true),
                             freePayout(level, static_cast<Tier>(tier), false), false);
        }
    }
    // Reached when no pool holds the gid, which includes an opponent already fought.
    refuse(Error::NotFound);
}

// Nothing to pay while no cool-down runs.
Json resetCoolDown(Context& c) {
    ArenaRecord& record = c.player.state<ArenaRecord>();
    // The price comes from the Pvp table. Payment precedes the reset, and the day's count of
    // fights stays as it is.
    if (c.now.seconds < record.coolDownEnd) pay(c, Currency::Gems, c.tables.row("Pvp", "pvp")["cdresetmoney"].asInt());
    // The present second is enough, since `requireAttempt` accepts equality.
    record.coolDownEnd = c.now.seconds;
    return {{"pvpCDTime", 0}, {"money", c.player.money}};
}

// Rows are positional arrays, newest first. A row's position is the index that `getHistoryRound`
// takes.
Json getHistory(Context& c) {
    Json rows = Json::array();
    for (const ArenaFight& f : loadFights(c, c.player.gid))
        rows.push(
            Json::array({f.time, f.other, f.name, f.defended, f.won, 0, f.rank, f.coin, f.sex, f.avatar, 1, f.vip}));
    return {{"pvpHistory", rows}};
}

Json getHistoryRound(Context& c) {
    const std::vector<ArenaFight> fights = loadFights(c, c.player.gid);
    // With 20 fights the range is 0 to 19. With none the upper bound is held at 0 to keep the
    // range valid, and the next check then refuses index 0.
    const int index = c.params.integer("index", 0, std::max(0, static_cast<int>(fights.size()) - 1));
    require(index < std::ssize(fights), Error::NotFound);
    return {{"round", fights[static_cast<std::size_t>(index)].round}};
}

Json getRank(Context& c) {
    const Ladder ladder = loadLadder(c);
    Json rows = Json::array();
    // Shows the first 30 ranks, or the whole ladder if it is shorter.
    for (int rank = 1; rank <= std::min<int>(kRankingRows, std::ssize(ladder.order)); ++rank) {
        const int gid = ladder.at(rank);
        const Player other = findPlayer(c, gid);
        const Fighter fighter = playerFighter(c.tables, other);
        // A gid without an entry has not been part of a swap and is shown as 0.
        const auto trend = ladder.trend.find(gid);
        rows.push({{"i", rank},
                   {"gid", gid},
                   {"name", other.name},
                   {"level", other.level},
                   {"sex", other.sex},
                   {"avata", other.avatar},
                   {"status", trend == ladder.trend.end() ? 0 : trend->second},
                   {"atk", fighter.atk},
                   {"def", fighter.def},
                   {"life", fighter.life}});
    }
    return {{"rank", rows}};
}

// Now and then one of the simulated just below challenges a player of the ladder, and takes his place on a win.
void simulatedAttack(Context& c) {
    if (c.player.level < arenaLevel(c)) return;
    ArenaRecord& record = c.player.state<ArenaRecord>();
    // However long the player was away, one attack follows: after 24 hours there is one, not four.
    if (record.attackedAt == 0 || c.now.seconds - record.attackedAt < kSimulatedAttackEvery) return;
    Ladder ladder = loadLadder(c);
    const int rank = ladder.rankOf(c.player.gid);
    if (rank == 0) return;
    // Set before the search for an attacker, so finding none also starts a new wait.
    record.attackedAt = c.now.seconds;
    int attacker = 0;
    // Looks at up to three ranks below, nearest first, and stops at the end of the ladder. From
    // rank 50 it tries 51, 52 and 53.
    for (int below = rank + 1; below <= std::min<int>(rank + 3, std::ssize(ladder.order)) && attacker == 0; ++below)
        if (isSimulated(ladder.at(below))) attacker = ladder.at(below);
    if (attacker == 0) return;
    const Player other = findPlayer(c, attacker);
    // The simulated player is the attacker here, so `fought.win` means that the real player lost.
    const Unit hero = unitOf(c.tables, other, 0), enemy = unitOf(c.tables, c.player, 1);
    const FightRecord fought = fight(hero, {enemy}, c.random);
    const Json battle = sideForm(fought, hero, {enemy});
    if (fought.win) ladder.swap(attacker, c.player.gid);
    saveLadder(c, ladder);
    // Kept for the player's side alone, with the result turned round and no coins.
    keepFight(c, c.player.gid,
              sideOf(c, other, true, !fought.win, ladder.rankOf(c.player.gid), 0,
                     Json::array({battle["heros"], battle["enemys"], {{"round", battle["round"]}}})));
}

void addArena(Context& c, Json& data) {
    Json& info = data["player"]["info"];
    // 0 for a player who has not joined; building the player data does not put him on the ladder.
    info["rank"] = loadLadder(c).rankOf(c.player.gid);
    info["pvpTimes"] = c.player.today<ArenaDay>().fights;
    info["pvpCDTime"] = c.now.until(c.player.state<ArenaRecord>().coolDownEnd);
}

const Feature feature([](Rules& rules) {
    rules.command("GetPvpChallengeList", getChallengeList);
    rules.command("PvpGetFreedomList", getFreedomList);
    rules.command("PvpChallengePlayer", challengePlayer);
    rules.command("PvpFreedomChallengePlayer", challengeFree);
    rules.command("PvpResetCDTime", resetCoolDown);
    rules.command("GetPvpHistory", getHistory);
    rules.command("GetPvpHistoryRound", getHistoryRound);
    rules.command("GetPvpRank", getRank);
    rules.catchUp += simulatedAttack;
    rules.playerData += addArena;
});

} // namespace
} // namespace server
