/*
 * Sends the friend, wish, sharing and invite-code commands, and stores what their replies bring in
 * the shared proxies. The public functions only put a command and its arguments on the way; the
 * results come later through the reader registered under the same name in the reply table. A
 * reader fills the proxies first and posts its notification last, so observers find the new values
 * in place. Balances and counters arrive as finished figures and are assigned, not added up here.
 * Replies that carry the mailbox hand that part to the message module.
 */
#include "game/net/social/FriendCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/social/MessageCommands.h"

namespace velmora {
namespace {

using net::Json;

FriendProxy& friends() {
    return FriendProxy::shared();
}

UserVO& player() {
    return UserProxy::shared().user;
}

// The count is the server's own figure, not the size of `friends`, so replies that bring no list,
// such as "AddFriendRequest", can still correct it.
void readFriendCount(const Json& data) {
    friends().friendCount = readJsonInt(data["friendListCount"]);
}

void _parseGetInfo(const Json& data) {
    const Json& base = data["player"]["base"];
    const Json& info = data["player"]["info"];
    const Json& battle = data["player"]["battle"];
    OtherDetailInfo& other = friends().other;
    // The whole record is replaced, so nothing of the player looked at before stays behind. The
    // equipment has to be added after this assignment, which would otherwise wipe it.
    other = {.gid = readJsonInt(base["gid"]),
             .name = base["name"].asString(),
             .avatar = readJsonInt(base["avata"]),
             .sex = static_cast<Sex>(readJsonInt(base["sex"])),
             .level = readJsonInt(info["level"]),
             .pay = readJsonInt(info["pay"]),
             .atk = readJsonInt(battle["atk"]),
             .def = readJsonInt(battle["def"]),
             .life = readJsonInt(battle["life"]),
             .title = readJsonInt(info["title"])};
    for (const Json& wire : info["equipageList"].elements()) other.addEquip(net::_parseEquipageInfo(wire));
    post("GetInfo");
}

void _parseGetFriendList(const Json& data) {
    StaticGlobal::shared().setServerFriendListMax(readJsonInt(data["friendListMax"]));
    readFriendCount(data);
    // The rows below are appended, so the list of an earlier reply has to go first; otherwise a
    // refresh would show friends twice.
    friends().clear();
    // A friend's row is an array whose fields are known by place alone: [7, "Rook", 3, 1, 20, 0,
    // 1700000000] gives gid 7, avatar 3, level 20, pay 0 and that last login, which is read as 64
    // bits.
    for (const Json& row : data["friendInfoList"].elements())
        friends().friends.push_back({.gid = readJsonInt(row[0]),
                                     .name = row[1].asString(),
                                     .avatar = readJsonInt(row[2]),
                                     .sex = static_cast<Sex>(readJsonInt(row[3])),
                                     .level = readJsonInt(row[4]),
                                     .pay = readJsonInt(row[5]),
                                     .lastLogin = row[6].asInt64()});
    post("GetFriendList");
}

void _parseAddFriendRequest(const Json& data) {
    readFriendCount(data);
    post("AddFriendRequest");
}

void _parseAddFriendRequestByFid(const Json& data) {
    readFriendCount(data);
    post("AddFriendRequestByFid");
}

// These answer a tap in the mailbox with the whole box, which is read ahead on the HTTP client's worker.
std::any readAnsweredBox(const Json& data) {
    // The box lies under "privateMsg" here, not under the "privateMsgList" that
    // `net::_readBoxAhead` looks for, hence a reader of its own. The key must stay the same as in
    // `_takeAddFriendResponse`, which reads it again when no box was read ahead.
    return net::_readPrivateMessageAhead(data["privateMsg"]);
}

// `read` carries the box made by `readAnsweredBox`. The box, the wish count and the friend count
// are all in place before the notification goes out.
void _takeAddFriendResponse(const Json& data, std::any& read) {
    friends().unWishCount = readJsonInt(data["unWishCount"]);
    net::_takePrivateMessage(data["privateMsg"], read);
    readFriendCount(data);
    post("AddFriendResponse");
}

void _parseDelFriend(const Json& data) {
    // The gid comes from the proxy and not from the reply, so `delFriendGid` must keep its value
    // from the sending until this runs. `delFriend(int gid)` below sends its argument without
    // storing it.
    friends().delFriend(friends().delFriendGid);
    // Read after the removal, so that the server's figure is the one that stays.
    readFriendCount(data);
    post("DelFriend");
}

// The limit and the money left are both final values from the server. No price is subtracted here,
// so taking the same reply twice would change nothing more.
void _parseBuyFriendListMax(const Json& data) {
    StaticGlobal::shared().setServerFriendListMax(readJsonInt(data["friendListMax"]));
    player().money = readJsonInt(data["money"]);
    post("BuyFriendListMax");
}

// Two keys look alike: "giveWishPoint" holds the list of friends already wished, which
// `net::_readWishPoint` takes, while "wishPoint" is a plain number.
void readWishGiven(const Json& data) {
    friends().unWishCount = readJsonInt(data["unWishCount"]);
    net::_readWishPoint(data);
    friends().wishPoint = readJsonInt(data["wishPoint"]);
}

void _parseGiveWish(const Json& data) {
    readWishGiven(data);
    post("GiveWish");
}

void _parseGiveAllWish(const Json& data) {
    readWishGiven(data);
    // The points of this round are not stored; observers get them only as the argument of the
    // notification.
    post("GiveAllWish", readJsonInt(data["curGiveWishPoint"]));
}

// "wishPoint" is the new total and "point" the amount just collected. With 120 and 5, the proxy
// holds 120 and the notification carries 5; the two are not summed.
void _takeGetWishPoint(const Json& data, std::any& read) {
    net::_takePrivateMessage(data["privateMsgList"], read);
    friends().wishPoint = readJsonInt(data["wishPoint"]);
    post("GetWishPoint", readJsonInt(data["point"]));
}

void _takeGetAllWishPoint(const Json& data, std::any& read) {
    friends().wishPoint = readJsonInt(data["wishPoint"]);
    net::_takePrivateMessage(data["privateMsgList"], read);
    post("GetAllWishPoint", readJsonInt(data["point"]));
}

void _parseFacebookFeed(const Json& data) {
    const Json& info = data["player"]["info"];
    player().energyTime = net::nowPlus(info["energyTime"]);
    player().energy = readJsonInt(info["energyCur"]);
    // `facebookShare` tests this wait and sends nothing while it is above 0.
    UserProxy::shared().fbFeedRetainTime = info["fbFeedRetainTime"].asFloat();
    post("FacebookFeed");
}

// The wait lies at the top of the data here, not under "player"."info" as in the feed's reply.
// Both fill the same field, so an invitation can hold back the next share too.
void _parseFacebookInvite(const Json& data) {
    UserProxy::shared().fbFeedRetainTime = data["fbFeedRetainTime"].asFloat();
    post("FacebookInvite");
}

void _parseSetParentFid(const Json& data) {
    const Json& info = data["player"]["info"];
    player().parentFid = info["parentFid"].asString();
    player().coin = net::_readJsonUInt(info["coin"]);
    post("SetParentFid");
}

// The counters and the money are stored as the server gives them. "drawMoney", the sum paid out,
// goes only with the notification: a balance of 300 after drawing 50 stores 300 and posts 50.
void _parseDrawSubRebate(const Json& data) {
    UserProxy& users = UserProxy::shared();
    const Json& info = data["player"]["info"];
    users.subCount = readJsonInt(info["subCount"]);
    users.subVipCount = readJsonInt(info["subVipCount"]);
    users.subRebate = readJsonInt(info["subRebate"]);
    users.subRebateRemainder = readJsonInt(info["subRebateRemainder"]);
    player().money = readJsonInt(info["money"]);
    post("DrawSubRebate", readJsonInt(data["drawMoney"]));
}

// The names must match those passed to `send`. An entry with one function reads its reply in one
// go; an entry with three adds a part to run ahead, which must touch no shared state, and a part
// that takes its result.
NET_REPLIES(Friends,
            {{"GetInfo", &_parseGetInfo},
             {"GetFriendList", &_parseGetFriendList},
             {"AddFriendRequest", &_parseAddFriendRequest},
             {"AddFriendRequestByFid", &_parseAddFriendRequestByFid},
             {"AddFriendResponse", &net::parseWhole<_takeAddFriendResponse>, &readAnsweredBox, &_takeAddFriendResponse},
             {"DelFriend", &_parseDelFriend},
             {"BuyFriendListMax", &_parseBuyFriendListMax},
             {"GiveWish", &_parseGiveWish},
             {"GiveAllWish", &_parseGiveAllWish},
             {"GetWishPoint", &net::parseWhole<_takeGetWishPoint>, &net::_readBoxAhead, &_takeGetWishPoint},
             {"GetAllWishPoint", &net::parseWhole<_takeGetAllWishPoint>, &net::_readBoxAhead, &_takeGetAllWishPoint},
             {"FacebookFeed", &_parseFacebookFeed},
             {"FacebookInvite", &_parseFacebookInvite},
             {"SetParentFid", &_parseSetParentFid},
             {"DrawSubRebate", &_parseDrawSubRebate}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getInfo(int gid) {
    send("GetInfo", {{"gid", gid}});
}

void getFriendList() {
    send("GetFriendList");
}

void addFriendRequest(int gid) {
    send("AddFriendRequest", {{"gid", gid}});
}

void addFriendRequestByFid(int fid) {
    send("AddFriendRequestByFid", {{"fid", fid}});
}

void addFriendResponse(int type, int index) {
    send("AddFriendResponse", {{"type", type}, {"index", index}});
}

void delFriend(int gid) {
    send("DelFriend", {{"gid", gid}});
}

void buyFriendListMax() {
    send("BuyFriendListMax");
}

void giveWish(int gid) {
    send("GiveWish", {{"gid", gid}});
}

void giveAllWish() {
    send("GiveAllWish");
}

void getWishPoint(int index) {
    send("GetWishPoint", {{"index", index}});
}

void getAllWishPoint() {
    send("GetAllWishPoint");
}

void facebookShare() {
    // A wait of exactly 0 lets the request through. When it is held back no reply follows, so a
    // caller must not wait for "FacebookFeed".
    if (UserProxy::shared().fbFeedRetainTime > 0) return;
    send("FacebookFeed");
}

void facebookInvite(const std::string& request) {
    send("FacebookInvite", {{"request", request}});
}

void setParentFid(const std::string& fid) {
    send("SetParentFid", {{"fid", fid}});
}

void drawSubRebate() {
    send("DrawSubRebate");
}

namespace net {

// The list is assigned whole, so a friend who is no longer in it loses the mark.
void _readWishPoint(const Json& data) {
    friends().wishGiven = data["giveWishPoint"]["list"].asInts();
}

} // namespace net
} // namespace velmora
