// Arena fights and mop-up runs for gems, as the purchase pop-ups offer them: one or a larger lot, within the day.
#include "server/rules/purchase/PopUps.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/arena/Arena.h"
#include "server/rules/stages/CleanOut.h"

namespace server {
namespace {

/// The larger lot of arena fights is the day's fights, for nine times the price of one.
constexpr int kLargeFightsFactor = 9;
constexpr int kSmallLot = 1, kLargeMopUpLot = 10;
/// The price of a run rises after every ten bought in a day.
constexpr int kMopUpsPerPrice = 10;

struct Bought {
    static constexpr auto kKey = "popUps";
    int fights = 0;
    int mopUps = 0;

    void fields(Archive& a) { a("fights", fights)("mopUps", mopUps); }
};

int dailyFights(Context& c) {
    return c.tables.row("Pvp", "pvp")["times"].asInt();
}

Json buyPvpTimes(Context& c) {
    const int daily = dailyFights(c);
    const int num = c.params.integer("num", 1);
    require(num == kSmallLot || num == daily);
    const Int price = c.tables.row("Supplement", "buypvptimes")["money"].asInt();
    pay(c, Currency::Gems, num == kSmallLot ? price : kLargeFightsFactor * price);
    c.player.today<Bought>().fights += num;
    // [1] is the fights used, as the list and the fights tell them, so that bought ones read as fights left.
    const int used = c.player.today<ArenaDay>().fights;
    return balances(c, {{"pvpTimes", Json::array({c.now.dayStart(), used, allowedArenaFights(c)})}});
}

Json buyMopUps(Context& c) {
    const int num = c.params.oneOf("num", {kSmallLot, kLargeMopUpLot});
    int& bought = c.player.today<Bought>().mopUps;
    require(bought + num <= vipPerk(c, "buyclearouttimes"), Error::LimitReached);
    const Json& prices = c.tables.row("Global", "clearout")["money"];
    pay(c, Currency::Gems, Int{num} * priceAt(prices, bought / kMopUpsPerPrice));
    bought += num;
    const int runs =
        c.tables.row("Global", "clearout")["times"].asInt() + vipPerk(c, "clearouttimes") + bought - usedMopUps(c);
    return balances(c, {{"clearoutTimes", runs}, {"buyClearoutTimes", bought}});
}

void addBought(Context& c, Json& allowances) {
    const Bought& bought = c.player.today<Bought>();
    allowances["pvpMaxTimes"] = allowances["pvpMaxTimes"].asInt() + bought.fights;
    allowances["clearoutTimes"] = allowances["clearoutTimes"].asInt() + bought.mopUps - usedMopUps(c);
    allowances["buyClearoutTimes"] = bought.mopUps;
}

const Feature feature([](Rules& rules) {
    rules.command("BuyPvpTimes", buyPvpTimes);
    rules.command("BuyDungeonCleanOutTimes", buyMopUps);
    // The allowances that the player data and a purchase send count what was bought today.
    rules.playerData += [](Context& c, Json& data) { addBought(c, data["player"]["info"]); };
    rules.purchase += addBought;
});

} // namespace

int allowedArenaFights(Context& c) {
    return dailyFights(c) + vipPerk(c, "pvptimes") + c.player.today<Bought>().fights;
}

int boughtMopUps(Context& c) {
    return c.player.today<Bought>().mopUps;
}

} // namespace server
