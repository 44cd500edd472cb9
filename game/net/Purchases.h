// Store purchases between the store and the server: the results that the host reports, the file of purchases that the
// server has not yet credited ("Purchase.json"), and their re-sending. A paid purchase is never lost: it is on disk
// before the host is told that it arrived, and leaves the file only when the server has answered for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace velmora {

enum class PurchaseType { GooglePlay = 2, PayPal = 3, Samsung = 4, AliPay = 5, Amazon = 6, IOS = 7 };

inline constexpr std::string_view kPurchaseFile = "Purchase.json";
inline constexpr std::string_view kBuyMoneySucceedPost = "VBuyMoneySucceedPost",
                                  kBuyMoneyFailedPost = "VBuyMoneyFailedPost";

// One success of the store, waiting to be saved and acknowledged.
struct StorePurchase {
    std::string sku, orderId;
};

// The last result of each store, as reported. Only the Google Play result is acted upon.
inline std::string gGPIdentifier, gGPReceipt;
inline std::string gAmazonUserId, gAmazonPurchaseToken, gSamsungPurchaseId, gPayPalPaymentId, gIOSIdentifier,
    gIOSReceipt, gAliPayTradeNo, gUCOrderId;

// The store results. Each success of Google Play is queued; the others keep their texts. All post
// "VBuyMoneySucceedPost" or "VBuyMoneyFailedPost".
void gGPPurchaseResp(std::string_view sku, std::string_view orderId);
void gPurchaseFailed();
void gAmazonPurchaseResp(std::string_view userId, std::string_view purchaseToken);
void gSamsungPurchaseResp(std::string_view purchaseId);
void gPayPalPurchaseResp(std::string_view paymentId);
void gIOSPurchaseResp(std::string_view identifier, std::string_view receipt);
void gAliPayPurchaseResp(std::string_view tradeNo);
void gCyPurchaseResp();
void gQihooPurchaseResp();
void gHuaweiPurchaseResp();
void gUCPurchaseResp(std::string_view orderId);

// Successes not yet saved, oldest first.
const std::vector<StorePurchase>& gQueuedPurchases();
// Saves each queued success in the file, then acknowledges it to the host and sends "BuyMoney" for it. A success
// whose order is already pending is acknowledged and sends nothing. Stops, keeping the rest queued and unacknowledged,
// while no player is loaded or the file cannot be written. The global observer calls it at its frame update.
// Returns how many purchases were sent.
int gSavePurchaseResults();

// The host's prices, a JSON array of {"id", "price"} as text, replace the shown prices of the packs of those ids, and
// "UpdateGooglePrice" is posted. Text that is no array changes nothing.
void updateGooglePrice(std::string_view detailsList);

// The purchases counted on this device for the account; the channel stores compare it with the server's count.
inline int gPurchaseOrder = 0;
void gLoadPurchaseOrder();
void gSetPurchaseOrder(int count);
void gAddPurchaseOrder();
// Set by the global observer: shortens the background sync so that a channel's crediting shows soon.
inline std::function<void(float seconds)> gSetSyncTime;

// The file. Store members follow the type: two texts for Google Play, Amazon and iOS, one for PayPal and Samsung.
// Returns the new entry's guid, or an empty text when the file could not be written.
std::string gAddCachePurchaseInfo(PurchaseType type, std::string_view identifier,
                                  const std::vector<std::string>& storeFields);
// The first pending purchase of the current player, or null.
engine::Json gGetCachePurchaseInfo();
// Takes the purchase with that "guid" out of the file.
void gDelCachePurchaseInfo(const std::string& guid);
// Sends the make-up command of the first pending purchase of the current player that has one. Entries of a store
// without such a command stay in the file and are passed over. Returns whether a command was sent.
bool gRequestAsyncPurchase();

} // namespace velmora
