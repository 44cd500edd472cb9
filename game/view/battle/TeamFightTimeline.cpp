/*
 * Turns the record of a team fight into typed steps and a lineup, and from these two computes how
 * long the replay lasts and which lives remain. `stepTime` and `livesAfter` both pass over steps
 * that `isPlayable` rejects, so time and lives are counted over the same steps. Nothing here keeps
 * state between calls.
 */
#include "game/view/battle/TeamFightTimeline.h"

#include <algorithm>

namespace velmora {

using namespace team_fight;

namespace {

int lessened(int life, int damage) {
    return std::max(0, life - std::max(0, damage));
}

} // namespace

FightAttackInfo FightAttackInfo::read(const engine::Json& step) {
    // The order of the array is the format. The hit flag is turned round: 0 or less gives `miss`
    // 1, while 1 or more gives 0.
    return {.side = step[0].asInt(),
            .attackerPosition = step[1].asInt(),
            .defenderPosition = step[2].asInt(),
            .miss = step[3].asInt() < 1 ? 1 : 0,
            .block = step[4].asInt(),
            .critical = step[5].asInt(),
            .counterDamage = step[6].asInt(),
            .damage = step[7].asInt()};
}

int playerSideId(const BattleInfo& battle) {
    return battle.defended ? 1 : 0;
}

TeamFightLineup lineupOf(const BattleInfo& battle) {
    TeamFightLineup lineup{.playerSideId = playerSideId(battle)};
    // The hero counts as present when the player's side lists at least one unit; without one, no
    // step is playable.
    lineup.hero = !battle.getTarget(true).units.elements().empty();
    for (const engine::Json& unit : battle.getTarget(false).units.elements()) {
        // If two units name the same slot, the later one wins. A type of 0 reads as an empty slot.
        const int slot = unit["pos"].asInt();
        // A unit without a type still stands there, as a figure.
        if (slot >= 0 && slot < kSlots)
            lineup.enemyTypes[slot] = unit["type"].isNull() ? kFigureType : unit["type"].asInt();
    }
    return lineup;
}

std::vector<FightRound> readRounds(const engine::Json& rounds) {
    std::vector<FightRound> read;
    for (const engine::Json& round : rounds.elements()) {
        FightRound& steps = read.emplace_back();
        for (const engine::Json& step : round.elements()) steps.push_back(FightAttackInfo::read(step));
    }
    return read;
}

bool heroAttacks(const FightAttackInfo& step, const TeamFightLineup& lineup) {
    return step.side == lineup.playerSideId;
}

// Only the opponents' slots matter, since the hero stands alone: the defender's slot when the hero
// strikes, otherwise the attacker's.
int opponentSlot(const FightAttackInfo& step, const TeamFightLineup& lineup) {
    return heroAttacks(step, lineup) ? step.defenderPosition : step.attackerPosition;
}

bool isPlayable(const FightAttackInfo& step, const TeamFightLineup& lineup) {
    return lineup.hero && lineup.occupied(opponentSlot(step, lineup));
}

// A critical figure takes 0.2 + 0.4 + 0.2 + 0.4 = 1.2; a boss without a critical takes 0.2 + 0.2 =
// 0.4, having no stroke to wait for.
float attackPhaseTime(int attackerType, bool critical) {
    const bool boss = attackerType == kBossType;
    const float lunge = kSwell + (critical ? kCriticalHold : 0) + kMove;
    return boss ? lunge : lunge + kStroke;
}

// The attacker's type decides the rest, not the defender's: a figure's blocked attack gives 2.0 +
// 0.5 = 2.5, a boss's 2.0.
float defencePhaseTime(int attackerType, bool blocked) {
    const float length = blocked ? kBlockDefence : kPlainDefence;
    return attackerType == kBossType ? length : length + kFigureRest;
}

float stepTime(const FightAttackInfo& step, const TeamFightLineup& lineup) {
    // This check also guards the array: past it, an attacking opponent's slot is known to lie
    // within `enemyTypes`. The hero is timed as a figure.
    if (!isPlayable(step, lineup)) return 0;
    const int attackerType = heroAttacks(step, lineup) ? kFigureType : lineup.enemyTypes[step.attackerPosition];
    return attackPhaseTime(attackerType, step.criticalHit()) + defencePhaseTime(attackerType, step.blocked());
}

float replayTime(const std::vector<FightRound>& rounds, const TeamFightLineup& lineup) {
    float length = kFirstStep;
    for (const FightRound& round : rounds)
        for (const FightAttackInfo& step : round) length += stepTime(step, lineup);
    return length;
}

// Works on its own copy of the starting lives and returns it. Life never drops below 0, and
// negative damage does not heal.
TeamFightLives livesAfter(const std::vector<FightRound>& rounds, const TeamFightLineup& lineup, TeamFightLives lives) {
    for (const FightRound& round : rounds) {
        for (const FightAttackInfo& step : round) {
            if (!isPlayable(step, lineup)) continue;
            // In range because `isPlayable` has already checked this same slot.
            int& enemy = lives.enemies[opponentSlot(step, lineup)];
            int& struck = heroAttacks(step, lineup) ? enemy : lives.hero;
            int& striker = heroAttacks(step, lineup) ? lives.hero : enemy;
            struck = lessened(struck, step.damage);
            // Only a block strikes back.
            if (step.blocked()) striker = lessened(striker, step.counterDamage);
        }
    }
    return lives;
}

} // namespace velmora
