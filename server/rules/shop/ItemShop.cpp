// The item shop: a dozen offers of forging materials, dealt anew every few hours or early for gems, each for coins or
// for gems. Also the sale shop's fixed packs of Shop.xml, which never run out.
#include <algorithm>

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr Int kRenewal = 3 * kHour;
constexpr int kOffers = 12;
constexpr int kCoinsPerShopPrice = 400;
constexpr int kNotSold = 7000; // gems are bought in the store

enum CostType { kCoins = 0, kGems = 1 };

struct Offer {
    std::string slot; ///< Sorts as text in the order of the offers.
    int id = 0;
    int count = 0; ///< Purchases left.
    int costType = kCoins;
    Int coins = 0, gems = 0;
    int item = 0, itemCount = 0;

    void fields(Archive& a) {
        a("slot", slot)("id", id)("count", count)("costType", costType)("coins", coins)("gems", gems)("item", item)(
            "itemCount", itemCount);
    }
};

struct ItemShop {
    static constexpr auto kKey = "itemShop";
    std::vector<Offer> offers;
    Int renewAt = 0;
    int lastId = 0;

    void fields(Archive& a) { a("offers", offers)("renewAt", renewAt)("lastId", lastId); }
};

/// A bundle: many of what is cheap, one of what is dear.
int bundleSize(int shopPrice) {
    return shopPrice <= 5 ? 5 : shopPrice <= 20 ? 2 : 1;
}

/// The dealer's dice are the list's own, so that a new list leaves every other roll of the player as it was.
void deal(Context& c, ItemShop& shop) {
    Random dice(static_cast<std::uint64_t>(c.player.gid), static_cast<std::uint64_t>(c.now.seconds));
    std::vector<const Json*> goods;
    for (const Json& row : c.tables.rows("Prop", "properties"))
        if (row["shop"].asInt() > 0 && row["id"].asInt() != kNotSold) goods.push_back(&row);
    shop.offers.clear();
    for (int i = 0; i < kOffers && !goods.empty(); ++i) {
        const Json& row = *dice.pick(goods);
        const int price = row["shop"].asInt(), size = bundleSize(price);
        shop.offers.push_back({.slot = fmt::format("s{:02d}", i + 1),
                               .id = ++shop.lastId,
                               .count = dice.between(1, 3),
                               .costType = dice.chance(50) ? kCoins : kGems,
                               .coins = Int{price} * size * kCoinsPerShopPrice,
                               .gems = Int{price} * size,
                               .item = row["id"].asInt(),
                               .itemCount = size});
    }
}

/// Deals a new list once the old one's time is up.
ItemShop& currentShop(Context& c) {
    ItemShop& shop = c.player.state<ItemShop>();
    if (c.now.seconds >= shop.renewAt) {
        deal(c, shop);
        shop.renewAt = c.now.seconds + kRenewal;
    }
    return shop;
}

Json shopJson(Context& c) {
    ItemShop& shop = currentShop(c);
    Json slots = Json::Object{};
    for (const Offer& offer : shop.offers)
        slots[offer.slot] = {{"id", offer.id},
                             {"count", offer.count},
                             {"costType", offer.costType},
                             {"cost", Json::array({offer.coins, offer.gems})},
                             {"item", Json::array({Json::array({offer.item, offer.itemCount})})}};
    // A countdown is never 0, or the client would ask again at once.
    return {{"shop", Json::array({0, slots})},
            {"remainderRefreshShopTime", std::max<Int>(c.now.until(shop.renewAt), 1)}};
}

Json getShop(Context& c) {
    return playerInfo(c, shopJson(c));
}

/// A new list at the price of Shop.xml; the renewal keeps its time.
Json refreshShop(Context& c) {
    ItemShop& shop = currentShop(c);
    pay(c, Currency::Gems, c.tables.row("Shop", "refresh")["refreshMoney"].asInt64());
    deal(c, shop);
    return playerInfo(c, shopJson(c));
}

Json buyItem(Context& c) {
    const int id = c.params.integer("id");
    ItemShop& shop = currentShop(c);
    const auto offer = std::ranges::find(shop.offers, id, &Offer::id);
    require(offer != shop.offers.end(), Error::NotFound);
    require(offer->count > 0, Error::SoldOut);
    require(offer->costType == kCoins || offer->costType == kGems, Error::NotAllowed);
    if (offer->costType == kCoins)
        pay(c, Currency::Coins, offer->coins);
    else
        pay(c, Currency::Gems, offer->gems);
    grantItem(c, offer->item, offer->itemCount);
    --offer->count;
    Json reply = playerInfo(c, shopJson(c));
    reply["reward"]["propList"] = itemsJson({{offer->item, offer->itemCount}});
    return reply;
}

/// A pack of the sale shop, for its gems. No screen lists the limited offers, so none are sent.
Json buySaleItem(Context& c) {
    const Json& pack = c.tables.find("Shop", "saleitem", c.params.integer("id"));
    require(!pack.isNull(), Error::NotFound);
    pay(c, Currency::Gems, pack["cost"].asInt64());
    std::map<int, int> items;
    for (const Json& item : pack["item"].elements()) {
        grantItem(c, item[0].asInt(), item[1].asInt());
        items[item[0].asInt()] += item[1].asInt();
    }
    Json reply = playerInfo(c);
    reply["reward"]["propList"] = itemsJson(items);
    reply["limitShop"] = Json::Object{};
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("GetShop", getShop);
    rules.command("RefreshShop", refreshShop);
    rules.command("BuyItem", buyItem);
    rules.command("BuyLimitItem", buySaleItem);
    rules.playerData += [](Context& c, Json& data) { data["player"]["info"].merge(shopJson(c)); };
});

} // namespace
} // namespace server
