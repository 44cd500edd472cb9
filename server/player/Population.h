// Everyone a player can meet: other accounts, and the simulated players who fill arenas, rankings and friend lists.
#pragma once

#include "server/player/Context.h"

namespace server {

/// Their gids run from 1, the strongest, to this, who is at level 1. They are the same whatever the seed.
constexpr int kSimulatedCount = 300;
constexpr int kLastMaleAvatar = 20;
constexpr int kLastAvatar = 30;

bool isSimulated(int gid);
std::string simulatedName(int gid);
/// The gids of `count` different simulated players of about that level.
std::vector<int> simulatedNear(Context& c, int level, int count);

/// A copy of any player. Refuses an unknown gid.
Player findPlayer(const Context& c, int gid);
/// 0 when nobody has that fid.
int gidByFid(const Context& c, int fid);
/// Nine digits, and no two gids share one.
int fidOf(int gid);

} // namespace server
