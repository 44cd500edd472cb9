// What the gem rules share: a gem's id tells its kind and level, and Global.xml prices its handling.
#pragma once

#include "server/player/Context.h"

namespace server {

constexpr int kOre = 8000;
constexpr int kGemKinds = 5, kHighestGemLevel = 10;

inline int gemLevel(int id) {
    return id % 100;
}
inline int gemKind(int id) {
    return id % 1000 / 100;
}
inline int gemOf(int kind, int level) {
    return kOre + kind * 100 + level;
}
inline bool isGem(int id) {
    return id > kOre && id < kOre + kGemKinds * 100 && gemLevel(id) >= 1 && gemLevel(id) <= kHighestGemLevel;
}

/// Coins for taking a gem out of its hole; a replaced gem costs the same.
int unloadCoins(const Context& c, int gem);

} // namespace server
