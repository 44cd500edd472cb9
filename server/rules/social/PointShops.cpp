// The two point shops: the arena's, paid in honour points, and the world boss's, paid in boss medals. Each keeps a
// list of offers that renews every few hours, or early for gems. Slot names are zero-padded, as the client sorts them
// as text.

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kOffers = 8;
constexpr int kStock = 3;
constexpr Int kRenewal = 4 * 3'600;

struct ShopKind {
    const char* key; ///< of the player's record and of the reply
    const char* refreshKey;
    int costType;
    Currency currency;
    int pricePerGem; ///< points an item costs for each gem of its item-shop price
    int firstId;     ///< so that the two shops never share an id
};

constexpr ShopKind kHonour{"pvpShop", "remainderRefreshPvpShopTime", 2, Currency::Honour, 25, 1'000};
constexpr ShopKind kBoss{"wbShop", "remainderRefreshWBShopTime", 3, Currency::BossPoints, 20, 2'000};

struct Offer {
    int id = 0, count = 0, item = 0, price = 0;

    void fields(Archive& a) { a("id", id)("count", count)("item", item)("price", price); }
};

struct PointShop {
    Int renewsAt = 0;
    int renewals = 0; ///< numbers the offers
    std::vector<Offer> offers;

    void fields(Archive& a) { a("renewsAt", renewsAt)("renewals", renewals)("offers", offers); }
};

struct PointShops {
    static constexpr auto kKey = "pointShops";
    PointShop honour, boss;

    void fields(Archive& a) { a("honour", honour)("boss", boss); }
};

PointShop& shopOf(Context& c, const ShopKind& kind) {
    PointShops& shops = c.player.state<PointShops>();
    return &kind == &kHonour ? shops.honour : shops.boss;
}

void renew(Context& c, const ShopKind& kind, PointShop& shop) {
    std::vector<const Json*> items;
    for (const Json& row : c.tables.rows("Prop", "properties"))
        if (row["shop"].asInt() > 0) items.push_back(&row);
    c.random.shuffle(items);
    shop.offers.clear();
    ++shop.renewals;
    for (int i = 0; i < kOffers && i < std::ssize(items); ++i)
        shop.offers.push_back({.id = kind.firstId + shop.renewals % 100 * 10 + i,
                               .count = kStock,
                               .item = (*items[i])["id"].asInt(),
                               .price = (*items[i])["shop"].asInt() * kind.pricePerGem});
    shop.renewsAt = c.now.seconds + kRenewal;
}

PointShop& current(Context& c, const ShopKind& kind) {
    PointShop& shop = shopOf(c, kind);
    if (shop.offers.empty() || c.now.seconds >= shop.renewsAt) renew(c, kind, shop);
    return shop;
}

Json shopJson(Context& c, const ShopKind& kind) {
    const PointShop& shop = current(c, kind);
    Json slots = Json::object();
    for (std::size_t i = 0; i < shop.offers.size(); ++i) {
        const Offer& offer = shop.offers[i];
        Json costs = Json::array();
        for (int type = 0; type <= kind.costType; ++type) costs.push(type == kind.costType ? offer.price : 0);
        slots[fmt::format("{:02}", i)] = Json{{"id", offer.id},
                                              {"count", offer.count},
                                              {"costType", kind.costType},
                                              {"cost", costs},
                                              {"item", Json::array({Json::array({offer.item, 1})})}};
    }
    return balances(c, {{kind.key, Json::array({0, slots})}, {kind.refreshKey, c.now.until(shop.renewsAt)}});
}

Json getShop(Context& c, const ShopKind& kind) {
    return {{"player", {{"info", shopJson(c, kind)}}}};
}

Json refreshShop(Context& c, const ShopKind& kind) {
    pay(c, Currency::Gems, c.tables.row("Shop", "refresh")["pvpShopRefreshMoney"].asInt());
    renew(c, kind, shopOf(c, kind));
    return getShop(c, kind);
}

/// The shop is the one whose ids the offer has; an id of neither is refused.
Json buyItem(Context& c) {
    const int id = c.params.integer("id");
    for (const ShopKind* kind : {&kHonour, &kBoss}) {
        PointShop& shop = current(c, *kind);
        for (Offer& offer : shop.offers) {
            if (offer.id != id) continue;
            require(offer.count > 0, Error::NotFound);
            pay(c, kind->currency, offer.price);
            grantItem(c, offer.item, 1);
            --offer.count;
            // Both lists, whichever command bought: each reader keeps its own shop's.
            Json info = shopJson(c, kHonour);
            info.merge(shopJson(c, kBoss));
            Json reply{{"player", {{"info", info}}}};
            reply["reward"] = Json{{"propList", Json::array({Json::array({offer.item, 1})})}};
            return reply;
        }
    }
    refuse(Error::NotFound);
}

const Feature feature([](Rules& rules) {
    rules.command("PvpGetShop", [](Context& c) { return getShop(c, kHonour); });
    rules.command("WBGetShop", [](Context& c) { return getShop(c, kBoss); });
    rules.command("PvpRefreshShop", [](Context& c) { return refreshShop(c, kHonour); });
    rules.command("WBRefreshShop", [](Context& c) { return refreshShop(c, kBoss); });
    rules.command("PvpBuyItem", buyItem);
    rules.command("WBBuyItem", buyItem);
});

} // namespace
} // namespace server
