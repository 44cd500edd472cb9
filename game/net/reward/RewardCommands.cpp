/*
 * Claims boxes, codes and the login, level, first recharge and beta rewards, and spreads each
 * reply over the proxies that own the data. Replies mix two kinds of numbers: the player's new
 * totals, which are assigned, and the reward's own amounts, which are kept in a separate result
 * object for whoever listens. Equipment is the exception, as its pieces are added to the bag while
 * the result is being filled. Each parser posts its command last, when both are complete.
 */
#include "game/net/reward/RewardCommands.h"

#include "engine/base/World.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

UserVO& player() {
    return UserProxy::shared().user;
}

// A gift's "prop" sets the counts, and its "equip" pieces join the bag.
void readGift(const Json& data) {
    // These are totals and not gains, and "chip" is the wire name for the free draws.
    player().coin = readJsonInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    player().lotteryFree = readJsonInt(data["chip"]);
    net::forEachPair(data["prop"], [](int id, int count) { PropProxy::shared().syncWithDelProp(id, count); });
    net::_readEquipList(data["equip"]);
}

void _parseOpenBox(const Json& data) {
    FriendProxy::shared().wishPoint = readJsonInt(data["info"]["wishPoint"]);
    OpenBoxResult& box = ShopProxy::shared().openBox;
    // Emptied first, so that the result holds the pieces of this opening only.
    box = {};
    for (const Json& wire : data["reward"]["equipageList"].elements())
        box.equips.push_back(EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire)));
    post("OpenBox");
}

void _parseExchangeCode(const Json& data) {
    net::_readCodeReward(data, true);
    post("ExchangeCode");
}

void _parseGetLoginReward2(const Json& data) {
    UserProxy& users = UserProxy::shared();
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    users.loginDays = readJsonInt(info["loginDays"]);
    users.loginRewardSts = readJsonInt(info["loginRewardSts"]);
    LoginReward& reward = users.loginReward;
    // Assigning a fresh object also resets the piece of equipment left from an earlier claim. If
    // several pieces come, all join the bag and the last one stays in the reward.
    reward = {.coin = readJsonInt(data["reward"]["coin"]), .money = readJsonInt(data["reward"]["money"])};
    for (const Json& wire : data["reward"]["equipageList"].elements())
        reward.equip = EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire));
    post("GetLoginReward2");
}

void _parseGetLevelReward(const Json& data) {
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    net::_readLevelReward(info["levelReward"]);
    post("GetLevelReward");
}

void _parseGetFirstRechargeReward(const Json& data) {
    // The key is read with exactly this spelling, so it must not be changed on this side alone.
    UserProxy::shared().firstRecharge = readJsonInt(data["fristRecharge"]) != 0;
    readGift(data);
    post("GetFirstRechargeReward");
}

void _parseGetBetaReward(const Json& data) {
    UserProxy& users = UserProxy::shared();
    users.betaRewardState = readJsonInt(data["sts"]) != 0;
    users.betaRewardTime = net::nowPlus(data["time"]);
    users.betaRewardId = readJsonInt(data["id"]);
    readGift(data);
    post("GetBetaReward");
}

// Ties each reply to its parser by the same name that the functions below send.
NET_REPLIES(Rewards, {{"OpenBox", &_parseOpenBox},
                      {"ExchangeCode", &_parseExchangeCode},
                      {"GetLoginReward2", &_parseGetLoginReward2},
                      {"GetLevelReward", &_parseGetLevelReward},
                      {"GetFirstRechargeReward", &_parseGetFirstRechargeReward},
                      {"GetBetaReward", &_parseGetBetaReward}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void openBox(int id, int num) {
    send("OpenBox", {{"id", id}, {"num", num}});
}

void exchangeCode(const std::string& code) {
    send("ExchangeCode", {{"code", code}});
}

void getLoginReward2(int id) {
    send("GetLoginReward2", {{"id", id}});
}

void getLevelReward(int level) {
    send("GetLevelReward", {{"level", level}});
}

void getFirstRechargeReward() {
    send("GetFirstRechargeReward");
}

void getBetaReward() {
    send("GetBetaReward");
}

namespace net {

void _readLevelReward(const Json& levels) {
    // Takes over the server's list in full, so levels missing from it are gone afterwards.
    UserProxy::shared().levelRewards = levels.asInts();
}

// Shared by ExchangeCode, which passes true, and ExchangeCollection, which passes false because
// its parser applies a separate item list to the bag.
void _readCodeReward(const Json& data, bool itemsToBag) {
    const Json& info = data["player"]["info"];
    net::_readMoneyAndCoin(info);
    ChallengeProxy::shared().pvpCoin = readJsonInt(info["pvpCoin"]);
    // The player info has the total and the reward has the gain: with 12 in info and 2 in the
    // reward, the player ends with 12 free draws and reward.freeDraw is 2. Adding the two would
    // count the gain twice.
    player().lotteryFree = readJsonInt(info["lotteryFree"]);

    const Json& given = data["reward"];
    MultiReward& reward = GlobalProxy::shared().reward;
    // The reward object is shared through GlobalProxy and its lists are appended to below, so it
    // must be emptied before each use.
    reward.clear();
    reward.money = readJsonInt(given["money"]);
    reward.coin = readJsonInt(given["coin"]);
    reward.pvpCoin = readJsonInt(given["pvpCoin"]);
    reward.freeDraw = readJsonInt(given["lotteryFree"]);
    for (const Json& wire : given["equipageList"].elements())
        reward.equips.push_back(EquipProxy::shared().addEquip(_parseEquipageInfo(wire)));
    forEachPair(given["propList"], [&](int id, int count) {
        // The flag decides only about the bag, where the count is added as a gain. The item is
        // listed in the reward either way.
        if (itemsToBag) PropProxy::shared().syncProp(id, count);
        reward.props.push_back({id, count});
    });
}

} // namespace net
} // namespace velmora
