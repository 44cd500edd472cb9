// The lottery wheel: its list, a new wheel, a draw, and tickets bought for premium currency. The list request is
// guarded (a list guard of the server client).
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/shop/ShopProxy.h"

namespace velmora {

bool getLotteryList();
void refreshLotteryList();
void drawLottery();
void buylotteryFree(int money);

namespace net {

// One place of the wheel, [kind, value]: an item pair, a piece, or an amount, by kind.
LotteryInfo _readLotteryInfo(const engine::Json& entry);

} // namespace net
} // namespace velmora
