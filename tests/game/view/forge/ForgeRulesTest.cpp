/*
 * Checks the forge's rules without the game's tables: recipes and their materials, how often a
 * merge can be made, which pieces qualify, what a suit change yields, and what buying the missing
 * materials costs. The rules take what they need as arguments, so small hand-made records, a
 * lookup over three of them and lambdas for held counts and prices stand for the tables and the
 * bag. The expected numbers can therefore be worked out from the values written here.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "game/view/forge/ForgeRules.h"

namespace velmora::forge {
namespace {

using testing::ElementsAre;

const xmlEquipInfo kOrangeHelm{.id = 14000611, .q = EquipQuality::Orange, .m = {100, 200}};
const xmlEquipInfo kFlatHelm{.id = 14000621, .q = EquipQuality::Orange, .m = {150, 150}};
const xmlEquipInfo kSuitHelm{.id = 15000113, .q = EquipQuality::Green, .m = {40, 60}};
const xmlEquipInfo kWhiteSword{.id = 11020101, .t = EquipType::Weapon, .q = EquipQuality::White};

// The id, template and base given here override whatever more holds, so callers use it for the
// remaining fields. The piece points at the record rather than copying it, which is why the
// records live at namespace scope.
EquipInfo piece(int id, const xmlEquipInfo& base, EquipInfo more = {}) {
    more.id = id;
    more.templateId = base.id;
    more.base = &base;
    return more;
}

// Gives null for an unlisted template, as a table without that row would; the suit preview depends
// on this for its refusal. The white sword is not in the list.
const xmlEquipInfo* lookUp(int templateId) {
    for (const xmlEquipInfo* record : {&kOrangeHelm, &kFlatHelm, &kSuitHelm})
        if (record->id == templateId) return record;
    return nullptr;
}

TEST(ForgeRules, EachTemplateHasItsRecipeAndSomeWeaponsNeedHalfAsMuchAgain) {
    // Types 01 and 02 add ten to quality and level: 13010301 gives 300 + 10 + 3 = 313. Among the
    // 16-templates of type 07 the second last digit moves the tens, 677, 687, 697, while type 00
    // stays at 607.
    for (auto [templateId, recipe] : {std::pair{13010301, 313},
                                      {15020102, 511},
                                      {16070701, 677},
                                      {16070711, 687},
                                      {16070721, 697},
                                      {16000711, 607}})
        EXPECT_EQ(recipeId(templateId), recipe) << templateId;
    const xmlMerge row{.id = 511, .materials = {{1101, 3}, {1201, 2}}};
    // Half as much again is rounded up: 3 becomes 4.5 and then 5, and 2 becomes 3. The next two
    // ids each share one part with this one, the type or the ending, and keep the plain counts.
    EXPECT_THAT(recipeNeeds(15020102, row), ElementsAre(ObjectCount{1101, 5}, ObjectCount{1201, 3}));
    EXPECT_THAT(recipeNeeds(15020101, row), ElementsAre(ObjectCount{1101, 3}, ObjectCount{1201, 2}));
    EXPECT_THAT(recipeNeeds(15010102, row), ElementsAre(ObjectCount{1101, 3}, ObjectCount{1201, 2}));
}

TEST(ForgeRules, CountsAreWhatTheScarcestMaterialAllowsAndNoneWithoutARecipe) {
    const Held held = [](int id) { return id == 1101 ? 10 : 4; };
    // With 10 and 4 held, 10 / 3 allows three merges and 4 / 2 allows two, so the smaller wins.
    EXPECT_EQ(mergeCount({{1101, 3}, {1201, 2}}, held), 2);
    EXPECT_EQ(mergeCount({{1101, 3}, {1201, 5}}, held), 0);
    EXPECT_EQ(mergeCount({}, held), 0);
    // A material needed zero times must give 0 instead of reaching the division.
    EXPECT_EQ(mergeCount({{1101, 0}}, held), 0);
    EXPECT_EQ(materialMergeCount({.id = 1202, .source = {1101, 3}}, held), 3);
    EXPECT_EQ(materialMergeCount({.id = 1202, .source = {1101, 0}}, held), 0);
}

TEST(ForgeRules, OnlyFreePiecesWithAffixesMergeAndOnlyFullyEvolvedOnesChangeSuit) {
    const std::vector<Affix> affix{{AffixType::Attack, 5}};
    // Pieces 2 to 4 each fail the merge in one way: no affixes, locked, or a gem set. Pieces 7 and
    // 8 each miss full evolution by one level, of enhancement or of evolution.
    const std::vector<EquipInfo> bag{piece(1, kWhiteSword, {.affixes = affix}),
                                     piece(2, kWhiteSword),
                                     piece(3, kWhiteSword, {.locked = true, .affixes = affix}),
                                     piece(4, kWhiteSword, {.affixes = affix, .gems = {8101}}),
                                     piece(5, kWhiteSword, {.affixes = affix}),
                                     piece(6, kOrangeHelm, {.enhanceLevel = 10, .evolveLevel = 3}),
                                     piece(7, kOrangeHelm, {.enhanceLevel = 9, .evolveLevel = 3}),
                                     piece(8, kOrangeHelm, {.enhanceLevel = 10, .evolveLevel = 2})};
    std::vector<int> merged, evolved;
    // The lists hold pointers to pieces, so their ids are copied out to compare, which also pins
    // the order of the bag.
    for (const EquipInfo* each : qualityMergeList(bag, EquipQuality::White)) merged.push_back(each->id);
    for (const EquipInfo* each : fullEvolvedList(bag)) evolved.push_back(each->id);
    EXPECT_THAT(merged, ElementsAre(1, 5));
    EXPECT_THAT(evolved, ElementsAre(6));
}

TEST(ForgeRules, ASuitPiecePlacesTheOldValueWithinTheNewRange) {
    const O2GInfo row{.src = 6, .coin = 500, .evolveLevel = 6, .enhanceLevel = 0};
    const EquipInfo before = piece(
        9, kOrangeHelm, {.mainValue = 1389, .enhanceLevel = 10, .evolveLevel = 3, .locked = true, .gems = {8101}});
    const std::optional<EquipInfo> after = suitPreview(before, SuitKind::Critical, row, lookUp);
    ASSERT_TRUE(after);
    // 1389 / 9.261 rounds up to 150, half way through 100 to 200; half of 40 to 60 is 10 more than the high 60.
    EXPECT_EQ(after->mainValue, static_cast<int>(std::ceil(70 * std::pow(2.1, 6))));
    // The levels come from the row and the id is cleared, while the lock and the gems carry over
    // from the old piece.
    EXPECT_EQ(std::tuple(after->id, after->templateId, after->evolveLevel, after->enhanceLevel, after->locked),
              std::tuple(0, 15000113, 6, 0, true));
    EXPECT_EQ(after->gems, before.gems);

    // A range of 150 to 150 has no width to divide by, so the old value adds nothing, however
    // large it is, and the result starts from the high 60.
    const EquipInfo flat = piece(10, kFlatHelm, {.mainValue = 1389});
    const std::optional<EquipInfo> fromFlat = suitPreview(flat, SuitKind::Critical, row, lookUp);
    ASSERT_TRUE(fromFlat);
    EXPECT_EQ(fromFlat->mainValue, static_cast<int>(std::ceil(60 * std::pow(2.1, 6))));
    // Only the kind differs from the first call. The lookup knows one suit record, the Critical
    // one, so there is no record to build a Power piece from.
    EXPECT_FALSE(suitPreview(before, SuitKind::Power, row, lookUp));
    EXPECT_EQ(suitTemplate(14070611, SuitKind::Tenacity), 15070102);
}

TEST(ForgeRules, BuyingCountsOnlyWhatIsMissingAtEachItemsPrice) {
    const Held held = [](int id) { return id == 2100 ? 15 : 9; };
    const std::vector<ObjectCount> missing = shortfall({{2100, 20}, {2102, 5}, {2101, 12}}, held);
    // Held 15 of 20 leaves 5 and 9 of 12 leaves 3. Item 2102 is covered by the 9 held and drops
    // out, rather than staying with a zero or negative count.
    EXPECT_THAT(missing, ElementsAre(ObjectCount{2100, 5}, ObjectCount{2101, 3}));
    EXPECT_EQ(shortfallCost(missing, [](int id) { return id == 2100 ? 10 : 7; }), 5 * 10 + 3 * 7);
}

TEST(ForgeRules, AGemChangesIntoTheOtherFourKindsAtItsLevel) {
    // The hundreds digit is the kind, 0 to 4, and the last two digits are the level, so 8207 keeps
    // 07 and leaves its own kind out.
    EXPECT_THAT(gemChangeTargets(8207), ElementsAre(8007, 8107, 8307, 8407));
    EXPECT_THAT(gemChangeTargets(8001), ElementsAre(8101, 8201, 8301, 8401));
}

} // namespace
} // namespace velmora::forge
