// A road: the floor plan on which a stage is played.
#pragma once

#include <vector>

namespace velmora {

enum class TowerRoleDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

enum class TowerObjectType {
    Floor = -1,
    Boss = 0,
    Monster = 1,
    Box = 2,
    Potion = 3,
    Gem = 4,
    Key = 5,
    Door = 6,
    Chance = 7,
    Exit = 8,
    Start = 9,
    Wall = 10,
};

struct xmlTowerBlock {
    static constexpr int kExit = 98, kStart = 99;

    int x = 0, y = 0;
    int kind = 0; // one of the two above, or a wall's picture
};

struct xmlTowerObj {
    int x = 0, y = 0;
    TowerObjectType type = TowerObjectType::Floor;
    int value = 0; // the monster's number in the stage, the gem's kind, the colour of a key or door, else a picture
};

struct xmlStageRoad {
    int id = 0;
    std::vector<xmlTowerBlock> blocks;
    std::vector<xmlTowerObj> objects;
    TowerRoleDirection dir1 = TowerRoleDirection::Up;
    TowerRoleDirection dir2 = TowerRoleDirection::Up; // the hero's facing at the start

    xmlTowerBlock* getBlock(int x, int y);
    // Special runs have no boxes and no chance tiles.
    const xmlTowerObj* getObj(int x, int y, bool special) const;
};

} // namespace velmora
