/*
 * Sends the commands for the arena and event rankings, the titles and the honour shop, and stores
 * the replies in the proxies. Each ranking is rebuilt from its reply, and the notification follows
 * once the list is complete. The three shop replies share one reader, as do the two event
 * rankings, which also share the place where the result is kept. Two of the requests pass through
 * a list guard and hand its answer back to the caller; the others are sent directly.
 */
#include "game/net/social/RankCommands.h"

#include <algorithm>

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/platform/Bridge.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/shop/ShopReaders.h"

namespace velmora {
namespace {

using net::Json;

ChallengeProxy& arena() {
    return ChallengeProxy::shared();
}

Sex sexOf(const Json& row) {
    return static_cast<Sex>(readJsonInt(row["sex"]));
}

void _parseGetPvpRank(const Json& data) {
    // The rows are appended, so the previous ranking has to go first.
    arena().clearRankList();
    for (const Json& row : data["rank"].elements())
        arena().ranks.push_back({.position = readJsonInt(row["i"]),
                                 .gid = readJsonInt(row["gid"]),
                                 .name = row["name"].asString(),
                                 .level = readJsonInt(row["level"]),
                                 .sex = sexOf(row),
                                 .avatar = readJsonInt(row["avata"]),
                                 .status = static_cast<RankTrend>(readJsonInt(row["status"])),
                                 .atk = readJsonInt(row["atk"]),
                                 .def = readJsonInt(row["def"]),
                                 .life = readJsonInt(row["life"])});
    // The rows need not arrive in order: positions 3, 1, 2 end as 1, 2, 3. Being stable, the sort
    // leaves players with the same position in the order of the reply.
    std::ranges::stable_sort(arena().ranks, std::less{}, &ChallengeRank::position);
    post("GetPvpRank");
}

void _parseGetCreditDayRank(const Json& data) {
    // Must come before the rows are read: the positions below are derived from the size of this
    // list, and would go on from the old ranking if it were still there.
    arena().creditRanks.clear();
    arena().creditHistory.clear();
    // These rows get their position from their place in the reply, not from a field. The size is
    // taken before the row is added, so the first gets 0 + 1 = 1 and the second 2. The list is
    // therefore not sorted, and the server's order decides.
    for (const Json& row : data["rank"].elements())
        arena().creditRanks.push_back({.position = static_cast<int>(arena().creditRanks.size()) + 1,
                                       .gid = readJsonInt(row["gid"]),
                                       .name = row["name"].asString(),
                                       .level = readJsonInt(row["level"]),
                                       .sex = sexOf(row),
                                       .avatar = readJsonInt(row["avata"]),
                                       .credit = readJsonInt(row["credit"]),
                                       .creditDay = readJsonInt(row["creditDay"]),
                                       .vip = readJsonInt(row["vip"])});
    for (const Json& row : data["history"].elements())
        arena().creditHistory.push_back({.gid = readJsonInt(row["gid"]),
                                         .name = row["name"].asString(),
                                         .sex = sexOf(row),
                                         .avatar = readJsonInt(row["avata"]),
                                         .credit = readJsonInt(row["credit"]),
                                         .creditDay = readJsonInt(row["creditDay"]),
                                         .time = row["time"].asInt64()});
    // Newest first: the times 100, 300, 200 end as 300, 200, 100. Entries of the same time keep
    // the order of the reply.
    std::ranges::stable_sort(arena().creditHistory, std::greater{}, &CreditRankH::time);
    arena().creditRewardTime = net::tickPlus(data["creditRewardTime"]);
    post("GetCreditDayRank");
}

void _parseUpgradeTitle(const Json& data) {
    UserVO& user = UserProxy::shared().user;
    const Json& info = data["player"]["info"];
    user.title = readJsonInt(info["title"]);
    // Passes on the title just stored, so it has to follow the assignment; earlier it would report
    // the old title.
    bridge::googleUpdateTitle(user.title);
    user.coin = net::_readJsonUInt(info["coin"]);
    // The reply brings the battle values along with the new title. They are synchronised before
    // the notification, so that a screen redrawn by it does not show the old ones.
    net::_syncEquipInfo(data["player"]["battle"]);
    post("UpgradeTitle");
}

// The money in "info" is the balance and the one in "reward" the gift: 900 and 50 store 900 and
// post 50, which is not kept anywhere here.
void _parseGetTitleReward(const Json& data) {
    const Json& info = data["player"]["info"];
    UserProxy::shared().user.money = readJsonInt(info["money"]);
    arena().titleRewardTime = info["titleRewardTime"].asFloat();
    post("GetTitleReward", readJsonInt(data["reward"]["money"]));
}

// The goods are taken from the second element of "pvpShop", and the list is replaced as a whole.
// The shop, refresh and purchase replies each bring the shop anew, so the refresh time and the
// goods stay in step.
void readPvpShop(const Json& info) {
    arena().pvpShopRefreshTime = net::nowPlus(info["remainderRefreshPvpShopTime"]);
    arena().pvpShop = net::_readPvpShopList(info["pvpShop"][1]);
}

void _parsePvpGetShop(const Json& data) {
    const Json& info = data["player"]["info"];
    arena().pvpCoin = readJsonInt(info["pvpCoin"]);
    readPvpShop(info);
    post("PvpGetShop");
}

// A refresh brings a new money balance and leaves `pvpCoin` alone; a purchase does the reverse.
void _parsePvpRefreshShop(const Json& data) {
    const Json& info = data["player"]["info"];
    UserProxy::shared().user.money = readJsonInt(info["money"]);
    readPvpShop(info);
    post("PvpRefreshShop");
}

// The item bought is not marked by hand: the shop in the reply replaces the one held, and so
// brings the item's new state.
void _parsePvpBuyItem(const Json& data) {
    net::forEachPair(data["reward"]["propList"], [](int id, int count) { PropProxy::shared().syncProp(id, count); });
    const Json& info = data["player"]["info"];
    arena().pvpCoin = readJsonInt(info["pvpCoin"]);
    readPvpShop(info);
    post("PvpBuyItem");
}

void readEventRank(const Json& data) {
    ActivityResult& result = GlobalProxy::shared().activityResult;
    // Reset before anything is read, so that a reply without a result cannot leave the players of
    // an earlier event on show.
    result = {};
    result.hasResult = readJsonInt(data["have"]) != 0;
    // With "have" at 0 the result stays empty and `hasResult` false. The callers post their
    // notification all the same, so observers must look at `hasResult` before the players.
    if (!result.hasResult) return;
    for (const Json& row : data["rank"].elements())
        result.players.push_back({.gid = readJsonInt(row["gid"]),
                                  .sex = sexOf(row),
                                  .avatar = readJsonInt(row["avata"]),
                                  .position = readJsonInt(row["i"]),
                                  .vip = readJsonInt(row["vip"]),
                                  .level = readJsonInt(row["level"]),
                                  .name = row["name"].asString()});
    std::ranges::stable_sort(result.players, std::less{}, &ActivityPlayer::position);
}

// Both event rankings write to the same `activityResult`, and the later reply replaces the
// earlier. An observer has to take the result when its own notification comes, not after the other
// ranking was fetched.
void _parseGetLevelRank(const Json& data) {
    readEventRank(data);
    post("GetLevelRank");
}

void _parseGetNewRank(const Json& data) {
    readEventRank(data);
    post("GetNewRank");
}

// Each entry has a single reader, so the lists are read and sorted when the reply is handled, with
// no part run ahead. The names must equal those sent below.
NET_REPLIES(Ranks, {{"GetPvpRank", &_parseGetPvpRank},
                    {"GetCreditDayRank", &_parseGetCreditDayRank},
                    {"UpgradeTitle", &_parseUpgradeTitle},
                    {"GetTitleReward", &_parseGetTitleReward},
                    {"PvpGetShop", &_parsePvpGetShop},
                    {"PvpRefreshShop", &_parsePvpRefreshShop},
                    {"PvpBuyItem", &_parsePvpBuyItem},
                    {"GetLevelRank", &_parseGetLevelRank},
                    {"GetNewRank", &_parseGetNewRank}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getPvpRank() {
    send("GetPvpRank");
}

// The guard's answer is returned at once; the ranking itself comes later with "GetCreditDayRank".
// `pvpGetShop` works alike under a guard value of its own.
bool getCreditDayRank() {
    return NetController::shared().sendListRequest(ListGuard::CreditDayRank, "GetCreditDayRank");
}

void upgradeTitle() {
    send("UpgradeTitle");
}

void getTitleReward() {
    send("GetTitleReward");
}

bool pvpGetShop() {
    return NetController::shared().sendListRequest(ListGuard::HonourShop, "PvpGetShop");
}

void pvpRefreshShop() {
    send("PvpRefreshShop");
}

// Nothing changes on sending: the props, the coins left and the shop are updated only when
// "PvpBuyItem" is answered.
void pvpBuyItem(int id) {
    send("PvpBuyItem", {{"id", id}});
}

void getLevelRank() {
    send("GetLevelRank");
}

void getNewRank() {
    send("GetNewRank");
}

} // namespace velmora
