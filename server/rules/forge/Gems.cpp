// Gems in the forge: four of a level fuse into one of the next, and a gem changes its kind for coins. Also the
// purchase of materials at their shop price.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <set>

namespace server {
namespace {

constexpr int kFirstGem = 8001, kLastGem = 8999;
constexpr int kGemKinds = 5, kHighestGemLevel = 10;
constexpr int kGemsToFuse = 4;
constexpr int kOre = 8000;

int gemLevel(int id) {
    return id % 100;
}

int gemKind(int id) {
    return id % 1000 / 100;
}

void requireGem(const Context& c, int id) {
    require(id >= kFirstGem && id <= kLastGem && gemKind(id) < kGemKinds && gemLevel(id) >= 1 &&
                gemLevel(id) <= kHighestGemLevel && !c.tables.find("Prop", "properties", id).isNull(),
            Error::NotFound);
}

Json composeGem(Context& c) {
    const int gem = c.params.integer("id");
    const bool all = c.params.flag("all");
    requireGem(c, gem);
    require(gemLevel(gem) < kHighestGemLevel, Error::AtMaximum);
    const int made = all ? c.player.itemCount(gem) / kGemsToFuse : 1;
    require(made >= 1, Error::Materials);
    payItem(c, gem, Int{made} * kGemsToFuse);
    grantItem(c, gem + 1, made);
    return {{"propList", bagJson(c.player)}};
}

Json changeGem(Context& c) {
    const int gem = c.params.integer("id");
    const int kind = c.params.integer("type", 0, kGemKinds - 1);
    const bool all = c.params.flag("all");
    requireGem(c, gem);
    require(kind != gemKind(gem), Error::NotAllowed);
    const int count = all ? c.player.itemCount(gem) : 1;
    require(count >= 1, Error::Materials);
    // As the client prices it, and lets it through: nothing past the end of the list.
    pay(c, Currency::Coins, Int{count} * entryAt(c.tables.row("Global", "gem")["transfer"], gemLevel(gem) - 1));
    payItem(c, gem, count);
    grantItem(c, kOre + 100 * kind + gemLevel(gem), count);
    return balances(c, {{"propList", bagJson(c.player)}});
}

/// Items at their price in gems; only what has a shop price is sold.
Json buyProp(Context& c) {
    const std::vector<std::pair<int, int>> wanted = c.params.pairs("prop");
    require(!wanted.empty());
    std::set<int> seen;
    Int price = 0;
    for (const auto& [id, count] : wanted) {
        require(count > 0 && seen.insert(id).second);
        const Json& record = c.tables.find("Prop", "properties", id);
        require(!record.isNull() && record["shop"].asInt64() > 0, Error::NotAllowed);
        price += Int{count} * record["shop"].asInt64();
    }
    pay(c, Currency::Gems, price);
    std::vector<int> ids;
    for (const auto& [id, count] : wanted) {
        grantItem(c, id, count);
        ids.push_back(id);
    }
    return balances(c, {{"propList", itemChangesJson(c.player, ids)}});
}

const Feature feature([](Rules& rules) {
    rules.command("ComposeGem", composeGem);
    rules.command("ChangeGem", changeGem);
    rules.command("BuyProp", buyProp);
});

} // namespace
} // namespace server
