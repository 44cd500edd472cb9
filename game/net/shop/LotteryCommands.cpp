/*
 * Sends the lottery wheel's commands and writes the replies into the shop, the user, the bag and
 * the equipment. A parser overwrites the old values with those it gets and posts its notification
 * last, so that listeners find the new state in place. The wheel and the list of drawn places
 * belong together: both the list and the reply to a draw name a place by its index in the wheel,
 * so the order of the places must not change between replies.
 */
#include "game/net/shop/LotteryCommands.h"

#include <algorithm>

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/Lookup.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// The kind decides what a place's value holds: an id and a count for these kinds, a piece for the
// equipment kinds below, a plain amount for the rest.
constexpr int kItemKinds[] = {11, 12, 14, 15};
constexpr int kEquipKinds[] = {1, 2, 3, 4, 13};

bool isItemKind(int kind) {
    return std::ranges::find(kItemKinds, kind) != std::end(kItemKinds);
}

bool isEquipKind(int kind) {
    return std::ranges::find(kEquipKinds, kind) != std::end(kEquipKinds);
}

ShopProxy& shop() {
    return ShopProxy::shared();
}

void readCountdowns(const Json& data) {
    shop().lotteryRefreshTime = net::nowPlus(data["lotteryRefreshTime"]);
    shop().lotteryFreeTime = data["lotteryFreeTime"].asFloat();
    shop().lotteryFreeTimes = readJsonInt(data["lotteryFreeTimes"]);
}

// Marks each place by its index, which is the list's size before the place is added: with a drawn
// list of [2], the third entry is marked. So drawnList must be up to date before this runs.
void readWheel(const Json& list) {
    shop().clearLotteryList();
    for (const Json& entry : list.elements()) {
        LotteryInfo place = net::_readLotteryInfo(entry);
        place.drawn = contains(shop().drawnList, static_cast<int>(shop().lotteryList.size()));
        shop().lotteryList.push_back(std::move(place));
    }
}

void _parseGetLotteryList(const Json& data) {
    readCountdowns(data);
    shop().drawnList = data["lotteryInfo"]["drawList"].asInts();
    readWheel(data["lotteryInfo"]["lotteryList"]);
    post("GetLotteryList");
}

void _parseRefreshLotteryList(const Json& data) {
    readCountdowns(data);
    shop().lotteryTimes = readJsonInt(data["lotteryTimes"]);
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    // Nothing is drawn from a new wheel yet; with the old indexes still here, readWheel would mark
    // its places.
    shop().drawnList.clear();
    readWheel(data["lotteryInfo"]["lotteryList"]);
    post("RefreshLotteryList");
}

void _parseDrawLottery(const Json& data) {
    UserVO& user = UserProxy::shared().user;
    shop().lotteryTimes = readJsonInt(data["lotteryTimes"]);
    shop().lotteryFreeTime = data["lotteryFreeTime"].asFloat();
    shop().lotteryFreeTimes = readJsonInt(data["lotteryFreeTimes"]);
    user.lotteryFree = readJsonInt(data["lotteryFree"]);
    user.money = readJsonInt(data["money"]);
    user.coin = net::_readJsonUInt(data["coin"]);
    const int index = readJsonInt(data["index"]);
    shop().lotteryResult = index;
    shop().drawnList.push_back(index);
    // A place that this wheel lacks changes nothing more.
    if (index >= 0 && index < std::ssize(shop().lotteryList)) {
        LotteryInfo& place = shop().lotteryList[index];
        place.drawn = true;
        // Only items and pieces are added here, since the balances above were overwritten with the
        // reply's figures.
        if (isItemKind(place.type)) PropProxy::shared().syncProp(place.propId, place.propCount);
        if (place.equip) {
            // The id comes with the draw's reply and must be set before addEquip receives the
            // piece.
            place.equip->id = readJsonInt(data["equipage"]);
            EquipProxy::shared().addEquip(*place.equip);
        }
    }
    post("DrawLottery", index);
}

void _parseBuylotteryFree(const Json& data) {
    UserProxy::shared().user.lotteryFree = readJsonInt(data["lotteryFree"]);
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    post("BuylotteryFree");
}

NET_REPLIES(Lottery, {{"GetLotteryList", &_parseGetLotteryList},
                      {"RefreshLotteryList", &_parseRefreshLotteryList},
                      {"DrawLottery", &_parseDrawLottery},
                      {"BuylotteryFree", &_parseBuylotteryFree}});

} // namespace

bool getLotteryList() {
    return NetController::shared().sendListRequest(ListGuard::LotteryList, "GetLotteryList");
}

void refreshLotteryList() {
    NetController::shared()._sendCommand("RefreshLotteryList");
}

void drawLottery() {
    NetController::shared()._sendCommand("DrawLottery");
}

void buylotteryFree(int money) {
    NetController::shared()._sendCommand("BuylotteryFree", {{"money", money}});
}

namespace net {

// [11, [501, 3]] gives propId 501 and propCount 3, while [5, 200] gives the amount 200, because 5
// is in neither list of kinds. The fields of the other forms keep their defaults.
LotteryInfo _readLotteryInfo(const Json& entry) {
    LotteryInfo place{.type = readJsonInt(entry[0])};
    const Json& value = entry[1];
    if (isItemKind(place.type)) {
        place.propId = readJsonInt(value[0]);
        place.propCount = readJsonInt(value[1]);
    } else if (isEquipKind(place.type)) {
        place.equip = _parseEquipageInfo(value);
    } else {
        place.amount = readJsonInt(value);
    }
    return place;
}

} // namespace net
} // namespace velmora
