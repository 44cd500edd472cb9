// A friend, or a helper on offer for a stage.
#pragma once

#include "game/data/player/user/UserVO.h"

namespace velmora {

struct FriendInfo {
    int gid = 0;
    std::string name;
    int avatar = 0;
    Sex sex = Sex::None;
    int level = 0;
    int pay = 0;                // shown as a VIP level
    std::int64_t lastLogin = 0; // server time
    int atk = 0, def = 0;       // what a helper adds
    bool isStranger = false;

    bool operator==(const FriendInfo&) const = default;
    // For `std::stable_sort`: the lowest level first.
    bool operator<(const FriendInfo& other) const { return level < other.level; }
};

} // namespace velmora
