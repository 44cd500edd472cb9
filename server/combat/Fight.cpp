/*
 * Plays out a fight blow by blow and writes the result as JSON. `fight` settles the order of
 * attack once, then calls `strike` for each fighter whose turn comes and takes the damage off the
 * lives held in the record. `strike` starts from `plainBlow` and draws its chances from the
 * caller's generator, so the order of the draws is part of the outcome. The two forms read the
 * finished record beside the same units that were given to `fight`, which leaves those units
 * unchanged.
 */
#include "server/combat/Fight.h"

#include "server/base/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace server {
namespace {

constexpr double kCriticalTimes = 1.5;
constexpr double kLeastShare = 0.1;
constexpr double kBlockedShare = 0.5;
constexpr double kCounterShare = 1.0 / 3;

int atLeastOne(double value) {
    return static_cast<int>(std::clamp(std::round(value), 1.0, double{std::numeric_limits<int>::max()}));
}

// `fight` does not alter the unit, so "lifeCur" here is the life at the start, beside the full
// life.
Json unitJson(const Unit& unit, int pos) {
    return {{"pos", pos}, {"type", unit.type}, {"life", unit.fighter.life}, {"lifeCur", unit.life}};
}

// The life is passed apart from the fighter because the sides differ: `monsterForm` gives the
// hero's life at the start but the monster's full life.
Json battleInfo(const Fighter& fighter, int life, int side) {
    return {{"life", life},
            {"atk", fighter.atk},
            {"def", fighter.def},
            {"blockPercent", fighter.block},
            {"criticalPercent", fighter.critical},
            {"hurt", fighter.criticalHurt},
            {"side", side}};
}

Json roundsJson(const FightRecord& record) {
    Json rounds = Json::array();
    for (const auto& round : record.rounds) {
        Json steps = Json::array();
        for (const Step& step : round) steps.push(step.json());
        rounds.push(std::move(steps));
    }
    return rounds;
}

} // namespace

Json Step::json() const {
    return Json::array({side, attacker, defender, hit ? 1 : 0, block ? 1 : 0, critical ? 1 : 0, counter, damage});
}

// An attack below 1 counts as 1 and a negative defence as 0, so the divisor is never zero. With
// attack 100, defence 50, 20 percent more damage and 10 percent resistance, 10000 / 150 = 66.7 and
// a share of 1.1 gives 73.3.
double plainBlow(const Fighter& attacker, const Fighter& defender) {
    const double atk = std::max(attacker.atk, 1);
    const double base = atk * atk / (atk + std::max(defender.def, 0));
    const double share = std::max(kLeastShare, (100.0 + attacker.atkPercent - defender.defPercent) / 100);
    return std::max(1.0, base * share);
}

Blow strike(const Fighter& attacker, const Fighter& defender, int defenderLife, Random& random) {
    Blow blow;
    blow.hit = random.chance(kHitPercent);
    // A miss ends here with no damage and no further draws.
    if (!blow.hit) return blow;
    double damage = plainBlow(attacker, defender);
    blow.critical = random.chance(attacker.critical);
    if (blow.critical) damage = damage * kCriticalTimes + attacker.criticalHurt;
    // The damage is rounded before the test for a kill, which compares whole lives. `damage`
    // itself stays unrounded for the halving below.
    blow.damage = atLeastOne(damage);
    // A killing hit is never blocked.
    if (blow.damage < defenderLife && random.chance(defender.block)) {
        blow.block = true;
        // A critical blow of 120 against a block defence of 5 comes down to 60 - 5 = 55.
        blow.damage = atLeastOne(damage * kBlockedShare - defender.blockDefence);
        // The counter is a share of the plain blow in the other direction, with no chance of a
        // miss, a critical hit or a block: a plain blow of 30 strikes back for 10.
        blow.counter = atLeastOne(plainBlow(defender, attacker) * kCounterShare);
    }
    return blow;
}

FightRecord fight(const Unit& hero, const std::vector<Unit>& enemies, Random& random) {
    FightRecord record{.heroLife = hero.life};
    // `enemiesDead` is true of an empty list, so without this return a living hero would be given
    // the win.
    if (enemies.empty()) return record; // nobody to fight: no rounds, and no win
    for (const Unit& enemy : enemies) record.enemyLives.push_back(enemy.life);

    // -1 is the hero; otherwise an index into `enemies`.
    std::vector<int> order(enemies.size() + 1);
    // The hero starts in front and the sort is stable, which is what settles ties. With a hero of
    // attack 50 and enemies of 70 and 50, the order is 0, -1, 1.
    std::iota(order.begin(), order.end(), -1);
    const auto attackOf = [&](int who) { return who < 0 ? hero.fighter.atk : enemies[who].fighter.atk; };
    std::ranges::stable_sort(order, [&](int a, int b) { return attackOf(a) > attackOf(b); });

    // Returns a reference, so that the subtractions below write straight into the record.
    const auto lifeOf = [&](int who) -> int& { return who < 0 ? record.heroLife : record.enemyLives[who]; };
    const auto enemiesDead = [&] { return std::ranges::all_of(record.enemyLives, [](int life) { return life <= 0; }); };
    const auto over = [&] { return record.heroLife <= 0 || enemiesDead(); };

    while (!over() && std::ssize(record.rounds) < kMostRounds) {
        auto& round = record.rounds.emplace_back();
        for (const int who : order) {
            // A fight can end in mid-round. This check also means that the search for a target
            // below finds a living enemy, so its index is in range.
            if (over()) break;
            // Someone who fell earlier in this round loses the turn.
            if (lifeOf(who) <= 0) continue;
            int target = -1;
            if (who < 0)
                target = static_cast<int>(std::ranges::find_if(record.enemyLives, [](int life) { return life > 0; }) -
                                          record.enemyLives.begin());
            const Fighter& attacker = who < 0 ? hero.fighter : enemies[who].fighter;
            const Fighter& defender = target < 0 ? hero.fighter : enemies[target].fighter;
            const Blow blow = strike(attacker, defender, lifeOf(target), random);
            round.push_back({.side = who < 0 ? 0 : 1,
                             .attacker = who < 0 ? 0 : enemies[who].pos,
                             .defender = target < 0 ? 0 : enemies[target].pos,
                             .hit = blow.hit,
                             .block = blow.block,
                             .critical = blow.critical,
                             .counter = blow.counter,
                             .damage = blow.damage});
            lifeOf(target) = std::max(0, lifeOf(target) - blow.damage);
            // The attacker may fall to the counter in its own turn, and the next `over` sees it.
            lifeOf(who) = std::max(0, lifeOf(who) - blow.counter);
        }
    }
    // Reaching the round limit with an enemy alive is no win, even if the hero stands.
    record.win = record.heroLife > 0 && enemiesDead();
    return record;
}

Json sideForm(const FightRecord& record, const Unit& hero, const std::vector<Unit>& enemies, bool specialBoss) {
    Json enemyUnits = Json::array();
    for (const Unit& enemy : enemies) enemyUnits.push(unitJson(enemy, enemy.pos));
    Json reply{{"win", record.win ? 1 : 0},
               {"round", roundsJson(record)},
               {"heros", Json::array({unitJson(hero, 0)})},
               {"enemys", std::move(enemyUnits)},
               {"lifeCur", record.heroLife}};
    // Only the first enemy is described, so the boss has to be first in the list.
    if (specialBoss && !enemies.empty()) reply["bossBattleInfo"]["life"] = enemies.front().fighter.life;
    return reply;
}

// The result is sent twice, at the top and inside "round". "bossLife" is what the monster has
// left, while the life in its battle info is the full one.
Json monsterForm(const FightRecord& record, const Unit& hero, const Unit& monster) {
    const int bossLife = record.enemyLives.empty() ? 0 : record.enemyLives.front();
    return {{"win", record.win ? 1 : 0},
            {"lifeCur", record.heroLife},
            {"round",
             {{"round", roundsJson(record)},
              {"playerBattleInfo", battleInfo(hero.fighter, hero.life, 0)},
              {"bossBattleInfo", battleInfo(monster.fighter, monster.fighter.life, 1)},
              {"win", record.win ? 1 : 0},
              {"playerLife", record.heroLife},
              {"bossLife", bossLife}}}};
}

} // namespace server
