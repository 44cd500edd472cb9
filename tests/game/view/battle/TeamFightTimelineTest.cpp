/*
 * Checks the timing and bookkeeping of team fights, apart from any screen. A record's rounds are
 * read into steps and its units into a lineup, and the two together decide who strikes, whether a
 * step plays at all, how long it takes and which lives remain. Steps that cannot be played must be
 * left out of both the time and the lives, or the replay and its result would drift apart.
 */
#include "game/view/battle/TeamFightTimeline.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace team_fight;

// The hero against opponents given as {pos, type, life}; steps are side, attacker, defender, hit, block, critical,
// counter, damage.
BattleInfo fight(const char* rounds, const char* enemies = R"([{"pos":1,"type":2,"life":90,"lifeCur":90}])") {
    BattleInfo battle;
    battle.rounds = *engine::Json::parse(rounds);
    battle.getTarget(true).units = *engine::Json::parse(R"([{"pos":0,"type":1,"life":100,"lifeCur":80}])");
    battle.getTarget(false).units = *engine::Json::parse(enemies);
    return battle;
}

TEST(TeamFightTimeline, AStepReadsItsFirstEightNumbersAndAHitFlagBelowOneIsAMiss) {
    // The ninth number, 99, is passed over. A flag of 2 is still a hit, while 0 and -1 are misses.
    const struct {
        const char* step;
        int miss;
    } cases[] = {
        {"[0,0,1,1,0,0,0,5,99]", 0}, {"[0,0,1,2,0,0,0,5]", 0}, {"[0,0,1,0,0,0,0,0]", 1}, {"[0,0,1,-1,0,0,0,0]", 1}};
    for (const auto& c : cases) {
        const FightAttackInfo step = FightAttackInfo::read(*engine::Json::parse(c.step));
        EXPECT_EQ(step.miss, c.miss) << c.step;
        EXPECT_EQ(step.damage, c.miss ? 0 : 5) << c.step;
        EXPECT_EQ(step.defenderPosition, 1) << c.step;
    }
    const FightAttackInfo blocked = FightAttackInfo::read(*engine::Json::parse("[1,2,0,1,1,1,7,3]"));
    EXPECT_TRUE(blocked.blocked());
    EXPECT_TRUE(blocked.criticalHit());
    EXPECT_EQ(blocked.attackerPosition, 2);
    EXPECT_EQ(blocked.counterDamage, 7);
}

TEST(TeamFightTimeline, OpponentsStandInTheirSlotsAndOneOutsideThemIsNotPlaced) {
    const TeamFightLineup lineup =
        lineupOf(fight("[]", R"([{"pos":0,"type":1},{"pos":2,"type":2},{"pos":3,"type":2}])"));
    EXPECT_TRUE(lineup.hero);
    // 0 marks an empty slot. The unit at position 3 is dropped, as the slots run from 0 to 2, and
    // asking for a position outside them answers false.
    EXPECT_EQ(lineup.enemyTypes, (std::array<int, 3>{1, 0, 2}));
    EXPECT_FALSE(lineup.occupied(1));
    EXPECT_FALSE(lineup.occupied(3));
    EXPECT_FALSE(lineup.occupied(-1));
    // A lone opponent stands in the middle.
    EXPECT_TRUE(lineupOf(fight("[]")).occupied(1));
}

TEST(TeamFightTimeline, TheHerosStepsCarryTheSideThePlayerFoughtOn) {
    BattleInfo battle = fight(R"([[[1,0,1,1,0,0,0,9]]])");
    // The step carries side 1 and the player is on side 0 at first, so it is the opponent's; once
    // the player is the defender, the same step is the hero's.
    EXPECT_FALSE(heroAttacks(readRounds(battle.rounds)[0][0], lineupOf(battle)));
    battle.defended = true;
    const TeamFightLineup lineup = lineupOf(battle);
    EXPECT_EQ(lineup.playerSideId, 1);
    const FightAttackInfo step = readRounds(battle.rounds)[0][0];
    EXPECT_TRUE(heroAttacks(step, lineup));
    EXPECT_EQ(opponentSlot(step, lineup), 1); // the defender's slot
}

TEST(TeamFightTimeline, StepsThatNameAnEmptySlotOrComeWithoutAHeroPlayNothing) {
    const BattleInfo battle = fight(R"([[[0,0,2,1,0,0,0,9],[1,0,0,1,0,0,0,9],[1,1,0,1,0,0,0,4]],[]])");
    const auto rounds = readRounds(battle.rounds);
    const TeamFightLineup lineup = lineupOf(battle);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_FALSE(isPlayable(rounds[0][0], lineup)); // the hero strikes at slot 2, which is empty
    EXPECT_FALSE(isPlayable(rounds[0][1], lineup)); // nobody stands in slot 0 to strike
    EXPECT_TRUE(isPlayable(rounds[0][2], lineup));
    // Only the third step counts toward the time; the two unplayable ones add no pause either.
    EXPECT_FLOAT_EQ(replayTime(rounds, lineup), kFirstStep + stepTime(rounds[0][2], lineup));
    const TeamFightLives lives = livesAfter(rounds, lineup, {.hero = 80, .enemies = {0, 90, 0}});
    // 80 - 4: the 9 struck from the empty slot is not taken off.
    EXPECT_EQ(lives.hero, 76);
    EXPECT_EQ(lives.enemies[1], 90);

    // The same step that played above is refused once the hero is gone, although its slot is still
    // occupied.
    TeamFightLineup heroless = lineup;
    heroless.hero = false;
    EXPECT_FALSE(isPlayable(rounds[0][2], heroless));
}

TEST(TeamFightTimeline, EachPhaseTakesTheTimeOfItsChoreography) {
    // Type 2 lunges without a stroke and needs no rest afterwards. A critical lengthens only the
    // attack and a block only the defence, so the two phases can be added up separately.
    const struct {
        int attackerType;
        bool critical, blocked;
        float attack, defence;
    } cases[] = {
        {2, false, false, kSwell + kMove, kPlainDefence},
        {1, false, false, kSwell + kMove + kStroke, kPlainDefence + kFigureRest},
        {2, true, false, kSwell + kCriticalHold + kMove, kPlainDefence},
        {1, true, true, kSwell + kCriticalHold + kMove + kStroke, kBlockDefence + kFigureRest},
        {3, false, true, kSwell + kMove + kStroke, kBlockDefence + kFigureRest}, // any other type moves as a figure
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(attackPhaseTime(c.attackerType, c.critical), c.attack) << c.attackerType << c.critical;
        EXPECT_FLOAT_EQ(defencePhaseTime(c.attackerType, c.blocked), c.defence) << c.attackerType << c.blocked;
    }
    // A figure's lunge comes back before the defence ends, and a counter-strike lands before the step ends.
    EXPECT_LT(kFigureStay + kReturn, kStroke + attackPhaseTime(1, false) + defencePhaseTime(1, false));
    // Anyone tuning these constants has to keep this order, or the next step would begin before
    // the counter has landed.
    EXPECT_LT(kBlockWaitForFigure + kCounterLead + kSwell + kMove + kStroke, kBlockDefence + kFigureRest);
}

TEST(TeamFightTimeline, LivesFallByDamageAndByTheCounterOnlyAfterABlock) {
    // The hero hits; the boss's blow is blocked and struck back; a counter without a block is ignored; the hero kills.
    const BattleInfo battle =
        fight(R"([[[0,0,1,1,0,0,0,30],[1,1,0,1,1,0,12,10]],[[1,1,0,1,0,0,50,5],[0,0,1,1,0,1,0,500]]])");
    const auto rounds = readRounds(battle.rounds);
    // The hero keeps 65, as the 50 without a block is ignored. The boss goes from 90 to 60, then
    // to 48 by the counter of 12, and the 500 leaves it at 0, not below.
    const TeamFightLives lives = livesAfter(rounds, lineupOf(battle), {.hero = 80, .enemies = {0, 90, 0}});
    EXPECT_EQ(lives.hero, 80 - 10 - 5);
    EXPECT_EQ(lives.enemies[1], 0);
}

} // namespace
} // namespace velmora
