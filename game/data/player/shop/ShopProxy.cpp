/*
 * Sorts the server's prize codes into kinds and works out the free draws from the shop table, the
 * VIP perks and the draws used.
 */
#include "game/data/player/shop/ShopProxy.h"

#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"

namespace velmora {

PrizeKind LotteryInfo::getKind() const {
    using enum PrizeKind;
    constexpr PrizeKind kByType[] = {Other, Equip, Equip, Equip, Equip, Money, Money, Money,
                                     Coin,  Coin,  Coin,  Prop,  Prop,  Equip, Prop,  Prop};
    // The code is the index into the table, so order matters: 13 is equipment between items. Codes
    // outside 0 to 15 give `Other`.
    return type >= 0 && type < std::ssize(kByType) ? kByType[type] : Other;
}

int ShopProxy::getFreeLotteryEveryMaxCount() const {
    return StaticShop::shared().lottery.free + UserProxy::shared().getVipPerks().lottery;
}

int ShopProxy::getFreeLotteryCount() const {
    // Never below zero, even if more draws were used than the limit now allows.
    return std::max(getFreeLotteryEveryMaxCount() - lotteryFreeTimes, 0);
}

} // namespace velmora
