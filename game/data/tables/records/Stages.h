// The rows of the world map and its stages: normal, elite and special, and the raid bosses that roam them.
#pragma once

#include <vector>

#include "game/data/tables/NumberList.h"

namespace velmora {

// A stage id is its map (also called node) × 100 + its number on that map.
constexpr int kStagesPerMap = 10;
constexpr int stageIdOf(int node, int number) {
    return node * 100 + number;
}
constexpr int nodeOfStage(int stageId) {
    return stageId / 100;
}
constexpr int numberOfStage(int stageId) {
    return stageId % 100;
}

enum class TowerMode { Normal = 1, Elite = 2 };
enum class SpecialType { Exp = 0, Coin = 1, Item = 2 };
enum class RaidType { Normal = 0, Advanced = 1 };
// The wire's goblin type: anything but 0 is an advanced goblin.
constexpr RaidType raidTypeOf(int type) {
    return type == 0 ? RaidType::Normal : RaidType::Advanced;
}

constexpr SpecialType specialTypeOf(int specialId) {
    return static_cast<SpecialType>(specialId / 1000 - 1);
}

struct xmlNodeInfo {
    int id = 0;
    int energy = 0; // the cost of one run
};

struct xmlMapInfo {
    int id = 0, x = 0, y = 0;
};

// Hangs a conversation on a tile of the stage.
struct xmlTowerConversion {
    enum class Kind { Boss = 0, Start = 1, Exit = 2, Box = 3 };

    Kind kind = Kind::Boss;
    bool after = false; // shown after the encounter, not before it
    int id = 0;
};

struct StageFoe {
    int id = 0, level = 0;
};

struct xmlStageInfo {
    int id = 0;
    StageFoe boss;
    std::vector<StageFoe> monsters; // a road's monster of value n is entry n - 1
    int exp = 0, coin = 0, technology = 0;
    std::vector<xmlTowerConversion> dlg;
    int atkGem = 0, defGem = 0, hp = 0; // what one gem or one potion gives
};

struct xmlSpecialInfo : xmlStageInfo {
    int level = 0; // the player level that opens it
    int energy = 0;
    int times = 0; // runs a day
    int node = 0;
    std::vector<int> week; // 1 is Monday; Sunday is 7 or 0

    // By the server's weekday.
    bool isOpen() const;
};

struct xmlEliteInfo {
    int id = 0, energy = 0, exp = 0, coin = 0;
    StageFoe boss;
    int dropEquipId = 0, dropEvolveLevel = 0;
    int itemid = 0;
};

struct xmlGoblinReward {
    int id = 0;      // the level bracket: 10, 20 …
    NumberList coin; // by `RaidType`
    int mvp = 0;     // the item for the most damage
    int killer = 0;  // the item for the killing blow
};

// The multipliers of one `RaidType`.
struct GoblinFactors {
    int life = 0, killer = 0, mvp = 0;
};

} // namespace velmora
