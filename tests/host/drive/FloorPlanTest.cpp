#include "host/drive/FloorPlan.h"

#include <gmock/gmock.h>

namespace host {
namespace {

TEST(FloorPlan, AFightCostsTheFoesBlowsUntilItFallsAndNothingWhenItCannotFall) {
    struct Case {
        Fighter hero, foe;
        std::optional<int> loss;
    };
    const Case cases[] = {
        // 40 attack on 10 defence strikes 32; 60 life take 3 blows; the weaker foe strikes twice for 5 each.
        {{40, 10, 100}, {10, 10, 60}, 10},
        // The foe with the higher attack strikes first, so it strikes once more: three blows of 36.8.
        {{40, 10, 100}, {45, 10, 60}, 111},
        // A tie goes to the hero.
        {{40, 10, 100}, {40, 10, 60}, 2 * 32},
        // Thirty blows would be needed, and a fight lasts ten rounds.
        {{10, 10, 100}, {10, 10, 150}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expectedLoss(c.hero, c.foe), c.loss) << c.foe.atk << " attack, " << c.foe.life << " life";
}

TEST(FloorPlan, TheHeroReachesTheObjectsNextToOpenGroundAndNothingBeyondThem) {
    // A corridor up from (1, 0), walled on both sides, with a monster at (1, 2) and a key beyond it; a door off to
    // the side at (2, 1).
    Floor floor{.heroX = 1, .heroY = 0};
    for (int y = 0; y < kFloorRows; ++y)
        for (const int x : {0, 2})
            if (!(x == 2 && y == 1)) floor.tiles.push_back({x, y, "wall"});
    floor.tiles.push_back({2, 1, "door", 1});
    floor.tiles.push_back({1, 2, "monster"});
    floor.tiles.push_back({1, 3, "key", 1});
    const auto near = reachableObjects(floor);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], (FloorTile{2, 1, "door", 1}));
    EXPECT_EQ(near[1], (FloorTile{1, 2, "monster"}));
}

TEST(FloorPlan, ReadsNumbersAsTheGamePrintsThem) {
    const std::pair<const char*, int> cases[] = {{"48", 48},       {" (+16) ", 16},   {"+29", 29}, {"1,234", 1234},
                                                 {"12.5k", 12500}, {"3.2M", 3200000}, {"", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(readNumber(text), value) << text;
}

} // namespace
} // namespace host
