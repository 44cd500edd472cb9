/*
 * Takes the stores' results from the host, keeps paid purchases in a JSON file keyed by guid, and
 * sends their commands to the server. A Google Play success waits in a queue in memory, which
 * `gSavePurchaseResults` drains by writing the entry first and only then telling the host and the
 * server. The other results set their globals or raise the purchase count, and post at once.
 * `gRequestAsyncPurchase` sends an entry left in the file again, in the form `kStores` gives,
 * until `gDelCachePurchaseInfo` removes it.
 */
#include "game/net/Purchases.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/NotificationCenter.h"
#include "game/core/platform/Bridge.h"
#include "game/core/platform/Device.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/NetController.h"
#include "game/net/shop/StoreCommands.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Settings;

// Several successes can come before the next save, and `gGPReceipt` holds only the last, so each
// waits here.
std::vector<StorePurchase> gsQueued;

// The members that each store adds to an entry, in the order of its texts, and the command that credits it later.
struct StoreForm {
    PurchaseType type;
    std::vector<std::string_view> members;
    std::string_view makeupCommand;
    // What the command sends under which name, given the entry.
    Json (*params)(const Json& entry);
};

// Google Play's receipt carries a "_", by which the server tells the store's orders from others.
Json googlePlayParams(const Json& entry) {
    // An order saved as G7 goes out as G7_; the entry keeps the bare G7, which `isOrderPending`
    // compares with the store's order.
    return {{"identifier", entry["gpIdentifier"]},
            {"receipt", entry["gpReceipt"].asString() + "_"},
            {"guid", entry["guid"]}};
}

// `addEntry` writes the `members` and `params` reads them back, so a name must change in both, and
// entries already on disk still carry the old one. AliPay has a null `params`, so the command must
// be checked for empty before `params` is called.
const StoreForm kStores[] = {
    {PurchaseType::GooglePlay, {"gpIdentifier", "gpReceipt"}, "MakeupMoney", googlePlayParams},
    {PurchaseType::PayPal,
     {"payPalPaymentId"},
     "MakeupMoneyByPaypal",
     [](const Json& e) {
         return Json{{"paymentId", e["payPalPaymentId"]}, {"guid", e["guid"]}};
     }},
    {PurchaseType::Samsung,
     {"samsungPurchaseId"},
     "MakeupMoneyBySamsung",
     [](const Json& e) {
         return Json{{"purchaseId", e["samsungPurchaseId"]}, {"guid", e["guid"]}};
     }},
    {PurchaseType::AliPay, {}, {}, nullptr},
    {PurchaseType::Amazon,
     {"amazonUserId", "amazonPurchaseToken"},
     "MakeupMoneyByAmazon2",
     [](const Json& e) {
         return Json{{"userId", e["amazonUserId"]}, {"receiptId", e["amazonPurchaseToken"]}, {"guid", e["guid"]}};
     }},
    {PurchaseType::IOS,
     {"iosIdentifier", "iosReceipt"},
     "MakeupMoneyByIOS",
     [](const Json& e) {
         return Json{{"identifier", e["iosIdentifier"]}, {"receipt", e["iosReceipt"]}, {"guid", e["guid"]}};
     }},
};

// Null for a type without a row, which can occur because types are also read from the file.
const StoreForm* findStore(int type) {
    for (const StoreForm& store : kStores)
        if (static_cast<int>(store.type) == type) return &store;
    return nullptr;
}

// The file's purchases; none when it is missing, and none but marked damaged when it holds no object.
struct Cache {
    Json entries = Json::object();
    bool damaged = false;
};

Cache readCache() {
    const auto text = Files::shared().readWritable(kPurchaseFile);
    // A file that is there but cannot be read may still hold purchases: it is set aside, never overwritten.
    if (!text) return {.damaged = Files::shared().existsWritable(kPurchaseFile)};
    auto parsed = Json::parse(*text);
    if (!parsed || !parsed->isObject()) return {.damaged = true};
    return {.entries = std::move(*parsed)};
}

// A failure is logged by the writer, with its reason, once while it lasts.
bool writeCache(const Json& entries) {
    return Files::shared().write(kPurchaseFile, entries.toString());
}

// All three must match: a purchase made on server 1 is passed over while the same account plays on
// server 2, and stays in the file.
bool isCurrentPlayer(const Json& entry) {
    const UserProxy& user = UserProxy::shared();
    return entry["uid"].asInt() == user.user.accountId && entry["gid"].asInt() == user.user.gid &&
           entry["serverID"].asInt() == user.serverId;
}

// Entries are stamped with the user's ids, so one saved before they are known could not be matched
// to its buyer later.
bool isPlayerLoaded() {
    return UserProxy::shared().user.gid > 0;
}

bool isOrderPending(const Json& entries, std::string_view orderId) {
    for (const auto& [guid, entry] : entries.members())
        if (entry["type"].asInt() == static_cast<int>(PurchaseType::GooglePlay) &&
            entry["gpReceipt"].asString() == orderId)
            return true;
    return false;
}

// The guid is the entry's key: one that some entry has already would replace that purchase.
std::string freshGuid(const Json& entries) {
    const std::string id = gGetUUID();
    std::string guid = id;
    // With id A taken, the next tries are A-2, then A-3.
    for (int repeat = 2; entries.has(guid); ++repeat) guid = id + "-" + std::to_string(repeat);
    return guid;
}

// An empty result means that a damaged file could not be set aside or that the write failed. The
// caller must then treat the purchase as unsaved.
std::string addEntry(Cache cache, PurchaseType type, std::string_view identifier,
                     const std::vector<std::string>& storeFields) {
    const UserProxy& user = UserProxy::shared();
    const std::string guid = freshGuid(cache.entries);
    Json entry{{"identifier", identifier}, {"serverID", user.serverId},      {"uid", user.user.accountId},
               {"gid", user.user.gid},     {"type", static_cast<int>(type)}, {"guid", guid}};
    // Texts missing from `storeFields` are stored empty and surplus ones are dropped; a type
    // without a row gets the shared members only.
    if (const StoreForm* store = findStore(static_cast<int>(type)))
        for (std::size_t i = 0; i < store->members.size(); ++i)
            entry.set(store->members[i], i < storeFields.size() ? storeFields[i] : std::string());
    // A damaged file is kept under another name before it is replaced.
    if (cache.damaged && !Files::shared().setAside(kPurchaseFile)) return {};
    cache.entries.set(guid, std::move(entry));
    return writeCache(cache.entries) ? guid : std::string();
}

// The channel stores credit on their own; the sync soon shows it.
void channelStep(float syncSeconds) {
    // The count rises before the comparison: from 3 it becomes 4, so a `payCount` of 3 asks for an
    // early sync and a `payCount` of 4 does not. `gSetSyncTime` is tested because calling an empty
    // function would throw.
    gAddPurchaseOrder();
    if (gPurchaseOrder > UserProxy::shared().user.payCount && gSetSyncTime) gSetSyncTime(syncSeconds);
}

constexpr float kChannelSyncSeconds = 15, kUCSyncSeconds = 30;

std::string purchaseOrderKey() {
    return UserProxy::shared().getUserDefaultFiled("PurchaseOrder");
}

void storePurchaseOrder() {
    Settings::shared().setInt(purchaseOrderKey(), gPurchaseOrder);
    Settings::shared().flush();
}

} // namespace

void gGPPurchaseResp(std::string_view sku, std::string_view orderId) {
    gGPIdentifier = sku;
    gGPReceipt = orderId;
    gsQueued.push_back({std::string(sku), std::string(orderId)});
    post(kBuyMoneySucceedPost);
}

void gPurchaseFailed() {
    post(kBuyMoneyFailedPost);
}

void gAmazonPurchaseResp(std::string_view userId, std::string_view purchaseToken) {
    gAmazonUserId = userId;
    gAmazonPurchaseToken = purchaseToken;
    post(kBuyMoneySucceedPost);
}

void gSamsungPurchaseResp(std::string_view purchaseId) {
    gSamsungPurchaseId = purchaseId;
    post(kBuyMoneySucceedPost);
}

void gPayPalPurchaseResp(std::string_view paymentId) {
    gPayPalPaymentId = paymentId;
    post(kBuyMoneySucceedPost);
}

void gIOSPurchaseResp(std::string_view identifier, std::string_view receipt) {
    gIOSIdentifier = identifier;
    gIOSReceipt = receipt;
    post(kBuyMoneySucceedPost);
}

void gAliPayPurchaseResp(std::string_view tradeNo) {
    gAliPayTradeNo = tradeNo;
    channelStep(kChannelSyncSeconds);
    post(kBuyMoneySucceedPost);
}

void gCyPurchaseResp() {
    channelStep(kChannelSyncSeconds);
    post(kBuyMoneySucceedPost);
}

void gQihooPurchaseResp() {
    channelStep(kChannelSyncSeconds);
    post(kBuyMoneySucceedPost);
}

void gHuaweiPurchaseResp() {
    channelStep(kChannelSyncSeconds);
    post(kBuyMoneySucceedPost);
}

void gUCPurchaseResp(std::string_view orderId) {
    gUCOrderId = orderId;
    channelStep(kUCSyncSeconds);
    post(kBuyMoneySucceedPost);
}

const std::vector<StorePurchase>& gQueuedPurchases() {
    return gsQueued;
}

int gSavePurchaseResults() {
    int sent = 0;
    while (!gsQueued.empty() && isPlayerLoaded()) {
        // A copy, because the erase below destroys the queued one while its texts are still
        // needed.
        const StorePurchase purchase = gsQueued.front();
        Cache cache = readCache();
        // An order reported again while its entry is pending needs no second entry, which would
        // send it under another guid.
        if (!cache.damaged && isOrderPending(cache.entries, purchase.orderId)) {
            gsQueued.erase(gsQueued.begin());
            bridge::gpPurchaseResponse(purchase.sku, purchase.orderId);
            continue;
        }
        const std::string guid =
            addEntry(std::move(cache), PurchaseType::GooglePlay, purchase.sku, {purchase.sku, purchase.orderId});
        // The purchase is still at the front, so `continue` would repeat the failing write without
        // end.
        if (guid.empty()) break;
        // The file holds the purchase from here on, so it may leave the queue; if `buyMoney` gets
        // no answer, the entry is still there to be sent again.
        gsQueued.erase(gsQueued.begin());
        bridge::gpPurchaseResponse(purchase.sku, purchase.orderId);
        buyMoney(purchase.sku, purchase.orderId, guid);
        ++sent;
    }
    return sent;
}

void updateGooglePrice(std::string_view detailsList) {
    // Text that fails to parse becomes null and stops at the array check, before the post.
    const Json details = Json::parse(detailsList).value_or(Json());
    if (!details.isArray()) return;
    for (const Json& detail : details.elements())
        for (auto& [id, pack] : StaticShop::shared().packs)
            if (detail.isObject() && pack.identifier == detail["id"].asString())
                pack.dollar = detail["price"].asString();
    post("UpdateGooglePrice");
}

void gLoadPurchaseOrder() {
    gPurchaseOrder = Settings::shared().getInt(purchaseOrderKey());
}

void gSetPurchaseOrder(int count) {
    gPurchaseOrder = count;
    storePurchaseOrder();
}

void gAddPurchaseOrder() {
    ++gPurchaseOrder;
    storePurchaseOrder();
}

std::string gAddCachePurchaseInfo(PurchaseType type, std::string_view identifier,
                                  const std::vector<std::string>& storeFields) {
    return addEntry(readCache(), type, identifier, storeFields);
}

// May return an entry of a store without a make-up command, which `gRequestAsyncPurchase` would
// pass over.
Json gGetCachePurchaseInfo() {
    const Cache cache = readCache();
    for (const auto& [guid, entry] : cache.entries.members())
        if (entry.isObject() && isCurrentPlayer(entry)) return entry;
    return {};
}

void gDelCachePurchaseInfo(const std::string& guid) {
    Cache cache = readCache();
    // A damaged file reads as empty, so writing here would wipe what it may still hold.
    if (cache.damaged || !cache.entries.has(guid)) return;
    cache.entries.remove(guid);
    writeCache(cache.entries);
}

bool gRequestAsyncPurchase() {
    const Cache cache = readCache();
    for (const auto& [guid, entry] : cache.entries.members()) {
        if (!entry.isObject() || !isCurrentPlayer(entry)) continue;
        const StoreForm* store = findStore(entry["type"].asInt());
        if (!store || store->makeupCommand.empty()) continue;
        // One entry a call: a later one gets its turn only when this one has left the file.
        return NetController::shared()._sendCommand(std::string(store->makeupCommand), store->params(entry));
    }
    return false;
}

} // namespace velmora
