/*
 * Builds a small stage and road by hand and checks how readTowerMap merges them into one grid of
 * tiles. The road says where things lie, and the stage says which foe and which conversations
 * belong to them. Reading also draws looks for open walls at random and writes them back into the
 * road, so the tests hand over a road of their own and look at it afterwards. The last test covers
 * the searches over a finished grid and the boss picture numbers.
 */
#include "game/view/tower/TowerMap.h"

#include <gmock/gmock.h>

#include "engine/base/World.h"
#include "game/view/tower/TowerPath.h"

namespace velmora {
namespace {

using Type = TowerObjectType;

// Monsters are picked by their place in this list, counted from 1: a road object with parameter 2
// becomes monster 9 at level 29, while parameter 5 finds no entry.
xmlStageInfo stage() {
    xmlStageInfo info{.id = 305, .boss = {1003, 30}, .monsters = {{7, 28}, {9, 29}}};
    // The flag tells a conversation after the event (true) from one before it (false), so the boss
    // gets 11 before and 12 after. The kind cast from 4 checks that an odd entry does not disturb
    // the others.
    info.dlg = {{xmlTowerConversion::Kind::Boss, false, 11},
                {xmlTowerConversion::Kind::Boss, true, 12},
                {xmlTowerConversion::Kind::Start, false, 13},
                {static_cast<xmlTowerConversion::Kind>(4), false, 14},
                {xmlTowerConversion::Kind::Exit, false, 15}};
    return info;
}

// Blocks and objects both begin with x, then y. The key at (2, 2) shares its tile with the wall
// block of look 14.
xmlStageRoad road() {
    return {.id = 7,
            .blocks = {{0, 0, xmlTowerBlock::kStart}, {5, 16, 1}, {6, 16, 11}, {2, 2, 14}},
            .objects = {{3, 3, Type::Monster, 2},
                        {4, 3, Type::Monster, 2},
                        {5, 5, Type::Boss, 0},
                        {1, 1, Type::Box, 4},
                        {2, 1, Type::Chance, 0},
                        {2, 2, Type::Key, 1},
                        {6, 6, Type::Door, 1},
                        {7, 7, Type::Monster, 5}}};
}

TEST(TowerMap, FoesComeFromTheStageAndObjectsCoverBlocks) {
    xmlStageRoad plan = road();
    const TowerMapReading map = readTowerMap(plan, stage(), false, StageEvent::Shrine);
    ASSERT_TRUE(map.start);
    EXPECT_EQ(*map.start, (TilePos{0, 0}));
    // The grid is indexed by row first, so grid[3][4] is the tile at x 4, y 3.
    const TowerTileInfo &first = map.grid[3][3], &second = map.grid[3][4], &boss = map.grid[5][5];
    EXPECT_EQ(std::tie(first.type, first.param, first.level), std::tuple(Type::Monster, 9, 29));
    EXPECT_EQ(second.param, 9) << "one entry, one monster";
    EXPECT_EQ(std::tie(boss.param, boss.level, boss.conversationBefore, boss.conversationAfter),
              std::tuple(1003, 30, 11, 12));
    EXPECT_EQ(map.grid[0][0].conversationBefore, 13);
    EXPECT_EQ(map.grid[7][7].type, Type::Floor) << "the stage has no fifth monster";
    EXPECT_EQ(map.grid[1][2].type, Type::Chance);

    const TowerTileInfo& key = map.grid[2][2];
    EXPECT_EQ(key.type, Type::Key);
    EXPECT_TRUE(key.wall);
    EXPECT_EQ(gFindPath(map.grid, {0, 0}, 2, 2).back(), (TilePos{2, 2})) << "a key on a wall is no wall";
}

TEST(TowerMap, SpecialRunsHaveNoBoxesAndAChanceWithoutAnEventIsFloor) {
    // Either condition alone must clear the chance: a special run does so even with an event set,
    // and an ordinary run does so when there is none.
    for (const auto& [special, chance] : {std::pair(true, StageEvent::Raid), std::pair(false, StageEvent::None)}) {
        xmlStageRoad plan = road();
        const TowerMapReading map = readTowerMap(plan, stage(), special, chance);
        EXPECT_EQ(map.grid[1][2].type, Type::Floor) << special;
        EXPECT_FALSE(map.grid[1][2].wall);
        EXPECT_EQ(map.grid[1][1].type, special ? Type::Floor : Type::Box);
    }
}

TEST(TowerMap, OpenWallLooksAreDrawnAndWrittenBack) {
    // The looks are drawn at random; a fixed seed makes the draw repeatable.
    World::shared().seed(5);
    xmlStageRoad plan = road();
    const TowerMapReading first = readTowerMap(plan, stage(), false, StageEvent::None);
    const int plain = first.grid[16][5].param, rugged = first.grid[16][6].param;
    EXPECT_TRUE(plain == 1 || plain == 2) << plain;
    EXPECT_TRUE(rugged >= 11 && rugged <= 19) << rugged;
    EXPECT_EQ(first.grid[2][2].param, 1) << "the key's colour, not the wall's look";
    // Written back into the road; a look of 1 or 11 stays open and is drawn again next time.
    EXPECT_EQ(plan.getBlock(5, 16)->kind, plain);
    EXPECT_EQ(plan.getBlock(6, 16)->kind, rugged);
}

TEST(TowerMap, FindsTheFirstFromTheBottomLeft) {
    xmlStageRoad plan = road();
    // Added last, yet on the same row and of the same colour as the door at (6, 6). It must still
    // win, because the search goes by position and not by the order of the road's list.
    plan.objects.push_back({1, 6, Type::Door, 1});
    TowerMapReading map = readTowerMap(plan, stage(), false, StageEvent::None);
    EXPECT_EQ(_findDoor(map.grid, 1), &map.grid[6][1]);
    EXPECT_EQ(_findDoor(map.grid, 2), nullptr);
    EXPECT_EQ(_findObj(map.grid, Type::Monster), &map.grid[3][3]);
    EXPECT_EQ(bossPictureId(23), 3);
    EXPECT_EQ(bossPictureId(24), 24);
}

} // namespace
} // namespace velmora
