#include "game/view/tower/TowerPath.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows from the top (y 16) down; '#' wall, 'M' a monster, 'm' a beaten one, 'S' the start, '.' floor.
// Rows not given are floor.
TowerGrid grid(std::vector<std::string> rows) {
    TowerGrid tiles;
    for (int y = 0; y < kTowerRows; ++y)
        for (int x = 0; x < kTowerColumns; ++x) tiles[y][x] = {.x = x, .y = y};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int y = static_cast<int>(rows.size() - 1 - row);
        for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
            TowerTileInfo& tile = tiles[y][x];
            switch (rows[row][x]) {
            case '#': tile.type = TowerObjectType::Wall; break;
            case 'M': tile.type = TowerObjectType::Monster; break;
            case 'm': tile.type = TowerObjectType::Monster, tile.done = true; break;
            case 'S': tile.type = TowerObjectType::Start; break;
            }
        }
    }
    return tiles;
}

TEST(TowerPath, TheNewestOfEqualCostGoesFirst) {
    // Searching back from (1, 1), the step to (0, 1) is made after the one to (1, 0), at the same cost.
    EXPECT_THAT(gFindPath(grid({}), {0, 0}, 1, 1), ElementsAre(TilePos{0, 1}, TilePos{1, 1}));
}

TEST(TowerPath, UnusedObjectsBlockTheWayButMayBeTheTarget) {
    const TowerGrid tiles = grid({
        ".M.",
        "SM.",
    });
    EXPECT_THAT(gFindPath(tiles, {0, 0}, 1, 0), ElementsAre(TilePos{1, 0}));
    // Around both monsters, over the top.
    const TilePath around = gFindPath(tiles, {0, 0}, 2, 0);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around.back(), (TilePos{2, 0}));
    for (const TilePos& step : around) EXPECT_TRUE(step.x != 1 || step.y >= 2) << step.y;
}

TEST(TowerPath, NoWay) {
    const TowerGrid walled = grid({
        "M#.",
        "S#.",
    });
    const struct {
        const char* what;
        TowerGrid tiles;
        TilePos from, to;
    } cases[] = {
        {"to the hero's own tile", grid({}), {3, 3}, {3, 3}},
        {"to a wall", walled, {0, 0}, {1, 0}},
        {"out of a walled corner", grid({"##.", "S#."}), {0, 0}, {2, 0}},
        {"from a monster not yet beaten", walled, {0, 1}, {0, 0}},
        {"off the grid", grid({}), {0, 0}, {-1, 0}},
    };
    for (const auto& [what, tiles, from, to] : cases)
        EXPECT_THAT(gFindPath(tiles, from, to.x, to.y), IsEmpty()) << what;
}

TEST(TowerPath, BeatenObjectsAndTheStartAreFloor) {
    EXPECT_THAT(gFindPath(grid({"Sm."}), {2, 0}, 0, 0), ElementsAre(TilePos{1, 0}, TilePos{0, 0}));
}

TEST(TowerPath, EveryStepIsOneTileAndInsideTheGrid) {
    // A serpent of walls makes the longest way on the grid.
    std::vector<std::string> rows;
    for (int y = kTowerRows - 1; y >= 0; --y)
        rows.push_back(y % 2 == 0 ? "..........." : y % 4 == 1 ? "##########." : ".##########");
    const TilePath path = gFindPath(grid(rows), {0, 0}, 0, 16);
    ASSERT_EQ(path.size(), 8u * 10 + 8 * 2); // eight runs across, and two steps up after each
    TilePos at{0, 0};
    for (const TilePos& step : path) {
        EXPECT_EQ(std::abs(step.x - at.x) + std::abs(step.y - at.y), 1);
        EXPECT_TRUE(step.x >= 0 && step.x < kTowerColumns && step.y >= 0 && step.y < kTowerRows);
        at = step;
    }
}

} // namespace
} // namespace velmora
