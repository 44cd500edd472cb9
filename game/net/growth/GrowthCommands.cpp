/*
 * Sends the requests for proficiency, training and technology and stores what the replies bring in
 * the shared UserProxy. A reply is matched to its handler by command name, and the handler posts a
 * notification of that name once the values are stored. The guided variants share their reader
 * with the plain ones and differ in the command and the notification.
 */
#include "game/net/growth/GrowthCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"

namespace velmora {
namespace {

using net::Json;

UserProxy& users() {
    return UserProxy::shared();
}

// A list that is absent or empty keeps the old one.
void readLevels(NumberList& levels, const Json& list) {
    levels.replaceUnlessEmpty(list.asInts());
}

void _parseUpgradeProficiency(const Json& data) {
    users().user.coin = net::_readJsonUInt(data["coin"]);
    // The stats lie under "battle" in these replies, so that member is passed on and not the whole
    // reply.
    net::_syncEquipInfo(data["battle"]);
    readLevels(users().proficiencyLevels, data["proficiencyInfo"]);
    post("UpgradeProficiency");
}

// Rolled values go to trainTempValues, so the values in force stay unchanged until a save. Both
// balances are read, whichever of them paid.
void readTraining(const Json& data) {
    users().user.coin = net::_readJsonUInt(data["coin"]);
    users().user.money = readJsonInt(data["money"]);
    readLevels(users().trainTempValues, data["trainTmpInfo"]);
}

void _parseTrain(const Json& data) {
    readTraining(data);
    post("Train");
}

void _parseTrainByGuide(const Json& data) {
    readTraining(data);
    post("TrainByGuide");
}

void _parseTrainSave(const Json& data) {
    net::_syncEquipInfo(data["battle"]);
    // The saved values are taken from the reply, not copied from trainTempValues, so the server
    // decides what is in force.
    readLevels(users().trainValues, data["trainInfo"]);
    post("TrainSave");
}

void readTechnology(const Json& data) {
    // Technologies are paid in points, so no coin or money balance is read here.
    users().user.technologyPoint = readJsonInt(data["technologyPoint"]);
    net::_syncEquipInfo(data["battle"]);
    readLevels(users().techLevels, data["technologyInfo"]);
}

void _parseUpgradeTechnology(const Json& data) {
    readTechnology(data);
    post("UpgradeTechnology");
}

void _parseUpgradeTechnologyByGuide(const Json& data) {
    readTechnology(data);
    post("UpgradeTechnologyByGuide");
}

// Each name here is also the command that a function below sends; renaming one side alone would
// leave the reply without its handler.
NET_REPLIES(Growth, {{"UpgradeProficiency", &_parseUpgradeProficiency},
                     {"Train", &_parseTrain},
                     {"TrainByGuide", &_parseTrainByGuide},
                     {"TrainSave", &_parseTrainSave},
                     {"UpgradeTechnology", &_parseUpgradeTechnology},
                     {"UpgradeTechnologyByGuide", &_parseUpgradeTechnologyByGuide}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void upgradeProficiency(int type) {
    send("UpgradeProficiency", {{"type", type}});
}

void train(int type) {
    send("Train", {{"type", type}});
}

void trainByGuide(int type) {
    send("TrainByGuide", {{"type", type}});
}

void trainSave() {
    send("TrainSave");
}

void upgradeTechnology(int type) {
    send("UpgradeTechnology", {{"type", type}});
}

void upgradeTechnologyByGuide(int type) {
    send("UpgradeTechnologyByGuide", {{"type", type}});
}

} // namespace velmora
