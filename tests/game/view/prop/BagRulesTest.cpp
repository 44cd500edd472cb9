/*
 * Checks the bag's rules as plain functions on hand-made pieces, with no scene or proxy involved.
 * One constant bag of six pieces feeds the list filter, and the filtered list then feeds the sale
 * rules, so an error in the filter also shows up in the sale tests. The remaining cases cover the
 * sell mode's state, the price of more room and the item grid's measures.
 */
#include <gmock/gmock.h>

#include "game/view/prop/BagRules.h"

namespace velmora::bag {
namespace {

using testing::ElementsAre;

const xmlEquipInfo kWhiteHelm{.id = 11000111, .t = EquipType::Helm, .q = EquipQuality::White};
const xmlEquipInfo kYellowSword{.id = 12020101, .t = EquipType::Weapon, .q = EquipQuality::Yellow};
const xmlEquipInfo kGoldSword{.id = 13020101, .t = EquipType::Weapon, .q = EquipQuality::Gold};

// The caller's extra fields, such as a lock or gems, survive because they arrive in the copy; id,
// template and base are then overwritten. The piece keeps a pointer to its base, so the base must
// outlive it, which is why the bases are constants declared above the bag.
EquipInfo piece(int id, const xmlEquipInfo& base, EquipInfo more = {}) {
    more.id = id;
    more.templateId = base.id;
    more.base = &base;
    return more;
}

std::vector<int> ids(const std::vector<const EquipInfo*>& list) {
    std::vector<int> result;
    for (const EquipInfo* piece : list) result.push_back(piece->id);
    return result;
}

const std::vector<EquipInfo> kBag{piece(1, kWhiteHelm),
                                  piece(2, kYellowSword),
                                  piece(3, kYellowSword, {.equipped = true}),
                                  piece(4, kGoldSword),
                                  piece(5, kWhiteHelm, {.locked = true}),
                                  piece(6, kYellowSword, {.gems = {0, 8101}})};

// The lesson order for slot 2 starts with worn piece 3, then takes gold piece 4 ahead of the newer
// yellow pieces 6 and 2. With all slots shown the lesson flag changes nothing.
TEST(BagRules, TheFilterKeepsASlotNewestFirstAndTheLessonPutsTheWornWeaponOnTop) {
    EXPECT_THAT(ids(equipList(kBag, kAllSlots, false)), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_THAT(ids(equipList(kBag, 2, false)), ElementsAre(6, 4, 3, 2));
    EXPECT_THAT(ids(equipList(kBag, 2, true)), ElementsAre(3, 4, 6, 2));
    EXPECT_THAT(ids(equipList(kBag, kAllSlots, true)), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_TRUE(equipList({}, 2, true).empty());
}

TEST(BagRules, TheOneKeySaleTakesOnlyFreePlainPiecesOfTheList) {
    const auto all = equipList(kBag, kAllSlots, false);
    // Of the white pieces 1 and 5, the second is locked. Of the yellow pieces 2, 3 and 6, the
    // third piece is worn and the sixth holds a gem in its second socket. That leaves 1 and 2, and
    // a sale of both kinds keeps the list's order, newest first.
    EXPECT_THAT(oneKeySale(all, OneKeyKind::White), ElementsAre(1));
    EXPECT_THAT(oneKeySale(all, OneKeyKind::Yellow), ElementsAre(2));
    EXPECT_THAT(oneKeySale(all, OneKeyKind::Both), ElementsAre(2, 1));
    EXPECT_TRUE(oneKeySale(equipList(kBag, 0, false), OneKeyKind::Yellow).empty());
    EXPECT_TRUE(anyCheapSellable(all));
    EXPECT_FALSE(anySellable(equipList({piece(1, kWhiteHelm, {.locked = true})}, kAllSlots, false)));
    EXPECT_TRUE(hasSuperPiece(equipList(kBag, 2, false)));
    EXPECT_FALSE(hasSuperPiece(equipList(kBag, 0, false)));
}

TEST(BagRules, SellModeFollowsTheTicksAndOnlyWhileItIsOn) {
    // Ticks cannot switch the mode on: from Off, even three ticks leave it Off.
    EXPECT_EQ(afterTicks(SellState::Off, 3), SellState::Off);
    EXPECT_EQ(afterTicks(SellState::NoneTicked, 1), SellState::Ticked);
    EXPECT_EQ(afterTicks(SellState::Ticked, 0), SellState::NoneTicked);
}

// The price index is the number of whole steps bought: capacity 75 gives (75 - 60) / 10 = 1, so
// 30. At 90 the index is 3, past the end, and there is no price. A step of 0 and a capacity below
// the base also give none.
TEST(BagRules, RoomIsPricedByStepsBoughtUntilTheListEnds) {
    const NumberList prices({20, 30, 40});
    struct Case {
        int base, step, capacity;
        std::optional<int> price;
    };
    for (const Case& c : {Case{60, 10, 60, 20}, Case{60, 10, 75, 30}, Case{60, 10, 80, 40}, Case{60, 10, 90, {}},
                          Case{60, 0, 60, {}}, Case{60, 10, 50, {}}})
        EXPECT_EQ(expansionPrice(c.base, c.step, prices, c.capacity), c.price) << c.capacity << " " << c.step;
}

// Five slots make a row, and a row adds 123 to the height: 4 * 123 - 10 = 482. Twenty items
// already need a 21st slot and with it a fifth row, since one slot beyond the items is kept.
TEST(BagRules, TheItemGridHasTwentySlotsOrOneMoreThanTheItems) {
    struct Case {
        int items, slots, rows;
        float height;
    };
    for (const Case& c : {Case{3, 20, 4, 482}, Case{20, 21, 5, 605}, Case{24, 25, 5, 605}, Case{25, 26, 6, 728}}) {
        const ItemGrid grid = ItemGrid::of(c.items);
        EXPECT_EQ(std::tuple(grid.slots, grid.rows, grid.height), std::tuple(c.slots, c.rows, c.height)) << c.items;
    }
    const ItemGrid grid = ItemGrid::of(3);
    EXPECT_EQ(grid.itemAt(0), (Vec2{19, 482 - 113 + 1}));
    // Index 6 is the second column of the second row, so it moves by one pitch of 123 both across
    // and down.
    EXPECT_EQ(grid.itemAt(6), (Vec2{19 + 123, 482 - 236 + 1}));
    EXPECT_EQ(grid.frameAt(19), (Vec2{74 + 4 * 123, 482 - 482 + 56}));
}

} // namespace
} // namespace velmora::bag
