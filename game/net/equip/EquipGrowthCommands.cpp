/*
 * Sends the requests that strengthen a piece of equipment and applies the server's replies to the
 * local player. The public functions at the end go through one sender, and the reply comes later
 * to the handler registered under the same command name. A handler writes what the reply brings
 * into the shared UserProxy and EquipProxy first and posts its notification last, so that a
 * listener finds the new state in place. Recasting takes two rounds: the new affixes are held
 * apart from the piece until the save reply brings the piece itself.
 */
#include "game/net/equip/EquipGrowthCommands.h"

#include "engine/base/Numbers.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// What "IntensifyEquipage" posts is its result plus this: 101 for a success.
constexpr int kIntensifyResultBase = 100;

UserVO& player() {
    return UserProxy::shared().user;
}

// Returns a reference to the piece as EquipProxy holds it, so a caller that needs its present
// state later has to copy it.
EquipInfo& readPiece(const Json& wire) {
    return EquipProxy::shared().addEquip(net::_parseEquipageInfo(wire));
}

// The piece and the stats, after a price in coins or in premium currency.
void readWorkedPiece(const Json& data, bool inMoney) {
    // Just the currency that paid is read; the other balance keeps its value. Coins go through the
    // unsigned reader, money through the signed one.
    if (inMoney)
        player().money = readJsonInt(data["money"]);
    else
        player().coin = net::_readJsonUInt(data["coin"]);
    readPiece(data["equipage"]);
    net::_syncEquipInfo(data);
}

void _parseIntensifyEquipage(const Json& data) {
    readWorkedPiece(data, false);
    // The sum is made in 64 bits and then clamped, so that a large result cannot overflow: 1 posts
    // 101, while 2147483647 would give 2147483747 and posts 2147483647.
    post("IntensifyEquipage", saturate<int>(std::int64_t{readJsonInt(data["result"])} + kIntensifyResultBase));
}

void _parseIntensifyEquipageByMoney(const Json& data) {
    readWorkedPiece(data, true);
    post("IntensifyEquipageByMoney");
}

void _parseIntensifyEquipageByMoneyByGuide(const Json& data) {
    readWorkedPiece(data, true);
    post("IntensifyEquipageByMoneyByGuide");
}

void _parseIntensifyEquipageExt(const Json& data) {
    readWorkedPiece(data, false);
    post("IntensifyEquipageExt");
}

void _parseRefine10(const Json& data) {
    readWorkedPiece(data, false);
    post("Refine10");
}

void _parseRefineAll(const Json& data) {
    readWorkedPiece(data, false);
    post("RefineAll");
}

// A lock changes neither a balance nor the stats here, so the piece is all that is read.
void _parseLockEquipageExt(const Json& data) {
    readPiece(data["equipage"]);
    post("LockEquipageExt");
}

void readRecast(const Json& data) {
    // Of the parsed piece only the affixes are kept. It does not go through addEquip, so the piece
    // in the bag still shows its old affixes while the player decides.
    EquipProxy::shared().recastAffixes = net::_parseEquipageInfo(data["resetEquipExt"]).affixes;
}

void _parseResetEquipageExt(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    readRecast(data);
    post("ResetEquipageExt");
}

void _parseResetEquipageExtByMoney(const Json& data) {
    player().money = readJsonInt(data["money"]);
    readRecast(data);
    post("ResetEquipageExtByMoney");
}

void _parseResetEquipageExtSave(const Json& data) {
    readPiece(data["equipage"]);
    net::_syncEquipInfo(data);
    post("ResetEquipageExtSave");
}

void _parseEvolveEquipage(const Json& data) {
    // This reply nests the balance and the items under the player's info, while the piece stays at
    // the top level.
    const Json& info = data["player"]["info"];
    player().coin = net::_readJsonUInt(info["coin"]);
    // A copy, not a reference: the posted piece stays as the reply gave it, whatever the sync
    // below does to the stored one.
    const EquipInfo evolved = readPiece(data["equipage"]);
    net::_syncEquipInfo(data);
    net::_readPropList(info["propList"]);
    post("EvolveEquipage", evolved);
}

// The names must match the commands sent below letter for letter, since a reply finds its handler
// by that name.
NET_REPLIES(EquipGrowth, {{"IntensifyEquipage", &_parseIntensifyEquipage},
                          {"IntensifyEquipageByMoney", &_parseIntensifyEquipageByMoney},
                          {"IntensifyEquipageByMoneyByGuide", &_parseIntensifyEquipageByMoneyByGuide},
                          {"IntensifyEquipageExt", &_parseIntensifyEquipageExt},
                          {"Refine10", &_parseRefine10},
                          {"RefineAll", &_parseRefineAll},
                          {"LockEquipageExt", &_parseLockEquipageExt},
                          {"ResetEquipageExt", &_parseResetEquipageExt},
                          {"ResetEquipageExtByMoney", &_parseResetEquipageExtByMoney},
                          {"ResetEquipageExtSave", &_parseResetEquipageExtSave},
                          {"EvolveEquipage", &_parseEvolveEquipage}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void intensifyEquipage(int index, int protect) {
    send("IntensifyEquipage", {{"index", index}, {"protect", protect}});
}

void intensifyEquipageByMoney(int index) {
    send("IntensifyEquipageByMoney", {{"index", index}});
}

void intensifyEquipageByMoneyByGuide(int index) {
    send("IntensifyEquipageByMoneyByGuide", {{"index", index}});
}

// The function and its command differ in name: refining once is "IntensifyEquipageExt", and
// recasting is "ResetEquipageExt".
void equipRefine(int index, int ext) {
    send("IntensifyEquipageExt", {{"index", index}, {"ext", ext}});
}

void equipRefine10(int index, int ext) {
    send("Refine10", {{"index", index}, {"ext", ext}});
}

void equipRefineAll(int index, int ext) {
    send("RefineAll", {{"index", index}, {"ext", ext}});
}

void equipAffixLock(int index, int ext, bool state) {
    send("LockEquipageExt", {{"index", index}, {"ext", ext}, {"state", state ? 1 : 0}});
}

void equipRecast(int index) {
    send("ResetEquipageExt", {{"index", index}});
}

void equipRecastByMoney(int index) {
    send("ResetEquipageExtByMoney", {{"index", index}});
}

void resetEquipageExtSave() {
    send("ResetEquipageExtSave");
}

void equipEvolve(int index) {
    send("EvolveEquipage", {{"index", index}});
}

} // namespace velmora
