// Coins, energy and power for gems.
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

// The price position stops here: bought counts from 0, so the ninth energy purchase of a day and
// those after it are all priced at position 8.
constexpr int kLastEnergyPrice = 8;

struct Bought {
    static constexpr auto kKey = "supplies";
    int coins = 0;
    int energy = 0;

    void fields(Archive& a) { a("coins", coins)("energy", energy); }
};

Json countsJson(Context& c) {
    const Bought& bought = c.player.today<Bought>();
    return {{"buyCoinTimes", bought.coins},
            {"buyCoinTime", c.now.untilTomorrow()},
            {"buyEnergyTime", Json::array({c.now.dayStart(), bought.energy})}};
}

Json buyCoin(Context& c) {
    const int lots = c.params.integer("num");
    const std::optional<int> percent = bulkPercent(&BulkOffer::coinPurchases, lots);
    // A lot count for which bulkPercent has no percentage is refused before anything is paid.
    require(percent.has_value());
    const Json& offer = c.tables.row("Supplement", "buycoin");
    int& bought = c.player.today<Bought>().coins;

    // The whole order is priced at the count before it, so the price does not rise within one
    // order. The division comes last and drops the fraction: 3 lots at 15 gems and 90 percent cost
    // 4050 / 100 = 40.
    pay(c, Currency::Gems, Int{lots} * priceAt(offer["money"], bought) * *percent / 100);
    grant(c, Currency::Coins, lots * (offer["vector2"].asInt64() + c.player.level * offer["vector1"].asInt64()));
    bought += lots;
    c.report(Deed::BuyCoin, lots);
    return balances(c, countsJson(c));
}

Json buyEnergy(Context& c) {
    const Json& offer = c.tables.find("Supplement", "properties", "energy", "name");
    int& bought = c.player.today<Bought>().energy;
    // With 2 in the table and a perk of 3, counts 0 to 4 pass and the sixth purchase is refused.
    require(bought < offer["times"].asInt() + vipPerk(c, "buyenergy"), Error::NoEnergyPurchase);

    pay(c, Currency::Gems, priceAt(offer["money"], std::min(bought, kLastEnergyPrice)));
    grant(c, Currency::Energy, offer["energy"].asInt());
    ++bought;
    c.report(Deed::BuyEnergy);
    return balances(c, countsJson(c));
}

Json buyPower(Context& c) {
    const bool fill = c.params.flag("type");
    const int missing = maxPower(c) - c.player.power.points;
    require(missing > 0, Error::PowerFull);

    // At least one point is missing here, so neither choice exceeds the maximum. Each point costs
    // the first price of the list: 4 points at 10 cost 40.
    const int points = fill ? missing : 1;
    pay(c, Currency::Gems, points * c.tables.find("Supplement", "properties", "power", "name")["money"][0].asInt64());
    grant(c, Currency::Power, points);
    return balances(c);
}

const Feature feature([](Rules& rules) {
    rules.command("BuyCoin", buyCoin);
    rules.command("BuyEnergy", buyEnergy);
    rules.command("BuyPower", buyPower);
    rules.playerData += [](Context& c, Json& data) { data["player"]["info"].merge(countsJson(c)); };
});

} // namespace
} // namespace server
