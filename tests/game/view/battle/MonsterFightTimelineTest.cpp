/*
 * Checks the plan that turns a monster fight's record into a list of timed blows, with the lives
 * left after each. Every test builds a small battle with fight(), plans it and compares blows,
 * lives and lengths. Lengths are written with the timeline's own constants, so the tests hold the
 * structure of a blow and not its tuning.
 */
#include "game/view/battle/MonsterFightTimeline.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace monster_fight;

// side, attacker, defender, hit, block, critical, counter, damage
BattleInfo fight(const char* rounds, int heroLife = 100, int monsterLife = 80) {
    BattleInfo battle;
    battle.rounds = *engine::Json::parse(rounds);
    battle.getTarget(true).life = heroLife;
    battle.getTarget(false).life = monsterLife;
    return battle;
}

TEST(MonsterFightTimeline, LivesFallByDamageAndCounterAndStopAtZero) {
    // The monster goes 80, 50, 43 and then 0, as the last 500 is cut off at nothing left; the hero
    // goes from 100 to 88.
    const MonsterFightPlan plan =
        planMonsterFight(fight(R"([[[0,0,1,1,0,0,0,30],[1,1,0,1,1,0,7,12]],[[0,0,1,1,0,1,0,500]]])"));
    ASSERT_EQ(plan.blows.size(), 3u);
    EXPECT_EQ(plan.blows[0].monsterLife, 50);
    // The hero blocks: the monster's blow still lands, and the counter comes back at it.
    EXPECT_EQ(plan.blows[1].heroLife, 88);
    EXPECT_EQ(plan.blows[1].monsterLife, 43);
    EXPECT_EQ(plan.monsterLife, 0);
    EXPECT_EQ(plan.heroLife, 88);
}

TEST(MonsterFightTimeline, EachKindOfBlowTakesItsOwnTime) {
    const struct {
        const char* step;
        bool heroStrikes;
        // The strike is when the blow lands, counted from the blow's start, and the length is when
        // the next may begin. A critical's lead delays both.
        float strike, length;
    } cases[] = {
        {"[0,0,1,1,0,0,0,5]", true, kHeroStrike, kHeroStrike + kReel},
        {"[1,1,0,1,0,0,0,5]", false, kMonsterStrike, kMonsterStrike + kReel},
        {"[0,0,1,1,0,1,0,5]", true, kCriticalLead + kHeroStrike, kCriticalLead + kHeroStrike + kReel},
        // A blocked blow ends only when the blocker's counter-strike has come back.
        {"[0,0,1,1,1,0,3,5]", true, kHeroStrike, kHeroStrike + kBlockWaitForHero + kMonsterCounter},
        {"[1,1,0,1,1,0,3,5]", false, kMonsterStrike, kMonsterStrike + kBlockWaitForMonster + kHeroCounter},
        // A miss carries no damage, and still takes a blow's time.
        {"[1,1,0,0,0,0,0,0]", false, kMonsterStrike, kMonsterStrike + kReel},
    };
    for (const auto& c : cases) {
        const MonsterFightPlan plan = planMonsterFight(fight(("[[" + std::string(c.step) + "]]").c_str()));
        ASSERT_EQ(plan.blows.size(), 1u) << c.step;
        EXPECT_EQ(plan.blows[0].heroStrikes, c.heroStrikes) << c.step;
        EXPECT_FLOAT_EQ(plan.blows[0].strike, c.strike) << c.step;
        EXPECT_FLOAT_EQ(plan.blows[0].length, c.length) << c.step;
        // The pauses before the first blow and after the last are added once for the whole fight,
        // not for each blow.
        EXPECT_FLOAT_EQ(plan.length, kFirstBlow + c.length + kLastPause) << c.step;
    }
}

TEST(MonsterFightTimeline, EmptyRoundsArePassedOverAndNoRoundsGoStraightToTheEnd) {
    // Three rounds, two of them empty, give a single blow.
    EXPECT_EQ(planMonsterFight(fight(R"([[],[[1,1,0,1,0,0,0,4]],[]])")).blows.size(), 1u);
    const MonsterFightPlan none = planMonsterFight(fight("[]"));
    EXPECT_TRUE(none.blows.empty());
    EXPECT_EQ(none.heroLife, 100);
    EXPECT_FLOAT_EQ(none.length, kFirstBlow + kLastPause);
}

TEST(MonsterFightTimeline, TheHeroIsThePlayersSideOfTheRecord) {
    BattleInfo battle = fight(R"([[[1,0,1,1,0,0,0,9]]])");
    // Side 1 is now the player's, so the step's side 1 is the hero striking. The lives are given
    // again because fight() handed them out before the sides changed: 80 - 9 leaves 71.
    battle.selfSide = 1;
    battle.getTarget(true).life = 100;
    battle.getTarget(false).life = 80;
    const MonsterFightPlan plan = planMonsterFight(battle);
    EXPECT_TRUE(plan.blows[0].heroStrikes);
    EXPECT_EQ(plan.monsterLife, 71);
}

} // namespace
} // namespace velmora
