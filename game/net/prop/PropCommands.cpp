/*
 * Sends the item bag and gem factory commands and applies their replies to the shared player
 * state. A public function packs its arguments into JSON and passes them to send(); the reply is
 * matched by command name in the Props table and handed to its parser. The parsers write into the
 * UserProxy and PropProxy singletons and post the command's name as their last step, so a listener
 * finds the new values in place. Sending changes nothing locally: coins and counts stay as they
 * were until the reply is parsed.
 */
#include "game/net/prop/PropCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/reward/RewardCommands.h"

namespace velmora {
namespace {

using net::Json;

UserVO& player() {
    return UserProxy::shared().user;
}

// Goes through syncWithDelProp, the call used for pairs that set an item's count, and not through
// syncProp, which adds a gain to the bag. Swapping the two would miscount the items.
void readChanges(const Json& pairs) {
    net::forEachPair(pairs, [](int id, int count) { PropProxy::shared().syncWithDelProp(id, count); });
}

// The item list sits under player.info here, while ComposeGem and ChangeGem carry theirs at the
// top of the data, so the parsers cannot share one path.
void _parseComposeItem(const Json& data) {
    net::_readPropList(data["player"]["info"]["propList"]);
    post("ComposeItem");
}

void _parseComposeGem(const Json& data) {
    net::_readPropList(data["propList"]);
    post("ComposeGem");
}

void _parseChangeGem(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    net::_readPropList(data["propList"]);
    post("ChangeGem");
}

void _parseBuyProp(const Json& data) {
    player().coin = readJsonInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    readChanges(data["propList"]);
    post("BuyProp");
}

void _parseUseProp(const Json& data) {
    net::_readMultiReward(data);
    const Json& info = data["player"]["info"];
    const Json& battle = data["player"]["battle"];
    net::_readPropList(info["propList"]);
    // Has to run before exp, level and the battle values below are overwritten, so that it still
    // sees the player as he was before the item was used.
    UserProxy::shared().saveUserInfo();
    player().exp = readJsonInt(info["exp"]);
    player().level = readJsonInt(info["level"]);
    player().atk = readJsonInt(battle["atk"]);
    player().def = readJsonInt(battle["def"]);
    player().life = readJsonInt(battle["life"]);
    // A drink of energy is used like any item; without this the header kept the old energy until the next sync.
    if (info.has("energyCur")) {
        player().energy = readJsonInt(info["energyCur"]);
        player().energyTime = net::nowPlus(info["energyTime"]);
    }
    post("UseProp");
}

void _parseSellProp(const Json& data) {
    net::_readPropList(data["player"]["info"]["propList"]);
    player().coin = net::_readJsonUInt(data["player"]["info"]["coin"]);
    post("SellProp");
}

// Unlike UseProp, this reply has the player's fields at the top level of its data, and it carries
// no item list.
void _parseUseItem(const Json& data) {
    // The order matters: the old state is saved first, then the new exp and level are written, and
    // only then does _checkLevelUp run. Saving after the writes would leave no difference between
    // the old and the new level.
    UserProxy::shared().saveUserInfo();
    player().coin = readJsonInt(data["coin"]);
    player().money = readJsonInt(data["money"]);
    player().energyTime = net::nowPlus(data["energyTime"]);
    player().energy = readJsonInt(data["energyCur"]);
    player().exp = readJsonInt(data["exp"]);
    player().level = readJsonInt(data["level"]);
    net::_checkLevelUp();
    post("UseItem");
}

void _parseExchangeCollection(const Json& data) {
    // False keeps the reward's items out of the bag, because the next line applies this reply's
    // own item list. The items are still recorded in the shared reward.
    net::_readCodeReward(data, false);
    net::_readPropList(data["player"]["info"]["propList"]);
    post("ExchangeCollection");
}

// The reply holds the new total of coins and not a gain, so it is assigned and never added.
void readFactoryCoin(const Json& data) {
    player().coin = net::_readJsonUInt(data["coin"]);
}

void _parseGemFactoryRef(const Json& data) {
    net::_readGemFactory(data);
    post("GemFactoryRef");
}

void _parseGemFactoryIdentify(const Json& data) {
    readFactoryCoin(data);
    net::_readPropList(data["propList"]);
    net::_readGemFactory(data);
    post("GemFactoryIdentify");
}

void _parseGemFactoryIdentifyAll(const Json& data) {
    readFactoryCoin(data);
    net::_readPropList(data["propList"]);
    net::_readGemFactory(data);
    // The coins earned from sold waste travel only as the argument of the notification. They are
    // not added to the player's coins, which readFactoryCoin has already set to the new total.
    post("GemFactoryIdentifyAll", readJsonInt(data["sellWasteCoin"]));
}

void _parseGemFactorySell(const Json& data) {
    readFactoryCoin(data);
    net::_readGemFactory(data);
    post("GemFactorySell");
}

void _parseGemFactoryGet(const Json& data) {
    net::_readPropList(data["propList"]);
    net::_readGemFactory(data);
    post("GemFactoryGet");
}

void _parseGemFactoryBuyOri(const Json& data) {
    readFactoryCoin(data);
    net::_readGemFactory(data);
    net::_readPropList(data["propList"]);
    post("GemFactoryBuyOri");
}

// Each key must equal the name that the matching function below passes to send(), as the reply is
// looked up by it. A new command needs both its function and a row here.
NET_REPLIES(Props, {{"ComposeItem", &_parseComposeItem},
                    {"ComposeGem", &_parseComposeGem},
                    {"ChangeGem", &_parseChangeGem},
                    {"BuyProp", &_parseBuyProp},
                    {"UseProp", &_parseUseProp},
                    {"SellProp", &_parseSellProp},
                    {"UseItem", &_parseUseItem},
                    {"ExchangeCollection", &_parseExchangeCollection},
                    {"GemFactoryRef", &_parseGemFactoryRef},
                    {"GemFactoryIdentify", &_parseGemFactoryIdentify},
                    {"GemFactoryIdentifyAll", &_parseGemFactoryIdentifyAll},
                    {"GemFactorySell", &_parseGemFactorySell},
                    {"GemFactoryGet", &_parseGemFactoryGet},
                    {"GemFactoryBuyOri", &_parseGemFactoryBuyOri}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

// [[id, count], …] of the first two numbers of each list.
Json pairsJson(const std::vector<std::vector<int>>& items) {
    // Fills missing numbers with 0 and drops whatever follows the second, so every entry has
    // exactly two: {{101, 3, 7}, {5}, {}} becomes [[101, 3], [5, 0], [0, 0]].
    Json pairs = Json::array();
    for (const std::vector<int>& item : items)
        pairs.append(Json::array({item.empty() ? 0 : item[0], item.size() < 2 ? 0 : item[1]}));
    return pairs;
}

} // namespace

void composeItem(int id, int num) {
    send("ComposeItem", {{"id", id}, {"num", num}});
}

void composeGem(int id, int all) {
    send("ComposeGem", {{"id", id}, {"all", all}});
}

void changeGem(int id, int type, int all) {
    send("ChangeGem", {{"id", id}, {"type", type}, {"all", all}});
}

// The pairs go out under "prop" here, but under "props" in UseProp and SellProp.
void buyProp(const std::vector<ObjectCount>& items) {
    Json pairs = Json::array();
    for (const ObjectCount& item : items) pairs.append(Json::array({item.id, item.count}));
    send("BuyProp", {{"prop", pairs}});
}

void useProp(const std::vector<std::vector<int>>& items) {
    send("UseProp", {{"props", pairsJson(items)}});
}

void sellProp(const std::vector<std::vector<int>>& items) {
    send("SellProp", {{"props", pairsJson(items)}});
}

void useItem(int id) {
    send("UseItem", {{"id", id}});
}

void exchangeCollection(int id) {
    send("ExchangeCollection", {{"id", id}});
}

void gemFactoryRef() {
    send("GemFactoryRef");
}

void gemFactoryIdentify() {
    send("GemFactoryIdentify");
}

void gemFactoryIdentifyAll(int sellWaste) {
    send("GemFactoryIdentifyAll", {{"sellWaste", sellWaste}});
}

void gemFactorySell() {
    send("GemFactorySell");
}

void gemFactoryGet() {
    send("GemFactoryGet");
}

void gemFactoryBuyOri(int num) {
    send("GemFactoryBuyOri", {{"num", num}});
}

namespace net {

// The four parts are independent: a reply with only "identifyTime" changes that one field and
// leaves the gem, the counts and the cache as they were. This lets all the factory replies share
// the reader.
void _readGemFactory(const Json& data) {
    PropProxy& props = PropProxy::shared();
    if (const Json& factory = data["gemFactory"]; !factory.isNull()) {
        // The factory array is read by position and as a whole, so a reply that sends it must fill
        // all three places.
        props.factoryGem = readJsonInt(factory[0]);
        props.identifyCount = readJsonInt(factory[1]);
        props.factoryFlag = readJsonInt(factory[2]);
    }
    // Replaces the whole cache. An empty list that is sent empties it, whereas an absent one keeps
    // it.
    if (!data["gemFactoryCache"].isNull()) props.factoryCache = data["gemFactoryCache"].asInts();
    if (!data["identifyTime"].isNull()) props.identifyTime = static_cast<float>(readJsonInt(data["identifyTime"]));
    if (!data["identifyTimes"].isNull()) props.identifyTimes = readJsonInt(data["identifyTimes"]);
}

} // namespace net
} // namespace velmora
