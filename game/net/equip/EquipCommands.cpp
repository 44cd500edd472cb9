/*
 * Sends the commands for the bag's equipment and applies their replies to the bag, the player's
 * coins, money and energy, and the props. Apart from the first lesson, sending changes nothing
 * here: the bag is updated when the reply arrives. Each reply then posts a notification under its
 * command's name, after its writes, so screens can read the new state. Pieces from the server all
 * enter the bag through one helper, which gives back a reference.
 */
#include "game/net/equip/EquipCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

// The first piece that the first lesson puts on.
constexpr int kLessonPiece = 11020101;

UserVO& player() {
    return UserProxy::shared().user;
}

EquipProxy& bag() {
    return EquipProxy::shared();
}

// The result refers to what the bag's addEquip() returned, so a caller that passes the piece on or
// goes on changing the bag should take a copy.
EquipInfo& readPiece(const Json& wire) {
    return bag().addEquip(net::_parseEquipageInfo(wire));
}

void _parseLoadEquipage(const Json& data) {
    // The piece put on is the one that the reply names, not the index remembered from the request.
    bag().load(readJsonInt(data["loadIndex"]));
    player().energy = readJsonInt(data["energyCur"]);
    player().energyTime = net::tickPlus(data["energyTime"]);
    net::_syncEquipInfo(data);
    post("LoadEquipage");
}

void _parseUnloadEquipage(const Json& data) {
    bag().unload(readJsonInt(data["unloadIndex"]));
    net::_syncEquipInfo(data);
    post("UnloadEquipage");
}

void _parseSellEquipage(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    // Only the ids that the server lists as sold leave the bag, whatever was asked for.
    for (int id : data["sellIndexArray"].asInts()) bag().remove(id);
    post("SellEquipage");
}

void _parseProtectEquipage(const Json&) {
    // The reply's content is not read, so `protectId` and `protectFlag` must still describe the
    // request. A piece that is no longer in the bag is skipped, and the notification goes out all
    // the same.
    if (EquipInfo* piece = bag().getEquip(bag().protectId)) piece->locked = bag().protectFlag;
    post("ProtectEquipage");
}

void _parseResolveEquipage(const Json& data) {
    net::_readPropList(data["player"]["info"]["propList"]);
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    // Cleared first, so that dismantling without a yield does not show an earlier award.
    award.clear();
    if (data["prop"].size() > 0) {
        // "prop" is one id and its count: [501, 3] gives `propId` 501 and `propCount` 3.
        award.propId = readJsonInt(data["prop"][0]);
        award.propCount = readJsonInt(data["prop"][1]);
    }
    // The reply does not say which piece is gone, so `resolveId` must not change between the
    // request and this point.
    bag().remove(bag().resolveId);
    post("ResolveEquipage");
}

void _parseMakeEquipageHole(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    net::_readPropList(data["propList"]);
    // The piece comes back whole with its new hole, so nothing is patched in place; mounting and
    // unmounting gems work the same way.
    readPiece(data["equipage"]);
    post("MakeEquipageHole");
}

void _parseMountGem(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    net::_syncEquipInfo(data);
    net::_readPropList(data["propList"]);
    readPiece(data["equipage"]);
    post("MountGem");
}

void _parseUnmountGem(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    net::_syncEquipInfo(data);
    net::_readPropList(data["propList"]);
    readPiece(data["equipage"]);
    post("UnmountGem");
}

void _parseComposeEquipage(const Json& data) {
    net::_readPropList(data["player"]["info"]["propList"]);
    // A copy, so the notification carries a piece of its own and not a reference into the bag.
    const EquipInfo made = readPiece(data["equipage"]);
    post("ComposeEquipage", made);
}

void _parseMakeEquipageQuality(const Json& data) {
    // Copied before the removals below, which change the container that the reference from
    // readPiece() may point into.
    const EquipInfo made = readPiece(data["equipage"]);
    // The pieces used up are taken from `mergeIds`, as the reply is read only for the new piece.
    for (int id : bag().mergeIds) bag().remove(id);
    post("MakeEquipageQuality", made);
}

void _parseUpdateEquipage(const Json& data) {
    net::_syncEquipInfo(data);
    player().coin = readJsonInt(data["coin"]);
    // The reply names the piece given up and carries its successor; the old one leaves the bag
    // before the new one enters.
    bag().remove(readJsonInt(data["delEquipage"]));
    // The dialog gets a copy of its own, so later changes to the bag do not reach it.
    Framework::shared().popup("AwardEquipDialog", EquipInfo(readPiece(data["addEquipage"])));
    net::forEachPair(data["propList"], [](int id, int count) { PropProxy::shared().syncWithDelProp(id, count); });
    post("UpdateEquipage");
}

void _parseBuyEquipageListMax(const Json& data) {
    // The new size itself, not the number of places bought.
    bag().maxCount = readJsonInt(data["equipageListMax"]);
    player().money = readJsonInt(data["money"]);
    post("BuyEquipageListMax");
}

NET_REPLIES(Equipment, {{"LoadEquipage", &_parseLoadEquipage},
                        {"UnloadEquipage", &_parseUnloadEquipage},
                        {"SellEquipage", &_parseSellEquipage},
                        {"ProtectEquipage", &_parseProtectEquipage},
                        {"ResolveEquipage", &_parseResolveEquipage},
                        {"MakeEquipageHole", &_parseMakeEquipageHole},
                        {"MountGem", &_parseMountGem},
                        {"UnmountGem", &_parseUnmountGem},
                        {"ComposeEquipage", &_parseComposeEquipage},
                        {"MakeEquipageQuality", &_parseMakeEquipageQuality},
                        {"UpdateEquipage", &_parseUpdateEquipage},
                        {"BuyEquipageListMax", &_parseBuyEquipageListMax}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

// An empty list travels as null.
Json indexList(const std::vector<int>& indexes) {
    // {4, 7} travels as [4, 7], while an empty list becomes a null value and not [].
    return indexes.empty() ? Json() : Json::arrayOf(indexes);
}

} // namespace

void loadEquipage(int index) {
    if (UserProxy::shared().lessonPart == LessonId::kFirstTower) {
        // The lesson looks the piece up by its template id and wears the first match through its
        // instance id. Without a match nothing is put on, but the notification is still posted, so
        // whoever waits for it gets an answer.
        const std::vector<const EquipInfo*> pieces = bag().getEquipsByID(kLessonPiece);
        if (!pieces.empty()) bag().load(pieces.front()->id);
        post("LoadEquipage");
        return;
    }
    send("LoadEquipage", {{"index", index}});
}

void unloadEquipage(int index) {
    send("UnloadEquipage", {{"index", index}});
}

// A single sale uses the list form too: index 7 is sent as [7], and one reply handler serves both.
void sellEquipage(int index) {
    sellEquipages({index});
}

void sellEquipages(const std::vector<int>& indexes) {
    send("SellEquipage", {{"index", indexList(indexes)}});
}

// The lock changes only with the reply, which uses the state stored in the bag and not the `type`
// given here.
void protectEquipage(int index, int type) {
    send("ProtectEquipage", {{"index", index}, {"type", type}});
}

void resolveEquipage(int index) {
    send("ResolveEquipage", {{"index", index}});
}

void makeEquipageHole(int index) {
    send("MakeEquipageHole", {{"index", index}});
}

void mountGem(int index, int hole, int gem) {
    send("MountGem", {{"index", index}, {"hole", hole}, {"gem", gem}});
}

void unmountGem(int index, int hole) {
    send("UnmountGem", {{"index", index}, {"hole", hole}});
}

void composeEquipage(int equipageID) {
    send("ComposeEquipage", {{"equipageID", equipageID}});
}

// The indexes are not kept here. The reply removes the pieces in `mergeIds`, so the caller must
// see that both name the same ones.
void makeEquipageQuality(const std::vector<int>& indexes) {
    send("MakeEquipageQuality", {{"index", indexList(indexes)}});
}

void updateEquipage(int index, int type) {
    send("UpdateEquipage", {{"index", index}, {"type", type}});
}

void buyEquipageListMax() {
    send("BuyEquipageListMax");
}

} // namespace velmora
