// The gem factory: four appraisers in a row look at rough stones. The first finds a gem or waste; a gem may be
// passed on to the next, who finds more in it. What is finished waits in a cache of 15 until it is collected or,
// for waste, sold.
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/gem/Gems.h"
#include "server/rules/player/Sync.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kNoStone = -1, kWaste = 0;
constexpr int kLastIdentifier = 3;
constexpr int kCacheSize = 15;
constexpr int kWastePercent = 35;  ///< of new stones
constexpr int kPassOnPercent = 45; ///< of the gems that an appraiser before the last finds
constexpr int kFirstFind = 2;      ///< the highest level that a new stone shows
constexpr int kMostSteps = 10000;  ///< a guard for "all"

struct Factory {
    static constexpr auto kKey = "gemFactory";
    int stone = kNoStone;
    int identifier = 0;
    int passed = 0; ///< 1 while the stone waits for the next appraiser
    std::vector<int> cache;

    bool needsStone() const { return stone == kNoStone || passed == 0; }
    void fields(Archive& a) { a("stone", stone)("identifier", identifier)("passed", passed)("cache", cache); }
};

struct FreeTries {
    static constexpr auto kKey = "gemFactoryFree";
    int used = 0;
    void fields(Archive& a) { a("used", used); }
};

const Json& settings(const Context& c) {
    return c.tables.row("Global", "gem");
}

int freeLeft(Context& c) {
    return std::max(0, vipAllowances(c)["identifyTimes"].asInt() - c.player.today<FreeTries>().used);
}

Json factoryJson(Context& c) {
    const Factory& f = c.player.state<Factory>();
    return {{"gemFactory", Json::array({f.stone, f.identifier, f.passed})},
            {"gemFactoryCache", f.cache},
            {"identifyTimes", freeLeft(c)},
            {"identifyTime", c.now.untilTomorrow()}};
}

Json reply(Context& c, const Json& more = Json::object()) {
    return factoryJson(c).merge({{"coin", c.player.coin}, {"propList", bagJson(c.player)}}).merge(more);
}

/// What stops the next step, or nothing.
std::optional<Error> blocked(Context& c) {
    const Factory& f = c.player.state<Factory>();
    if (f.needsStone()) {
        if (std::ssize(f.cache) >= kCacheSize) return Error::GemCacheFull;
        if (c.player.itemCount(kOre) < 1) return Error::Ore;
    }
    if (freeLeft(c) == 0 && c.player.coin < priceAt(settings(c)["cost"], f.identifier)) return Error::Coins;
    return std::nullopt;
}

/// One appraiser's turn. Returns the coins that waste sold for, when it is sold at once.
Int identifyOnce(Context& c, bool sellWaste) {
    Factory& f = c.player.state<Factory>();
    if (f.needsStone()) {
        payItem(c, kOre, 1);
        f = {.stone = kNoStone, .identifier = 0, .passed = 0, .cache = std::move(f.cache)};
    }
    if (freeLeft(c) > 0)
        ++c.player.today<FreeTries>().used;
    else
        pay(c, Currency::Coins, priceAt(settings(c)["cost"], f.identifier));

    int found = kWaste;
    if (f.stone == kNoStone) {
        if (!c.random.chance(kWastePercent))
            found = gemOf(c.random.between(0, kGemKinds - 1), c.random.between(1, kFirstFind));
    } else {
        found = gemOf(gemKind(f.stone), std::min(kHighestGemLevel, gemLevel(f.stone) + c.random.between(1, 2)));
    }
    if (found != kWaste && f.identifier < kLastIdentifier && c.random.chance(kPassOnPercent)) {
        f.stone = found;
        ++f.identifier;
        f.passed = 1;
        return 0;
    }
    f.stone = kNoStone;
    f.identifier = 0;
    f.passed = 0;
    if (found == kWaste && sellWaste) return settings(c)["wastesell"].asInt64();
    f.cache.push_back(found);
    return 0;
}

Json identify(Context& c) {
    if (const auto stop = blocked(c)) refuse(*stop);
    identifyOnce(c, false);
    return reply(c);
}

Json identifyAll(Context& c) {
    const bool sellWaste = c.params.flag("sellWaste");
    if (const auto stop = blocked(c)) refuse(*stop);
    Int sold = 0;
    for (int step = 0; step < kMostSteps && !blocked(c); ++step) sold += identifyOnce(c, sellWaste);
    grant(c, Currency::Coins, sold);
    return reply(c, {{"sellWasteCoin", sold}});
}

Json sell(Context& c) {
    std::vector<int>& cache = c.player.state<Factory>().cache;
    const auto waste = std::ranges::count_if(cache, [](int entry) { return entry <= kWaste; });
    require(waste > 0, Error::NotFound);
    std::erase_if(cache, [](int entry) { return entry <= kWaste; });
    grant(c, Currency::Coins, Int{waste} * settings(c)["wastesell"].asInt64());
    return reply(c);
}

Json collect(Context& c) {
    std::vector<int>& cache = c.player.state<Factory>().cache;
    require(std::ranges::any_of(cache, [](int entry) { return entry > kWaste; }), Error::NotFound);
    for (const int entry : cache)
        if (entry > kWaste) grantItem(c, entry, 1);
    std::erase_if(cache, [](int entry) { return entry > kWaste; });
    return reply(c);
}

Json buyOre(Context& c) {
    // Up to the largest lot that the client offers, each lot at its discount; any other count pays the whole price.
    const int count = c.params.integer("num", 1, kBulkOffers.back().roughStones);
    const int percent = bulkPercent(&BulkOffer::roughStones, count).value_or(100);
    pay(c, Currency::Coins, Int{count} * settings(c)["ori"].asInt64() * percent / 100);
    grantItem(c, kOre, count);
    return reply(c);
}

const Feature feature([](Rules& rules) {
    rules.command("GemFactoryRef", [](Context& c) { return reply(c); });
    rules.command("GemFactoryIdentify", identify);
    rules.command("GemFactoryIdentifyAll", identifyAll);
    rules.command("GemFactorySell", sell);
    rules.command("GemFactoryGet", collect);
    rules.command("GemFactoryBuyOri", buyOre);
    rules.playerData += [](Context& c, Json& data) {
        data["player"]["info"]["identifyTimes"] = freeLeft(c);
        data["player"]["info"]["identifyTime"] = c.now.untilTomorrow();
    };
});

} // namespace
} // namespace server
