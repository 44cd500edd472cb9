// Rewards that the player claims: boxes, exchange codes, the login, level, first-recharge and beta gifts.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace velmora {

void openBox(int id, int num);
void exchangeCode(const std::string& code);
void getLoginReward2(int id);
void getLevelReward(int level);
void getFirstRechargeReward();
void getBetaReward();

namespace net {

// The levels whose gift is claimed, which the player data carry too.
void _readLevelReward(const engine::Json& levels);
// The currencies of "player"."info", and the reward of a code or a collection: "money", "coin", "pvpCoin",
// "lotteryFree" and the pieces, which go to the bag. The items go to the bag too when `itemsToBag`.
void _readCodeReward(const engine::Json& data, bool itemsToBag);

} // namespace net
} // namespace velmora
