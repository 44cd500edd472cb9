/*
 * Checks the arithmetic behind the growth dialogs on small hand-made tables, with no dialog or
 * player data. Prices and lore rows are looked up by the current level and describe the step to
 * the next one, so the cases include level 0, a full level and tables too short to use.
 */
#include <gmock/gmock.h>

#include "game/view/growth/GrowthRules.h"

namespace velmora::growth {
namespace {

TEST(GrowthRules, AMasteryLevelCostsTheFormulaFlooredToAHundred) {
    const NumberList formula{{10, 2, 100, 0}};
    // With these terms the price comes to 100 × (level + 1), so level 19 pays 2000.
    for (const auto& [level, price] : {std::pair{0, 100}, {19, 2000}, {9, 1000}, {98, 9900}})
        EXPECT_EQ(proficiencyPrice(formula, level), price) << level;
    // A zero divisor or a missing term leaves nothing to pay, and so nothing to raise.
    EXPECT_EQ(proficiencyPrice(NumberList{{0, 2, 100, 250}}, 0), std::nullopt);
    // The fourth term must be present even though 0 is a valid value for it, as in the formula
    // above.
    EXPECT_EQ(proficiencyPrice(NumberList{{10, 2, 100}}, 0), std::nullopt);
    EXPECT_EQ(proficiencyPercent(0, 4), 0);
    EXPECT_EQ(proficiencyPercent(3, 4), 7);
}

TEST(GrowthRules, ATrainedValueRisesToTwoThirdsRoundedUp) {
    // Two thirds of 100 is 66.67, which gives 67; 99 gives exactly 66, and 1 still gives 1.
    for (const auto& [value, cap] : {std::pair{100, 67}, {99, 66}, {1, 1}, {0, 0}}) EXPECT_EQ(trainCap(value), cap);
}

TEST(GrowthRules, ARollReadsGreenUpRedDownAndWhiteUnchanged) {
    EXPECT_EQ(trainChangeLook(3).text, "+3");
    EXPECT_EQ(trainChangeLook(3).color, (engine::Color{0, 255, 0}));
    EXPECT_EQ(trainChangeLook(-1).text, "-1");
    EXPECT_EQ(trainChangeLook(-1).color, (engine::Color{255, 0, 0}));
    EXPECT_EQ(trainChangeLook(0).text, "0");
    EXPECT_EQ(trainChangeLook(0).color, (engine::Color{255, 255, 255}));
}

TEST(GrowthRules, ALoreRowShowsWhatIsHeldAndWhatTheNextLevelAdds) {
    const NumberList values{{10, 25}}, costs{{5, 8}};
    struct Case {
        int level;
        bool doubled;
        TechRow row;
    };
    for (const Case& c : {Case{1, true, {false, true, 20, 30, 8}}, Case{1, false, {false, true, 10, 15, 8}},
                          Case{0, true, {false, true, 0, 20, 5}}, Case{2, false, {true, true, 25, 0, 0}}}) {
        // At level 1 the bonus held is 10 and the next adds 25 - 10 = 15, for costs[1] = 8;
        // doubling makes them 20 and 30 but leaves the cost. At level 2 both lists are used up, so
        // gain and cost are 0.
        const TechRow row = techRow(values, costs, c.level, c.doubled);
        EXPECT_EQ(row.full, c.row.full) << c.level;
        EXPECT_EQ(row.bonus, c.row.bonus) << c.level;
        EXPECT_EQ(row.gain, c.row.gain) << c.level;
        EXPECT_EQ(row.cost, c.row.cost) << c.level;
    }
    // Bonuses that end before the costs do: the next level cannot be shown, so it cannot be raised.
    EXPECT_FALSE(techRow(NumberList{{10}}, costs, 1, false).usable);
    // Level 0 needs only the first bonus, which is there.
    EXPECT_TRUE(techRow(NumberList{{10}}, costs, 0, false).usable);
}

} // namespace
} // namespace velmora::growth
