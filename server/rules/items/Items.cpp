// The item bag: using and selling items, and trading a full collection for its box while the festival runs.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/dungeon/Run.h"

#include <set>

namespace server {
namespace {

constexpr int kCollectionEvent = 23;

/// Usable items are runs of ids that share a kind: the hundreds tell what their value gives.
enum class Use { Coins = 97, Experience = 98, Energy = 99 };

/// The pairs of a request, each id once and each count positive and held.
std::vector<std::pair<int, int>> heldPairs(const Context& c) {
    std::vector<std::pair<int, int>> wanted = c.params.pairs("props");
    require(!wanted.empty());
    std::set<int> seen;
    for (const auto& [id, count] : wanted) {
        require(count > 0 && seen.insert(id).second);
        require(c.player.itemCount(id) >= count, Error::Materials);
    }
    return wanted;
}

const Json& itemRecord(const Context& c, int id) {
    const Json& record = c.tables.find("Prop", "properties", id);
    require(!record.isNull(), Error::NotFound);
    return record;
}

/// The reply of both: the player's values and bag, the stats that experience may raise, and what was gained.
Json itemReply(Context& c, const Json& reward) {
    Json reply = playerInfo(c, {{"propList", bagJson(c.player)}});
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    reply["reward"] = Json{
        {"coin", 0},
        {"money", 0},
        {"exp", 0},
        {"pvpCoin", 0},
        {"lotteryFree", 0},
        {"freeDraw", 0},
        {"equipageList", Json::array()},
        {"propList",
         Json::array()}}.merge(reward);
    return reply;
}

Json useProp(Context& c) {
    const auto wanted = heldPairs(c);
    Int coins = 0, exp = 0, energy = 0;
    for (const auto& [id, count] : wanted) {
        const Json& record = itemRecord(c, id);
        require(record["u"].asInt() == 1, Error::NotAllowed);
        const Int value = Int{count} * record["v"].asInt64();
        switch (static_cast<Use>(id / 100 % 100)) {
        case Use::Coins: coins += value; break;
        case Use::Experience: exp += value; break;
        case Use::Energy: energy += value; break;
        default: refuse(Error::NotAllowed);
        }
    }
    for (const auto& [id, count] : wanted) payItem(c, id, count);
    grant(c, Currency::Coins, coins);
    grant(c, Currency::Energy, energy);
    grantExp(c, exp);
    return itemReply(c, {{"coin", coins}, {"exp", exp}});
}

Json sellProp(Context& c) {
    const auto wanted = heldPairs(c);
    Int coins = 0;
    for (const auto& [id, count] : wanted) {
        const Int price = itemRecord(c, id)["s"].asInt64();
        require(price > 0, Error::NotAllowed);
        coins += price * count;
    }
    for (const auto& [id, count] : wanted) payItem(c, id, count);
    grant(c, Currency::Coins, coins);
    return itemReply(c, {});
}

Json exchangeCollection(Context& c) {
    const Json& box = c.tables.find("ExchangeCode", "exchange_collection", c.params.integer("id", 1));
    require(!box.isNull(), Error::NotFound);
    require(eventRunning(c, kCollectionEvent), Error::NotOpen);
    for (const Json& cost : box["cost"].elements())
        require(c.player.itemCount(cost[0].asInt()) >= cost[1].asInt(), Error::Materials);
    for (const Json& cost : box["cost"].elements()) payItem(c, cost[0].asInt(), cost[1].asInt());
    const Int coins = box["coin"].asInt64();
    grant(c, Currency::Coins, coins);
    std::map<int, int> items;
    for (const Json& prize : box["prop"].elements()) {
        grantItem(c, prize[0].asInt(), prize[1].asInt());
        items[prize[0].asInt()] += prize[1].asInt();
    }
    return itemReply(c, {{"coin", coins}, {"propList", itemsJson(items)}});
}

const Feature feature([](Rules& rules) {
    rules.command("UseProp", useProp);
    rules.command("SellProp", sellProp);
    rules.command("ExchangeCollection", exchangeCollection);
});

} // namespace
} // namespace server
