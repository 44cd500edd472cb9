/*
 * Keeps the idle-farming state in the shared HookProxy in step with the server. Three requests
 * lead to replies that carry the farming state, and the full player data and the background sync
 * pass through the same reader when they include it. That reader replaces the contents of both
 * bags but leaves the bag size, the boost time and the event log alone when their members are
 * absent. Handlers post after storing, so listeners see the new state.
 */
#include "game/net/hook/HookCommands.h"

#include "engine/base/World.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// [time, kind, text, payload, bag, in the bag]; the last two are optional.
HookEventInfo readEvent(const Json& row) {
    HookEventInfo event{.time = row[0].asInt64(),
                        .kind = static_cast<HookEventKind>(readJsonInt(row[1])),
                        .subId = readJsonInt(row[2])};
    // The payload's form depends on the kind: an item is an id and count pair, a piece is a whole
    // equipment record. Other kinds leave it unread.
    if (event.kind == HookEventKind::Prop)
        event.prop = {readJsonInt(row[3][0]), readJsonInt(row[3][1])};
    else if (event.kind == HookEventKind::Equip)
        event.equip = net::_parseEquipageInfo(row[3]);
    const int members = row.size();
    // A row of five members gives the bag alone, and a row of six also tells whether the find is
    // in the bag. Shorter rows keep the defaults.
    if (members > 4) event.bagType = static_cast<HookBagType>(readJsonInt(row[4]));
    if (members > 5) event.inBag = readJsonInt(row[5]) != 0;
    return event;
}

void _parseBoughtHook(const Json& data, std::string_view cmd) {
    net::_parseHookInfo(data["player"]["plugin"]);
    UserProxy::shared().user.money = readJsonInt(data["player"]["info"]["money"]);
    post(cmd);
}

void _parsePluginBuyDrop(const Json& data) {
    _parseBoughtHook(data, "PluginBuyDrop");
}

void _parsePluginExtend(const Json& data) {
    _parseBoughtHook(data, "PluginExtend");
}

// Collecting changes both sides, so the farming bags are replaced and the player's own equipment
// and item lists are read as well.
void _parsePluginPickup(const Json& data) {
    net::_parseHookInfo(data["player"]["plugin"]);
    net::_readEquipList(data["player"]["info"]["equipageList"]);
    net::_readPropList(data["player"]["info"]["propList"]);
    post("PluginPickup");
}

// The whole player data and the background sync carry the farming state too.
void _readCarriedPlugin(const Json& data) {
    // The test matters because the reader clears the bags at once: without it, a sync that lacks
    // "plugin" would empty them.
    if (data["player"].has("plugin")) net::_parseHookInfo(data["player"]["plugin"]);
}

NET_DATA_READER(HookPlayerData, PlayerData, &_readCarriedPlugin);
NET_DATA_READER(HookAsync, Async, &_readCarriedPlugin);

NET_REPLIES(Hook, {{"PluginBuyDrop", &_parsePluginBuyDrop},
                   {"PluginExtend", &_parsePluginExtend},
                   {"PluginPickup", &_parsePluginPickup}});

} // namespace

void hookBuyDrop(HookDropOffer drop) {
    NetController::shared()._sendCommand("PluginBuyDrop", {{"drop", drop}});
}

void hookExtend(int num) {
    NetController::shared()._sendCommand("PluginExtend", {{"num", num}});
}

void hookPickUp() {
    NetController::shared()._sendCommand("PluginPickup");
}

namespace net {

void _parseHookInfo(const Json& plugin) {
    HookProxy& hook = HookProxy::shared();
    if (plugin.has("bagMax")) hook.bagMax = readJsonInt(plugin["bagMax"]);
    // Both bags are emptied before the lists are added, so the lists replace the old contents and
    // do not pile up on them.
    hook.clearBagData();
    for (auto [equipKey, propKey, bag] : {std::tuple{"normalEquipageList", "normalPropList", HookBagType::Normal},
                                          {"luckEquipageList", "luckPropList", HookBagType::Luck}}) {
        for (const Json& wire : plugin[equipKey].elements()) hook.addEquip(_parseEquipageInfo(wire), bag);
        // Each bag's items stay in id order as they are added.
        forEachPair(plugin[propKey], [&, bag = bag](int id, int count) { hook.addProp(id, count, bag); });
    }
    if (plugin.has("dropFlag")) {
        const int left = readJsonInt(plugin["dropFlag"]);
        // The seconds left become a local end time: 600 left at local time 5000 gives 5600. Zero
        // or less stores 0.
        hook.dropEndTime = left > 0 ? World::shared().now() + left : 0;
    }
    // An absent log keeps the old events, while one that is present but empty clears them.
    if (!plugin.has("eventList1")) return;
    hook.events.clear();
    for (const Json& row : plugin["eventList1"].elements()) hook.events.push_back(readEvent(row));
}

} // namespace net
} // namespace velmora
