// One fight as the server computed it, to be replayed.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Json.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/user/UserVO.h"

namespace velmora {

enum class FightKind {
    TowerBoss = 0,
    EliteBoss = 1,
    ArenaReplay = 2,
    Arena = 3,
    RaidOnMap = 4,
    RaidFromList = 5,
    FreeArena = 6,
    SpecialBoss = 7,
    WorldBoss = 8,
};

struct FightTarget {
    int maxLife = 0; // full life
    int life = 0;    // at the start of the fight
    int vipLevel = 0;
    std::string name;
    std::string avatarPic, bigPic;
    engine::Json units; // [{"pos", "type", "life", "lifeCur"}]
    Sex sex = Sex::None;
    int avatar = 0;
};

struct FightResult {
    int coin = 0, exp = 0;
    int rank = 0;   // in the arena, afterwards
    int credit = 0; // honour won
    std::vector<EquipInfo> drops;

    void clear() { *this = {}; }
    EquipInfo& addEquip(const EquipInfo& piece) { return drops.emplace_back(piece); }
};

// One blow of a round, read by position; numbers after the eighth are ignored.
struct FightStep {
    int side = 0;                   // who strikes: 0 the first side
    int attacker = 0, defender = 0; // positions
    bool hit = false;
    bool blocked = false, critical = false;
    int counter = 0; // damage struck back
    int damage = 0;

    static FightStep read(const engine::Json& step);
};

struct BattleInfo {
    bool win = false;
    int selfSide = 0;      // which of the `targets` is the player's
    bool defended = false; // in the replayed arena fight the player was the one challenged
    FightKind kind = FightKind::TowerBoss;
    engine::Json rounds; // rounds of steps, a step a list of numbers
    std::array<FightTarget, 2> targets;
    FightResult result;

    FightTarget& getTarget(bool mine) { return targets[mine == (selfSide != 0)]; }
    const FightTarget& getTarget(bool mine) const { return targets[mine == (selfSide != 0)]; }
    // Null past the last round or step.
    std::optional<FightStep> getStep(int round, int step) const;
    // Gives both sides the player's name, looks and life. The winner, the kind and the rounds stay.
    void clear();
};

} // namespace velmora
