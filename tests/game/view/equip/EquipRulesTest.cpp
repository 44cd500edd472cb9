/*
 * Checks the equipment rules as plain functions: how a piece compares with the worn one, which
 * recipe, pack and material count its evolution takes, and what values and preview come out of it.
 * Each case starts from a template id, a main value and an evolution level, and the game's tables
 * supply the rest, so the ids decide which branch of a rule a case reaches.
 */
#include "game/view/equip/EquipRules.h"

#include "game/data/tables/StaticItem.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// The launched game, for its tables.
struct EquipRulesTest : ViewTest {
    // The base record is found through templateId, so the id has to be set before loadBaseInfo
    // runs.
    static EquipInfo piece(int templateId, int main, int evolve = 0) {
        EquipInfo equip{.id = 1, .templateId = templateId, .mainValue = main, .evolveLevel = evolve};
        equip.loadBaseInfo();
        return equip;
    }
};

TEST_F(EquipRulesTest, TheWornPieceIsComparedUnlessTheSlotIsEmptyOrAnOffHandOfAnotherKind) {
    const EquipInfo blade = piece(13020601, 100), weaker = piece(12020601, 60), same = piece(13020601, 100);
    // The two off-hands differ in kind, so the shield's whole 50 counts as gain although 80 is
    // worn; a plain difference would be a loss of 30.
    const EquipInfo shield = piece(13070611, 50), lifeShield = piece(13070621, 80);
    using Sign = WornComparison::Sign;
    const struct {
        const EquipInfo& piece;
        const EquipInfo* worn;
        Sign sign;
        int amount;
    } cases[] = {
        {blade, nullptr, Sign::Gain, 100}, {blade, &weaker, Sign::Gain, 40},      {weaker, &blade, Sign::Loss, 40},
        {blade, &same, Sign::Even, 0},     {shield, &lifeShield, Sign::Gain, 50},
    };
    for (const auto& c : cases) {
        const WornComparison comparison = compareWithWorn(c.piece, c.worn);
        EXPECT_EQ(comparison.sign, c.sign) << c.piece.templateId;
        EXPECT_EQ(comparison.amount, c.amount) << c.piece.templateId;
    }
}

TEST_F(EquipRulesTest, RecipesAndPacksGoByQualityTierLevelAndEvolution) {
    // The first four recipes fit quality times 100, plus level, plus evolution, plus one: 13020601
    // at evolution 1 gives 300 + 6 + 1 + 1 = 308. The two 16-templates do not follow this sum.
    const struct {
        int templateId, evolve, recipe, pack; // pack 0: none offered
    } cases[] = {
        {13020301, 0, 304, 3},  {13020601, 1, 308, 7}, {14020601, 1, 408, 14},
        {15000111, 2, 504, 18}, {16070711, 0, 687, 0}, {16070721, 1, 697, 0},
    };
    for (const auto& c : cases) {
        const EquipInfo equip = piece(c.templateId, 10, c.evolve);
        EXPECT_EQ(evolveRecipeId(equip), c.recipe) << c.templateId;
        // Folding nullopt into 0 keeps the table plain but hides a pack numbered 0, hence the
        // separate nullopt check below.
        EXPECT_EQ(evolvePackId(equip).value_or(0), c.pack) << c.templateId;
    }
    // A level beyond the shop's packs is offered no pack, rather than one for nothing.
    static const xmlEquipInfo kHighOrange{.id = 14020601, .t = EquipType::Weapon, .q = EquipQuality::Orange, .l = 990};
    EquipInfo high = piece(14020601, 10);
    high.base = &kHighOrange;
    EXPECT_EQ(evolvePackId(high), std::nullopt);
    // The second argument is the recipe's own count: 3 becomes 12 at evolution 1 and 0 at
    // evolution 3, while the 13-template keeps its 3.
    EXPECT_EQ(evolveMaterialNeed(piece(16070711, 10, 1), 3), 12);
    EXPECT_EQ(evolveMaterialNeed(piece(16070711, 10, 3), 3), 0);
    EXPECT_EQ(evolveMaterialNeed(piece(13020601, 10, 1), 3), 3);
}

TEST_F(EquipRulesTest, TheReachDoublesTheMainValueAndItsAffixes) {
    EquipInfo blade = piece(13020601, 100);
    EvolveReach reach = evolveReach(blade);
    // Both values are taken at full enhancement, which doubles the main value: 100 gives 200, and
    // after the evolution's factor of 2.1 it gives 420.
    EXPECT_EQ(reach.before, (std::array<std::int64_t, 3>{200, 0, 0}));
    EXPECT_EQ(reach.after, (std::array<std::int64_t, 3>{420, 0, 0}));
    blade.affixes = {{.type = AffixType::Str, .value = 5},
                     {.type = AffixType::Vit, .value = 3},
                     {.type = static_cast<AffixType>(4), .value = 9}};
    blade.evolveLevel = 1;
    reach = evolveReach(blade);
    // The affix shares double, 40 to 80 and 48 to 96. The main share stays 200 to 420, since
    // mainValue is not scaled again for the level already reached.
    EXPECT_EQ(reach.before, (std::array<std::int64_t, 3>{200 + 2 * 20, 0, 4 * 12}));
    EXPECT_EQ(reach.after, (std::array<std::int64_t, 3>{420 + 4 * 20, 0, 8 * 12}));
}

TEST_F(EquipRulesTest, APreviewIsTheNextEvolutionUnwornAndUnenhanced) {
    EquipInfo blade = piece(13020601, 100, 1);
    blade.enhanceLevel = 10;
    blade.equipped = true;
    const EquipInfo next = evolvePreview(blade);
    EXPECT_EQ(next.evolveLevel, 2);
    EXPECT_EQ(next.enhanceLevel, 0);
    EXPECT_FALSE(next.equipped);
    EXPECT_EQ(next.id, 0);
    // The preview is a separate piece: the blade still has its ten enhancement levels here, so 100
    // reads as 200.
    EXPECT_EQ(enhanceStep(blade).now, 200);
    EXPECT_TRUE(enhanceStep(blade).atTop);
    EXPECT_FALSE(hasEvolveLeft(piece(13020601, 1, 2)));
    EXPECT_TRUE(hasEvolveLeft(piece(15000111, 1, 8)));
}

} // namespace
} // namespace velmora
