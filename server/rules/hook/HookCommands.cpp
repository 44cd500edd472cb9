// What the player does with idle farming: buy lucky hours, enlarge the bag, and collect it into the inventory.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/hook/Hook.h"

namespace server {
namespace {

constexpr std::array<int, 2> kLuckyHours{2, 24}; // by offer, as "dropCost" prices them

const Json& settings(const Context& c) {
    return c.tables.row("Global", "plugin");
}

HookState& openHook(Context& c) {
    requireLevel(c, settings(c)["level"].asInt());
    return c.player.state<HookState>();
}

Json pluginReply(Context& c, const Json& info = {}) {
    Json reply = playerInfo(c, info);
    reply["player"]["plugin"] = hookJson(c);
    return reply;
}

// The finds still ahead are drawn again, so that those in the lucky hours fall to the lucky bag.
Json buyDrop(Context& c) {
    const int offer = c.params.integer("drop", 0, 1);
    HookState& hook = openHook(c);
    pay(c, Currency::Gems, settings(c)["dropCost"][static_cast<std::size_t>(offer)].asInt());
    hook.luckyEnd = std::max(hook.luckyEnd, c.now.seconds) + Int{kLuckyHours[offer]} * kHour;
    hook.ahead.clear();
    hook.drawnUntil = c.now.seconds;
    catchUpHook(c);
    return pluginReply(c);
}

// Ten enlargements cost nine times the price of the next one, as the offer shows.
Json extend(Context& c) {
    const int times = c.params.oneOf("num", {1, 10});
    HookState& hook = openHook(c);
    const Json& prices = settings(c)["extend"];
    require(hook.capacity + times * kHookPlacesPerExtension <= settings(c)["bagMax"].asInt(), Error::AtMaximum);
    const Int one =
        Int{hook.capacity - kFirstHookCapacity} / kHookPlacesPerExtension * prices[1].asInt() + prices[0].asInt();
    pay(c, Currency::Gems, times == 1 ? one : 9 * one);
    hook.capacity += times * kHookPlacesPerExtension;
    return pluginReply(c);
}

Json pickUp(Context& c) {
    HookState& hook = openHook(c);
    require(hook.count() > 0, Error::NotAllowed);
    requireBagRoom(c, static_cast<int>(hook.normal.pieces.size() + hook.lucky.pieces.size()));
    for (HookPouch* pouch : {&hook.normal, &hook.lucky}) {
        for (Piece& piece : pouch->pieces) grantPiece(c, std::move(piece));
        for (const auto& [id, count] : pouch->items) grantItem(c, id, count);
        *pouch = {};
    }
    return pluginReply(c, {{"equipageList", piecesJson(c.player.pieces)}, {"propList", bagJson(c.player)}});
}

const Feature feature([](Rules& rules) {
    rules.command("PluginBuyDrop", buyDrop);
    rules.command("PluginExtend", extend);
    rules.command("PluginPickup", pickUp);
    rules.catchUp += catchUpHook;
    rules.playerData += [](Context& c, Json& data) { data["player"]["plugin"] = hookJson(c); };
    // Only a load lists what has come due already, so that no line of the log is told twice.
    rules.gameLoad += [](Context& c, Json& data) { data["player"]["plugin"] = hookJson(c, true); };
    rules.async += [](Context& c, Json& data) { data["player"]["plugin"] = hookJson(c); };
});

} // namespace
} // namespace server
