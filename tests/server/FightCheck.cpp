/*
 * Replays a fight record step by step and lists where it contradicts itself. The opening lives
 * come from the unit lists, through checkUnits, or from the two info objects of the Monster form;
 * a step then subtracts its damage and counter from that shared Lives state. The end of the fight,
 * the winner and the hero's remaining life are derived from the replay and compared with what the
 * reply claims. Faults are gathered rather than thrown, so one pass can report several.
 */
#include "tests/server/FightCheck.h"

#include "server/combat/Fight.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kHeroSide = 0, kStepLength = 8;

// Remaining lives as the replay goes on. A unit at 0 or below is dead but keeps its entry, which
// tells a fallen opponent apart from an empty slot.
struct Lives {
    int hero = 0;
    std::map<int, int> enemies; ///< By slot.
};

// Fills lives from "lifeCur", not from full life, because a unit may enter already hurt. An
// opponent with a bad or repeated slot is still stored, so the replay can go on after the fault.
void checkUnits(const Json& reply, Lives& lives, std::vector<std::string>& faults) {
    const auto fault = [&](std::string text) { faults.push_back(std::move(text)); };
    const Json& heroes = reply["heros"];
    if (heroes.size() != 1 || heroes[0]["type"].asInt() != 1) fault("\"heros\" holds one unit of type 1");
    lives.hero = heroes[0]["lifeCur"].asInt();
    const Json& enemies = reply["enemys"];
    if (enemies.size() < 1 || enemies.size() > 3) fault("\"enemys\" holds one to three units");
    for (const Json& unit : enemies.elements()) {
        const int pos = unit["pos"].asInt();
        if (pos < 0 || pos > 2 || lives.enemies.contains(pos))
            fault(fmt::format("slot {} is out of range or taken", pos));
        if (unit["type"].asInt() != 1 && unit["type"].asInt() != 2) fault("an opponent is of type 1 or 2");
        if (unit["lifeCur"].asInt() > unit["life"].asInt()) fault("an opponent starts above its full life");
        lives.enemies[pos] = unit["lifeCur"].asInt();
    }
    if (enemies.size() == 1 && enemies[0]["pos"].asInt() != 1) fault("a lone opponent stands at slot 1");
    if (reply.has("bossBattleInfo") && reply["bossBattleInfo"]["life"] != enemies[0]["life"])
        fault("a special boss's \"bossBattleInfo\" holds its full life");
    if (heroes[0]["lifeCur"].asInt() > heroes[0]["life"].asInt()) fault("the hero starts above full life");
}

} // namespace

std::vector<std::string> checkFightRecord(const Json& reply, FightForm form) {
    std::vector<std::string> faults;
    const auto fault = [&](std::string text) { faults.push_back(std::move(text)); };

    Lives lives;
    const Json* rounds = &reply["round"];
    if (form == FightForm::Side) {
        checkUnits(reply, lives, faults);
    } else {
        // In this form the rounds lie one level deeper, and the single opponent is filed under
        // slot 1, so steps must name him there. Both sides start from "life".
        rounds = &reply["round"]["round"];
        lives.hero = reply["round"]["playerBattleInfo"]["life"].asInt();
        lives.enemies[1] = reply["round"]["bossBattleInfo"]["life"].asInt();
    }
    const int startLife = lives.hero;
    int taken = 0;

    const auto heroDead = [&] { return lives.hero <= 0; };
    const auto enemiesDead = [&] {
        return std::ranges::all_of(lives.enemies, [](const auto& slot) { return slot.second <= 0; });
    };
    if (rounds->size() < 1 || rounds->size() > kMostRounds) fault(fmt::format("{} rounds", rounds->size()));
    for (std::size_t r = 0; r < rounds->size(); ++r) {
        const Json& round = (*rounds)[r];
        if (round.size() == 0) fault(fmt::format("round {} is empty", r));
        for (const Json& step : round.elements()) {
            const std::string where = fmt::format("round {}, step {}: ", r, step.dump());
            if (heroDead() || enemiesDead()) {
                fault(where + "a step after the end");
                continue;
            }
            if (step.size() != kStepLength) fault(where + "a step is eight integers");
            const int side = step[0].asInt(), attacker = step[1].asInt(), defender = step[2].asInt();
            const bool hit = step[3].asInt() >= 1, block = step[4].asInt() > 0;
            const int counter = step[6].asInt(), damage = step[7].asInt();
            const bool heroAttacks = side == kHeroSide;
            if (side != 0 && side != 1) fault(where + "no such side");
            const int enemySlot = heroAttacks ? defender : attacker;
            // Must come before the references below, because operator[] would insert a missing
            // slot with life 0.
            if (!lives.enemies.contains(enemySlot)) {
                fault(where + "names an empty slot");
                continue;
            }
            if ((heroAttacks ? attacker : defender) != 0) fault(where + "the hero's slot is 0");
            int& attackerLife = heroAttacks ? lives.hero : lives.enemies[enemySlot];
            int& defenderLife = heroAttacks ? lives.enemies[enemySlot] : lives.hero;
            if (attackerLife <= 0 || defenderLife <= 0) fault(where + "a dead unit attacks or is attacked");
            if (!hit && (damage != 0 || block)) fault(where + "a miss does nothing");
            if (hit && damage < 1) fault(where + "a hit does at least 1");
            if (!block && counter != 0) fault(where + "counter damage without a block");
            // With 10 life left, a blocked hit may do at most 9; a hit of 10 or more must come
            // unblocked.
            if (block && damage >= defenderLife) fault(where + "a killing hit is blocked");
            defenderLife -= damage;
            if (block) attackerLife -= counter;
            // Only the hero's losses count: damage when he is hit, counter when his own attack is
            // blocked. A counter he deals to an opponent is left out.
            taken += heroAttacks ? (block ? counter : 0) : damage;
        }
        const bool decided = heroDead() || enemiesDead();
        if (!decided && r + 1 < rounds->size() && (*rounds)[r + 1].size() == 0) fault("an empty round");
        if (decided && r + 1 < rounds->size()) fault(fmt::format("round {} follows the end", r + 1));
    }
    // An undecided end is accepted only at the full kMostRounds, and it then counts as no win,
    // since an opponent still lives.
    if (!heroDead() && !enemiesDead() && rounds->size() < kMostRounds) fault("the fight stops undecided");

    const bool win = !heroDead() && enemiesDead();
    if ((reply["win"].asInt() == 1) != win) fault(fmt::format("\"win\" is {}", reply["win"].asInt()));
    // A hero who began with 50 and took 60 must be reported with 0, not -10.
    if (reply["lifeCur"].asInt() != std::max(0, startLife - taken))
        fault(fmt::format("\"lifeCur\" is {}, not {}", reply["lifeCur"].asInt(), std::max(0, startLife - taken)));
    return faults;
}

} // namespace server
