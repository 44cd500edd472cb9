// The tower run in progress, and what its steps bring.
#pragma once

#include <optional>

#include "game/data/player/dungeon/Raid.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/social/FriendInfo.h"

namespace velmora {

// What the stage's chance tile is in this run.
enum class StageEvent { None = -1, Raid = 0, Shrine = 1 };

// Tiles as [x, y].
using TilePositions = std::vector<std::array<int, 2>>;

struct TowerInfo {
    TowerMode mode = TowerMode::Normal;
    bool isSpecial = false;
    int node = 0, stageId = 0, road = 0;
    StageEvent stageEvent = StageEvent::None;
    FriendInfo helper;
    RaidFighter raid; // the raid boss that the run met, or whose dialog is open

    int atk = 0, def = 0; // bonuses from the helper and from gems
    int life = 0;         // the hero's life now
    int buyLifeTimes = 0;

    // Won so far.
    int money = 0, coin = 0, exp = 0;
    std::vector<EquipInfo> drops;
    std::vector<int> dropProps;

    // Picked up since the last fight request, which tells the server of them.
    int atkGained = 0, defGained = 0, lifeGained = 0;
    TilePositions atkPositions, defPositions, lifePositions;

    // Starts a new run at full life. The mode, the stage, the helper and the raid boss stay.
    void clear();
    EquipInfo& addEquip(const EquipInfo& piece) { return drops.emplace_back(piece); }
    // After the server has been told of them.
    void clearPositions() {
        atkPositions.clear();
        defPositions.clear();
        lifePositions.clear();
    }
};

// What the last fight, box or reward brought.
struct TowerCurAward {
    int exp = 0, coin = 0;
    int lifeLost = 0;
    int money = 0;
    std::optional<EquipInfo> equip;
    int propId = 0, propCount = 0;
    int campaignPropId = 0, campaignPropCount = 0; // an event's extra item

    void clear() { *this = {}; }
};

// One round of a mop-up.
struct AutoRunResult {
    int exp = 0, coin = 0, money = 0, tech = 0;
    std::vector<EquipInfo> equips;
    std::vector<PropInfo> props;
};

} // namespace velmora
