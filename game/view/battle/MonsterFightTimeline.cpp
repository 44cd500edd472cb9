/*
 * Walks the record once, in order, and turns each step into a blow with its timing and the lives
 * left after it, while running totals build up the length of the whole replay.
 */
#include "game/view/battle/MonsterFightTimeline.h"

#include <algorithm>

namespace velmora {

using namespace monster_fight;

namespace {

int lessened(int life, int damage) {
    return std::max(0, life - std::max(0, damage));
}

} // namespace

// Lives start from the record's current values, not the maxima. A round is read until `getStep`
// returns nothing, so an empty round adds no blow and no time.
MonsterFightPlan planMonsterFight(const BattleInfo& battle) {
    MonsterFightPlan plan;
    plan.heroLife = battle.getTarget(true).life;
    plan.monsterLife = battle.getTarget(false).life;
    plan.length = kFirstBlow;
    const int rounds = std::ssize(battle.rounds.elements());
    for (int round = 0; round < rounds; ++round) {
        for (int index = 0;; ++index) {
            const std::optional<FightStep> step = battle.getStep(round, index);
            if (!step) break;
            MonsterBlow blow{.step = *step, .heroStrikes = step->side == battle.selfSide};
            blow.lead = step->critical ? kCriticalLead : 0;
            blow.strike = blow.lead + (blow.heroStrikes ? kHeroStrike : kMonsterStrike);
            // References, so the subtractions below change the plan's running lives, which are
            // then copied into the blow.
            int& struck = blow.heroStrikes ? plan.monsterLife : plan.heroLife;
            int& striker = blow.heroStrikes ? plan.heroLife : plan.monsterLife;
            struck = lessened(struck, step->damage);
            if (step->blocked) {
                striker = lessened(striker, step->counter);
                // A plain hero blow that is blocked lasts 0.3 + 0.4 + 1.8 = 2.5; unblocked, 0.3 +
                // 1.5 = 1.8.
                blow.length = blow.strike + (blow.heroStrikes ? kBlockWaitForHero + kMonsterCounter
                                                              : kBlockWaitForMonster + kHeroCounter);
            } else {
                blow.length = blow.strike + kReel;
            }
            blow.heroLife = plan.heroLife;
            blow.monsterLife = plan.monsterLife;
            plan.length += blow.length;
            plan.blows.push_back(blow);
        }
    }
    plan.length += kLastPause;
    return plan;
}

} // namespace velmora
