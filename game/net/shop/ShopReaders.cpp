/*
 * Turns the shops' wire lists into vectors of offers and books bought items. The item shop and the
 * world-boss form share one template, while sales have a reader of their own because their prices
 * come as two separate numbers.
 */
#include "game/net/shop/ShopReaders.h"

#include <algorithm>

#include "engine/base/World.h"
#include "game/core/Readers.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/net/WireReaders.h"

namespace velmora::net {
namespace {

std::vector<ObjectCount> readItems(const Json& pairs) {
    std::vector<ObjectCount> items;
    forEachPair(pairs, [&](int id, int count) { items.push_back({id, count}); });
    return items;
}

// Offer may be any type that has these five fields; its other fields keep their defaults.
template <class Offer>
Offer readOffer(const Json& wire) {
    Offer offer;
    offer.id = readJsonInt(wire["id"]);
    offer.count = readJsonInt(wire["count"]);
    offer.costType = static_cast<CostType>(readJsonInt(wire["costType"]));
    offer.costs = wire["cost"].asInts();
    offer.items = readItems(wire["item"]);
    return offer;
}

template <class Offer>
std::vector<Offer> readOffers(const Json& list) {
    std::vector<Offer> offers;
    for (const auto& [slot, wire] : list.members()) offers.push_back(readOffer<Offer>(wire));
    return offers;
}

} // namespace

std::vector<ShopBuyItemInfo> _readShopList(const Json& list) {
    return readOffers<ShopBuyItemInfo>(list);
}

std::vector<PvpBuyItemInfo> _readPvpShopList(const Json& list) {
    return readOffers<PvpBuyItemInfo>(list);
}

std::vector<ShopBuyItemInfo> _readLimitShop(const Json& list) {
    std::vector<ShopBuyItemInfo> sales;
    // costs holds the original price first and the present one second: "originalCost" 100 and
    // "cost" 60 give {100, 60}. costType is not on the wire here and keeps its default.
    for (const auto& [slot, wire] : list.members())
        sales.push_back({.id = readJsonInt(wire["id"]),
                         .count = readJsonInt(wire["count"]),
                         .end = wire["end"].asInt64(),
                         .isSale = true,
                         .items = readItems(wire["item"]),
                         .costs = std::vector<int>{readJsonInt(wire["originalCost"]), readJsonInt(wire["cost"])},
                         .vip = readJsonInt(wire["vip"])});
    // The members come by slot name, so the order by id has to be made; sales with equal ids stay
    // in slot order.
    std::ranges::stable_sort(sales, std::less{}, &ShopBuyItemInfo::id);
    return sales;
}

void _readBoughtItems(const Json& pairs) {
    MultiReward& reward = GlobalProxy::shared().reward;
    reward.clear();
    // The count is what was bought, not a new total, so reading the same reply twice would add the
    // items twice.
    forEachPair(pairs, [&](int id, int count) {
        PropProxy::shared().syncProp(id, count);
        reward.props.push_back({id, count});
    });
}

} // namespace velmora::net
