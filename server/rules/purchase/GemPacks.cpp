// Gem packs from the sandbox store, and the monthly card that a purchase starts.
#include "server/base/Secrets.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/player/Sync.h"

namespace server {
namespace {

constexpr int kCardDays = 30;
constexpr int kCardGemsADay = 20;
/// A pack with this "sale" mark is offered once.
constexpr int kOneTimeSale = 2;

// cardStart is 0 until the first card; the start of an ended card stays until the next purchase
// replaces it. instalments counts those already paid for that card.
struct Purchases {
    static constexpr auto kKey = "purchases";
    int count = 0;
    std::map<int, int> offersLeft;
    Int cardStart = 0;
    int instalments = 0;

    void fields(Archive& a) {
        a("count", count)("offersLeft", offersLeft)("cardStart", cardStart)("instalments", instalments);
    }
};

Int cardSecondsLeft(Context& c) {
    const Int start = c.player.state<Purchases>().cardStart;
    return start == 0 ? 0 : c.now.until(start + Int{kCardDays} * kDay);
}

/// One instalment at the start and one each server day, also for days away.
void payCard(Context& c) {
    Purchases& purchases = c.player.state<Purchases>();
    if (purchases.cardStart == 0) return;
    // Counts server days, the first included, up to the card's length: begun on day 100, four are
    // due on day 103, and with one paid the loop grants three.
    const Int due = std::min<Int>(kCardDays, c.now.day() - Time{purchases.cardStart}.day() + 1);
    for (; purchases.instalments < due; ++purchases.instalments) grant(c, Currency::Gems, kCardGemsADay);
}

Json cardJson(Context& c) {
    const int instalments = c.player.state<Purchases>().instalments;
    return {{"remainderVipReturnTime", cardSecondsLeft(c)},
            {"vipReturnTimes", instalments},
            {"vipReturnMoney", instalments * kCardGemsADay}};
}

void credit(Context& c, const Json& pack) {
    Purchases& purchases = c.player.state<Purchases>();
    const int gems = pack["money"].asInt();
    // Must run before pay is raised, since a pay of 0 marks the first purchase. A first pack of 60
    // gems grants 120, but pay grows by 60.
    grant(c, Currency::Gems, c.player.pay == 0 ? 2 * gems : gems);
    grant(c, Currency::Tickets, pack["chip"].asInt());
    c.player.pay = Json(Int{c.player.pay} + gems).asInt();
    ++purchases.count;
    if (pack["sale"] == kOneTimeSale) purchases.offersLeft[pack["id"].asInt()] = 0;
    // A purchase while a card runs neither restarts nor extends it. For a new card the count must
    // go back to 0 before payCard, which would otherwise take the old card's instalments as paid.
    if (cardSecondsLeft(c) == 0) {
        purchases.cardStart = c.now.seconds;
        purchases.instalments = 0;
        payCard(c);
    }
    c.report(Deed::BuyGems, gems);
}

Json buyMoney(Context& c) {
    const Json& pack = c.tables.find("BuyMoney", "items_taloren", c.params.text("identifier"), "identifier");
    std::string order = c.params.text("receipt");
    // Drops one trailing underscore, so that an order with it and without it gives the same digest
    // and counts as one.
    if (order.ends_with('_')) order.pop_back();
    require(!pack.isNull() && !order.empty(), Error::PurchaseFailed);

    const std::string key = secrets::digest("receipt", order);
    // An order is credited the first time only; a repeat by the same player gets the usual reply
    // without new gems.
    if (c.store.get("receipt", key).isNull()) {
        c.store.put("receipt", key, c.player.gid);
        credit(c, pack);
    }
    // Refuses an order that was credited to another player.
    require(c.store.get("receipt", key) == c.player.gid, Error::PurchaseFailed);

    std::string dollar = pack["dollar"].asText();
    std::erase(dollar, '$');
    Json data = balances(
        c,
        {{"guid", c.params.text("guid")}, {"identifier", pack["identifier"]}, {"receipt", order}, {"dollar", dollar}});
    // The allowances must be in place before the purchase hook, where the pop-ups add today's
    // bought fights and runs to them.
    data.merge(vipAllowances(c)).merge(cardJson(c));
    rules().purchase(c, data);
    return data;
}

const Feature feature([](Rules& rules) {
    rules.command("BuyMoney", buyMoney, CommandKind::Secret);
    // Shares the handler, so an order already credited under either command is not credited again.
    rules.command("MakeupMoney", buyMoney, CommandKind::Secret);
    rules.command("BuyMoneyNoCheck", [](Context&) -> Json { refuse(Error::PurchaseFailed); });
    rules.catchUp += payCard;
    rules.async += [](Context& c, Json& data) { data.merge(cardJson(c)); };
    rules.playerData += [](Context& c, Json& data) {
        const Purchases& purchases = c.player.state<Purchases>();
        data["buymoney"] = toSaved(purchases.offersLeft);
        data["player"]["info"].merge(cardJson(c))["pay_count"] = purchases.count;
    };
});

} // namespace
} // namespace server
