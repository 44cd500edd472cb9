// What the server tells of running events: their hours and their rankings.
#pragma once

#include <vector>

#include "game/data/player/user/UserVO.h"

namespace velmora {

struct ActivityInfo {
    int id = 0;
    int startHour = 0, endHour = 0;
};

struct ActivityPlayer {
    int gid = 0;
    Sex sex = Sex::None;
    int avatar = 0, position = 0, vip = 0, level = 0;
    std::string name;
};

struct ActivityResult {
    bool hasResult = false;              // the event is over
    std::vector<ActivityPlayer> players; // by position

    void clear() { players.clear(); }
};

} // namespace velmora
