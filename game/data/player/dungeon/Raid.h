// Raid bosses, which the tables call goblins, and the players who fight them.
#pragma once

#include <string>

#include "game/data/tables/records/Stages.h"

namespace velmora {

// One that waits on a stage of the world map.
struct RaidBoss {
    int stageId = 0;
    RaidType type = RaidType::Normal;
};

// One that has been found, and can be fought until it dies or runs away.
struct RaidFighter {
    int index = 0; // the server's handle
    int gid = 0;   // the player who found it
    RaidType type = RaidType::Normal;
    int stageId = 0;
    float time = 0; // seconds until it runs away
    int lifeCur = 0, life = 0;
    int level = 0;
    int hurtCount = 0; // the players who have hit it
    bool hasHurt = false;
};

// A player who can be called to help.
struct RaidHelper {
    int gid = 0, avatar = 0;
    std::string name;
    int level = 0, pay = 0;
};

enum class RaidMark { None = 0, Killer = 1, Mvp = 2 };

// A row of the damage ranking.
struct RaidHistory {
    int gid = 0, avatar = 0;
    std::string name;
    int level = 0, hurt = 0, pay = 0;
    RaidMark mark = RaidMark::None;
};

} // namespace velmora
