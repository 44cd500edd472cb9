// What the raid screens work out before they draw: a goblin's reward bracket and coins, a challenger's share, and
// the looks of each goblin type.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/player/dungeon/Raid.h"

namespace velmora {

struct xmlGoblinReward;

namespace raid {

// Levels 0 to 9 take bracket 10, 10 to 19 bracket 20, and so on.
constexpr int bracketOf(int level) {
    return (level / 10 + 1) * 10;
}
// Null when the table has no such bracket.
const xmlGoblinReward* rewardOf(int level);
// The coins of the goblin's bracket for its type; 0 without a bracket or a coin for that type.
int coinReward(RaidType type, int level);
// ⌈damage × coins ÷ full life⌉, times the killer's or the top damage dealer's multiplier; 0 for 0 full life.
std::int64_t challengerReward(const RaidFighter& goblin, int hurt, RaidMark mark);

std::string goblinName(RaidType type);
std::string goblinPicture(RaidType type);
std::string goblinBigPicture(RaidType type);

} // namespace raid
} // namespace velmora
