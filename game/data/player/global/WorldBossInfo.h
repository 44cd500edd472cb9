// The world boss, and a row of its rankings.
#pragma once

#include "game/core/text/Format.h"

namespace velmora {

struct WorldBossInfo {
    int type = 0; // 0 for none

    std::string getBigImage() const { return formatText("worldboss%02d.png", type); }
};

struct WorldBossHistory {
    int gid = 0;
    std::string name;
    int hurt = 0;
    int award = 0; // only in the last boss's ranking
};

} // namespace velmora
