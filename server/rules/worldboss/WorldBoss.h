// The world boss: one foe for everyone, who wakes at the hours of Global.xml's "opentime" for `kWindowSeconds`. Its
// wounds are shared: the real players' blows are kept with the window, and simulated players strike as time passes.
#pragma once

#include "server/player/Context.h"

namespace server {

constexpr int kWindowSeconds = 30 * kMinute;
constexpr int kWorldBossTypes = 3;
constexpr int kWorldBossCoolDown = kMinute;
constexpr std::size_t kRankingRows = 10;
/// Medals by place in a finished ranking.
constexpr std::array<int, kRankingRows> kRankingPoints{300, 200, 150, 100, 80, 60, 50, 40, 30, 20};

/// Today's windows, as ascending server seconds.
std::vector<Int> openTimes(const Context& c, Int day);
/// The start of the latest window that has begun, today's or yesterday's.
Int currentWindow(const Context& c);
/// The window before that one.
Int windowBefore(const Context& c, Int start);

struct BossStanding {
    int type = 0;
    Int fullLife = 0;
    Int lifeLeft = 0;
    /// Damage by gid, simulated players included.
    std::map<int, Int> hurt;
    std::map<int, int> hits;
    std::map<int, std::string> names;
};

/// The boss of the window that began at `start`, as it stands now.
BossStanding standing(const Context& c, Int start);
/// At most ten rows, most damage first.
std::vector<std::pair<int, Int>> ranking(const BossStanding& boss);

} // namespace server
