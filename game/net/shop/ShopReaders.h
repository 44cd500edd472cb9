// Readers of the shops' lists, which the player data and the background sync carry too. A list is an object of
// offers by slot name, read in name order.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/shop/Offers.h"

namespace velmora::net {

// The item shop: {"slot": {"id", "count", "costType", "cost": [..], "item": [[id, n]]}}.
std::vector<ShopBuyItemInfo> _readShopList(const engine::Json& list);
// The world-boss and honour shops, in the same form.
std::vector<PvpBuyItemInfo> _readPvpShopList(const engine::Json& list);
// The sales: {"id", "count", "end", "originalCost", "cost", "vip", "item"}, lowest id first.
std::vector<ShopBuyItemInfo> _readLimitShop(const engine::Json& list);

// The items that a purchase gave: each pair goes to the bag, which adds it, and to the last reward, cleared first.
void _readBoughtItems(const engine::Json& pairs);

} // namespace velmora::net
