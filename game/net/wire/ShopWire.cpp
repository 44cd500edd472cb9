/*
 * Reads the shop lists and the list of friends already wished well, and replaces what the proxies
 * held. Both shops share one template, which needs an offer type with id, count, costType, costs
 * and items.
 */
#include "game/core/Readers.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/net/wire/Wire.h"

namespace velmora {
namespace {

// Each pair becomes one ObjectCount, in wire order; an empty list gives an empty vector.
std::vector<ObjectCount> itemsOf(const Json& pairs) {
    std::vector<ObjectCount> items;
    for (const Json& pair : pairs.elements()) items.push_back({readJsonInt(pair[0]), readJsonInt(pair[1])});
    return items;
}

template <class Offer>
std::vector<Offer> offersOf(const Json& list) {
    std::vector<Offer> offers;
    // The slot name is not stored: it decides the order, and the offer is known by its own id.
    for (const auto& [slot, wire] : list.members()) {
        Offer offer;
        offer.id = readJsonInt(wire["id"]);
        offer.count = readJsonInt(wire["count"]);
        offer.costType = static_cast<CostType>(readJsonInt(wire["costType"]));
        offer.costs = wire["cost"].asInts();
        offer.items = itemsOf(wire["item"]);
        offers.push_back(std::move(offer));
    }
    return offers;
}

} // namespace

void _readWishPoint(const Json& info) {
    std::vector<int>& given = FriendProxy::shared().wishGiven;
    // Emptied first, so that the new list replaces the old one and names do not pile up.
    given.clear();
    for (const Json& gid : info["giveWishPoint"]["list"].elements()) given.push_back(readJsonInt(gid));
}

void _readNormalShop(const Json& list) {
    ShopProxy::shared().normalShop = offersOf<ShopBuyItemInfo>(list);
}

void _readPvpShop(const Json& list) {
    ChallengeProxy::shared().pvpShop = offersOf<PvpBuyItemInfo>(list);
}

} // namespace velmora
