/*
 * Sends the commands of the item shop, its sales and the world-boss shop, and stores what comes
 * back. Most replies carry the player's figures under "player"."info", while the sales come in
 * "limitShop" and bought items in "reward"."propList". The item shop and sales are kept in
 * ShopProxy, the world-boss shop and its medals in GlobalProxy. Balances are replaced by the
 * reply's figures rather than reckoned here, and each parser posts its notification after its last
 * write.
 */
#include "game/net/shop/ShopCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/shop/ShopReaders.h"

namespace velmora {
namespace {

using net::Json;

UserVO& player() {
    return UserProxy::shared().user;
}

const Json& infoOf(const Json& data) {
    return data["player"]["info"];
}

// The offers are element 1 of "shop"; the list built from them replaces the old one whole, so
// references into the old offers do not outlive a reply.
void readNormalShop(const Json& info) {
    ShopProxy::shared().normalShop = net::_readShopList(info["shop"][1]);
}

void _parseGetShop(const Json& data) {
    ShopProxy::shared().shopRefreshTime = net::tickPlus(infoOf(data)["remainderRefreshShopTime"]);
    readNormalShop(infoOf(data));
    post("GetShop");
}

void _parseRefreshShop(const Json& data) {
    player().money = readJsonInt(infoOf(data)["money"]);
    readNormalShop(infoOf(data));
    post("RefreshShop");
}

// The bought items also become the last reward, which a listener of "BuyItem" can read, as the
// post comes after all the writes.
void _parseBuyItem(const Json& data) {
    net::_readBoughtItems(data["reward"]["propList"]);
    player().coin = readJsonInt(infoOf(data)["coin"]);
    player().money = readJsonInt(infoOf(data)["money"]);
    readNormalShop(infoOf(data));
    post("BuyItem");
}

void _parseGetLimitShop(const Json& data) {
    ShopProxy::shared().saleShop = net::_readLimitShop(data["limitShop"]);
    post("GetLimitShop");
}

void _parseBuyLimitItem(const Json& data) {
    net::_readBoughtItems(data["reward"]["propList"]);
    player().money = readJsonInt(infoOf(data)["money"]);
    ShopProxy::shared().saleShop = net::_readLimitShop(data["limitShop"]);
    post("BuyLimitItem");
}

// Leaves saleShop as it was, unlike the parser above, so the bought sale stays listed with its old
// count until another reply brings the sales.
void _parseBuyLimitItem2(const Json& data) {
    net::_readBoughtItems(data["reward"]["propList"]);
    player().money = readJsonInt(infoOf(data)["money"]);
    post("BuyLimitItem2");
}

void readWBShop(const Json& info) {
    GlobalProxy& global = GlobalProxy::shared();
    global.wbShopRefreshTime = net::nowPlus(info["remainderRefreshWBShopTime"]);
    global.wbShop = net::_readPvpShopList(info["wbShop"][1]);
}

// Of the medals, only these two answers and a collected message tell.
void readMedals(const Json& info) {
    GlobalProxy::shared().wbCoin = readJsonInt(info["wbCoin"]);
    // Set with the count, so that a medal count of 0 that was received differs from one not yet
    // told.
    GlobalProxy::shared().wbCoinKnown = true;
}

void _parseWBGetShop(const Json& data) {
    readMedals(infoOf(data));
    readWBShop(infoOf(data));
    post("WBGetShop");
}

// Brings no medals: wbCoin keeps its last value through a refresh.
void _parseWBRefreshShop(const Json& data) {
    player().money = readJsonInt(infoOf(data)["money"]);
    readWBShop(infoOf(data));
    post("WBRefreshShop");
}

void _parseWBBuyItem(const Json& data) {
    // These items go to the bag only. The last reward is neither cleared nor filled, so after this
    // purchase it still holds what an earlier one gave.
    net::forEachPair(data["reward"]["propList"], [](int id, int count) { PropProxy::shared().syncProp(id, count); });
    const Json& info = infoOf(data);
    player().coin = readJsonInt(info["coin"]);
    player().money = readJsonInt(info["money"]);
    readMedals(info);
    readWBShop(info);
    post("WBBuyItem");
}

// A reply finds its parser by the command's name, so a name here must match the one that the
// functions below send.
NET_REPLIES(Shop, {{"GetShop", &_parseGetShop},
                   {"RefreshShop", &_parseRefreshShop},
                   {"BuyItem", &_parseBuyItem},
                   {"GetLimitShop", &_parseGetLimitShop},
                   {"BuyLimitItem", &_parseBuyLimitItem},
                   {"BuyLimitItem2", &_parseBuyLimitItem2},
                   {"WBGetShop", &_parseWBGetShop},
                   {"WBRefreshShop", &_parseWBRefreshShop},
                   {"WBBuyItem", &_parseWBBuyItem}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

bool getShop() {
    return NetController::shared().sendListRequest(ListGuard::NormalShop, "GetShop");
}

void refreshShop() {
    send("RefreshShop");
}

void buyItem(int id) {
    send("BuyItem", {{"id", id}});
}

void getLimitShop() {
    send("GetLimitShop");
}

void buyLimitItem(int id) {
    send("BuyLimitItem", {{"id", id}});
}

void buyLimitItem2(int id) {
    send("BuyLimitItem2", {{"id", id}});
}

bool getWBShop() {
    return NetController::shared().sendListRequest(ListGuard::WorldBossShop, "WBGetShop");
}

void refreshWBShop() {
    send("WBRefreshShop");
}

void buyWBItem(int id) {
    send("WBBuyItem", {{"id", id}});
}

} // namespace velmora
