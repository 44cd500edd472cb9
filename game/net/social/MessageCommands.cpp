/*
 * Sends the mailbox and chat commands and turns the replies into the letters and chat lines of
 * `MessageProxy`. Mail passes through two steps: `readLetters` makes plain values from the JSON
 * without touching shared state, and `takeLetters` binds their equipment and swaps them into the
 * proxy. Between the steps the letters travel in a `std::any`, so the first can run on a worker;
 * if the `std::any` holds no letters, both steps run together. Chat lines go straight into the
 * proxy, and the replies to flag changes and chat deletion alter nothing.
 */
#include "game/net/social/MessageCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// The sender and the state of the letter lie on `entry`, the gifts in its "msg". `readLetters`
// calls this only when "msg" is an object, so the body can be read by key.
MessageInfo readMessage(const Json& entry) {
    const Json& body = entry["msg"];
    MessageInfo message{.kind = 1,
                        .type = static_cast<MessageType>(readJsonInt(entry["type"])),
                        .index = readJsonInt(entry["i"]),
                        .time = entry["time"].asInt64(),
                        .gid = readJsonInt(entry["gid"]),
                        .name = entry["name"].asString(),
                        .level = readJsonInt(entry["level"]),
                        .pay = readJsonInt(entry["pay"]),
                        .avatar = readJsonInt(entry["avata"]),
                        .sex = static_cast<Sex>(readJsonInt(entry["sex"])),
                        .money = readJsonInt(body["money"]),
                        .coin = readJsonInt(body["coin"]),
                        .freeDraw = readJsonInt(body["freeDraw"]),
                        .pvpCoin = readJsonInt(body["pvpCoin"]),
                        .wbCoin = readJsonInt(body["wbCoin"]),
                        .energyFull = readJsonInt(body["energyFull"]),
                        .read = readJsonInt(entry["flag"]) != 0,
                        .msg = body};
    // Only the values are read, since this may run on the worker; `takeLetters` calls
    // `loadBaseInfo` on each piece later.
    for (const Json& wire : body["equipageList"].elements()) message.equips.push_back(net::_readEquipageValues(wire));
    // The letter merely lists its props: a pair of 12 and 3 becomes {12, 3}. The bag is touched
    // when the reward is collected, in `_takeGetRewardMsg`.
    net::forEachPair(body["propList"], [&](int id, int count) { message.props.push_back({id, count}); });
    return message;
}

// The mail that the box keeps, as values alone: any thread may read it, and `takeLetters` binds its pieces.
std::vector<MessageInfo> readLetters(const Json& list) {
    std::vector<MessageInfo> letters;
    for (const Json& entry : list.elements()) {
        // With gid 0 and type 0 the entry is kept, with gid 55 and type 2 as well, but gid 55 with
        // type 0 is dropped. The next line also drops an entry whose "msg" is, say, a plain
        // string, whoever sent it.
        const bool kept = readJsonInt(entry["gid"]) == 0 || readJsonInt(entry["type"]) != 0;
        if (kept && entry["msg"].isObject()) letters.push_back(readMessage(entry));
    }
    return letters;
}

// Puts the letters in the box, and leaves in `letters` those they replace.
void takeLetters(std::vector<MessageInfo>& letters) {
    // Done before the swap, so that the proxy does not hold letters with unbound pieces. It
    // changes the pieces themselves, hence the references.
    for (MessageInfo& letter : letters)
        for (EquipInfo& piece : letter.equips) piece.loadBaseInfo();
    MessageProxy& messages = MessageProxy::shared();
    std::swap(messages.system, letters);
    // Counted after the swap, when `system` holds the new letters. Letters already read are
    // included.
    messages.privateMsgCount = static_cast<int>(messages.system.size());
}

// The whole box comes with these replies. Read ahead on the worker (`net::_readBoxAhead`), a box of any length costs
// the frame that takes it only the swap; the letters it replaces are freed with the answer.
void _takeGetPrivateMessage(const Json& data, std::any& read) {
    net::_takePrivateMessage(data["privateMsgList"], read);
    post("GetPrivateMessage");
}

// The reply brings the box as it stands after the deletion, so no index has to be remembered and
// no letter is removed by hand.
void _takeDelMessage(const Json& data, std::any& read) {
    net::_takePrivateMessage(data["privateMsgList"], read);
    post("DelMessage");
}

// This box lies deeper than in the other replies, under "player"."info". The path must agree with
// the list that `_takeGetRewardMsg` passes on.
std::any readRewardBox(const Json& data) {
    return net::_readPrivateMessageAhead(data["player"]["info"]["privateMsgList"]);
}

// "player"."info" brings the balances after the reward, "reward" what was given. With 2500 and 500
// coins, the player is set to 2500 and the reward record shows 500; adding the two would count the
// gift twice.
void _takeGetRewardMsg(const Json& data, std::any& read) {
    const Json& info = data["player"]["info"];
    UserVO& user = UserProxy::shared().user;
    net::_readMoneyAndCoin(info);
    user.energy = readJsonInt(info["energyCur"]);
    GlobalProxy::shared().wbCoin = readJsonInt(info["wbCoin"]);
    // Set together with the balance, so that a 0 read here counts as known too.
    GlobalProxy::shared().wbCoinKnown = true;
    ChallengeProxy::shared().pvpCoin = readJsonInt(info["pvpCoin"]);
    user.lotteryFree = readJsonInt(info["lotteryFree"]);
    net::_takePrivateMessage(info["privateMsgList"], read);

    const Json& given = data["reward"];
    MultiReward& reward = GlobalProxy::shared().reward;
    // The record is shared and its equipment and props are appended below, so the last reward has
    // to be cleared first.
    reward.clear();
    reward.money = readJsonInt(given["money"]);
    reward.coin = readJsonInt(given["coin"]);
    reward.freeDraw = readJsonInt(given["freeDraw"]);
    reward.energyFull = readJsonInt(given["energyFull"]);
    reward.pvpCoin = readJsonInt(given["pvpCoin"]);
    reward.wbCoin = readJsonInt(given["wbCoin"]);
    for (const Json& wire : given["equipageList"].elements())
        reward.equips.push_back(EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire)));
    net::forEachPair(given["propList"], [&](int id, int count) {
        PropProxy::shared().syncProp(id, count);
        reward.props.push_back({id, count});
    });
    post("GetRewardMsg");
}

void _parseGetTextMessage(const Json& data) {
    MessageProxy& messages = MessageProxy::shared();
    // The reply replaces the chats; without the clearing each fetch would add the same lines
    // again.
    messages.clearChat();
    for (const Json& line : data["privateMsgList"].elements()) messages.addChat(line);
    post("GetTextMessage");
}

// Nothing is read, and the text sent is not added to the chats here; the notification only says
// that the server has answered.
void _parseSendTextMsg(const Json&) {
    post("SendTextMsg");
}

// The server has taken note; there is nothing to read or to tell.
void _parseAcknowledged(const Json&) {}

// The last three commands share an empty reader and post nothing, so no screen can wait for a
// notification from them.
NET_REPLIES(Messages, {{"GetPrivateMessage", &net::parseWhole<_takeGetPrivateMessage>, &net::_readBoxAhead,
                        &_takeGetPrivateMessage},
                       {"DelMessage", &net::parseWhole<_takeDelMessage>, &net::_readBoxAhead, &_takeDelMessage},
                       {"GetRewardMsg", &net::parseWhole<_takeGetRewardMsg>, &readRewardBox, &_takeGetRewardMsg},
                       {"GetTextMessage", &_parseGetTextMessage},
                       {"SendTextMsg", &_parseSendTextMsg},
                       {"DelTextMessage", &_parseAcknowledged},
                       {"UpdateTextMessageFlag", &_parseAcknowledged},
                       {"UpdatePrivateMessageFlag", &_parseAcknowledged}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getPrivateMessage() {
    send("GetPrivateMessage");
}

void delMessage(int index) {
    // The index goes out as an array of one: 4 is sent as [4]. `getRewardMsg` sends its index as a
    // plain number.
    send("DelMessage", {{"index", Json::array({index})}});
}

// Neither this call nor its reply changes `read` in the letter held by the proxy; a later box
// brings the new flag.
void updatePrivateMessageFlag(int id) {
    send("UpdatePrivateMessageFlag", {{"id", id}});
}

void getRewardMsg(int index) {
    send("GetRewardMsg", {{"index", index}});
}

void getTextMessage() {
    send("GetTextMessage");
}

void sendTextMsg(int gid, const std::string& msg) {
    send("SendTextMsg", {{"gid", gid}, {"msg", msg}});
}

void delTextMessage(int from) {
    send("DelTextMessage", {{"from", from}});
}

void updateTextMessageFlag(int from) {
    send("UpdateTextMessageFlag", {{"from", from}});
}

namespace net {

// Reads and takes the box in one go, so it must run where `MessageProxy` may be changed. After the
// swap the local vector holds the old letters and frees them on return.
void _readPrivateMessage(const Json& list) {
    std::vector<MessageInfo> letters = readLetters(list);
    takeLetters(letters);
}

// The type put into the `std::any` must be exactly the one that `_takePrivateMessage` casts to. If
// they differed, the cast would find nothing and the list would be read a second time, without an
// error.
std::any _readPrivateMessageAhead(const Json& list) {
    return readLetters(list);
}

std::any _readBoxAhead(const Json& data) {
    return readLetters(data["privateMsgList"]);
}

void _takePrivateMessage(const Json& list, std::any& read) {
    // The pointer form of `any_cast` gives null for an empty or different content instead of
    // throwing. A box read ahead with no letters is still a vector, so it takes the first branch
    // and empties the mailbox.
    if (auto* letters = std::any_cast<std::vector<MessageInfo>>(&read))
        takeLetters(*letters);
    else
        _readPrivateMessage(list);
}

} // namespace net
} // namespace velmora
