/*
 * Sends store purchases to the server and applies the replies that credit them. A first sending
 * and a repeated one have separate commands for each store, but their replies all end in
 * _readBuyMoneyInfo, which updates the balances and limits and drops the purchase from the pending
 * file by its guid. A repeated sending then asks for the next pending purchase, so the file is
 * worked off one reply at a time. Coins bought for premium currency go their own way and touch no
 * pending entry.
 */
#include "game/net/shop/StoreCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/platform/Bridge.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// What a credited purchase changes, and the end of its entry in the file of pending purchases.
void _readBuyMoneyInfo(const Json& data) {
    UserProxy& users = UserProxy::shared();
    UserVO& user = users.user;
    // Taken before the new figures are written, to be compared with the level after them: a rise
    // from 2 to 3 reports 3, while an unchanged level reports nothing.
    const int vipBefore = users.getVipLevel();
    // These are totals that replace the old values, so a purchase confirmed twice is not added
    // twice on this side.
    user.money = readJsonInt(data["money"]);
    user.pay = readJsonInt(data["pay"]);
    user.lotteryFree = readJsonInt(data["lotteryFree"]);
    ChallengeProxy::shared().pvpMaxTimes = readJsonInt(data["pvpMaxTimes"]);
    PropProxy::shared().identifyTimes = readJsonInt(data["identifyTimes"]);
    DungeonsProxy::shared().clearoutTimes = readJsonInt(data["clearoutTimes"]);
    users.vipReturnTime = data["remainderVipReturnTime"].asFloat();
    users.vipReturnTimes = readJsonInt(data["vipReturnTimes"]);
    users.vipReturnMoney = readJsonInt(data["vipReturnMoney"]);
    MessageProxy::shared().privateMsgCount = readJsonInt(data["privateMsgCount"]);
    MessageProxy::shared().textMsgCount = readJsonInt(data["textMsgCount"]);
    if (users.getVipLevel() > vipBefore) bridge::sendStarEvent(users.serverId, users.getVipLevel());
    // The entry is removed only once the server has answered; until then the purchase can be sent
    // again. A reply without a guid removes nothing.
    const std::string guid = data["guid"].asString();
    if (!guid.empty()) gDelCachePurchaseInfo(guid);
}

// Reports the purchase event before the balances change, with the price from "dollar" and the
// currency fixed to USD. The replies of the other stores and of repeated sendings report no such
// event.
void _parseBuyMoney(const Json& data) {
    bridge::sendPurchaseEvent(data["dollar"].asString(), "USD", data["receipt"].asString(),
                              data["identifier"].asString());
    _readBuyMoneyInfo(data);
    post("BuyMoney");
}

void _parseBuyMoneyByChannel(const Json& data) {
    _readBuyMoneyInfo(data);
    post("BuyMoney");
}

void _parseMakeupMoney(const Json& data) {
    _readBuyMoneyInfo(data);
    post("BuyMoney");
    // Must follow _readBuyMoneyInfo, which deletes the finished entry; asked earlier, the next
    // request could meet the same purchase again.
    gRequestAsyncPurchase();
}

void _parseBuyCoin(const Json& data) {
    UserProxy& users = UserProxy::shared();
    users.user.coin = net::_readJsonUInt(data["coin"]);
    users.user.money = readJsonInt(data["money"]);
    users.buyCoinTimes = readJsonInt(data["buyCoinTimes"]);
    post("BuyCoin");
}

// Several commands share a parser, and all the purchase parsers post "BuyMoney", so a listener
// cannot tell the store or a repeated sending by the notification.
NET_REPLIES(Store, {{"BuyMoney", &_parseBuyMoney},
                    {"BuyMoneyNoCheck", &_parseBuyMoney},
                    {"BuyMoneyByIOS", &_parseBuyMoneyByChannel},
                    {"BuyMoneyBySamsung", &_parseBuyMoneyByChannel},
                    {"BuyMoneyByPaypal", &_parseBuyMoneyByChannel},
                    {"BuyMoneyByAmazon2", &_parseBuyMoneyByChannel},
                    {"MakeupMoney", &_parseMakeupMoney},
                    {"MakeupMoneyByIOS", &_parseMakeupMoney},
                    {"MakeupMoneyBySamsung", &_parseMakeupMoney},
                    {"MakeupMoneyByPaypal", &_parseMakeupMoney},
                    {"MakeupMoneyByAmazon2", &_parseMakeupMoney},
                    {"BuyCoin", &_parseBuyCoin}});

void send(const std::string& cmd, const Json& params) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

// A receipt "abc" goes out as "abc_". The suffix is added here, so callers pass the receipt
// without it.
void buyMoney(const std::string& identifier, const std::string& receipt, const std::string& guid) {
    send("BuyMoney", {{"identifier", identifier}, {"receipt", receipt + "_"}, {"guid", guid}});
}

void buyMoneyNoCheck(const std::string& identifier, const std::string& receipt) {
    send("BuyMoneyNoCheck", {{"identifier", identifier}, {"receipt", receipt}});
}

// The receipt goes out unchanged, without the "_" that marks the other store's receipts.
void buyMoneyByIOS(const std::string& identifier, const std::string& receipt, const std::string& guid) {
    send("BuyMoneyByIOS", {{"identifier", identifier}, {"receipt", receipt}, {"guid", guid}});
}

void buyMoneyBySamsung(const std::string& purchaseId, const std::string& guid) {
    send("BuyMoneyBySamsung", {{"purchaseId", purchaseId}, {"guid", guid}});
}

void buyMoneyByPayPal(const std::string& paymentId, const std::string& guid) {
    send("BuyMoneyByPaypal", {{"paymentId", paymentId}, {"guid", guid}});
}

void buyMoneyByAmazon(const std::string& sku, const std::string& userId, const std::string& receiptId,
                      const std::string& guid) {
    send("BuyMoneyByAmazon2", {{"sku", sku}, {"userId", userId}, {"receiptId", receiptId}, {"guid", guid}});
}

// Adds the "_" again, so the pending file must hold the bare receipt: a stored "abc_" would be
// sent as "abc__".
void makeupMoney(const std::string& identifier, const std::string& receipt, const std::string& guid) {
    send("MakeupMoney", {{"identifier", identifier}, {"receipt", receipt + "_"}, {"guid", guid}});
}

void makeupMoneyByIOS(const std::string& identifier, const std::string& receipt, const std::string& guid) {
    send("MakeupMoneyByIOS", {{"identifier", identifier}, {"receipt", receipt}, {"guid", guid}});
}

void makeupMoneyBySamsung(const std::string& purchaseId, const std::string& guid) {
    send("MakeupMoneyBySamsung", {{"purchaseId", purchaseId}, {"guid", guid}});
}

void makeupMoneyByPaypal(const std::string& paymentId, const std::string& guid) {
    send("MakeupMoneyByPaypal", {{"paymentId", paymentId}, {"guid", guid}});
}

// Needs no sku, unlike the first sending; the user, the receipt and the guid are all that is sent.
void makeupMoneyByAmazon(const std::string& userId, const std::string& receiptId, const std::string& guid) {
    send("MakeupMoneyByAmazon2", {{"userId", userId}, {"receiptId", receiptId}, {"guid", guid}});
}

void buyCoin(int num) {
    send("BuyCoin", {{"num", num}});
}

} // namespace velmora
