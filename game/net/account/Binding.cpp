// Tying the account to a mail address or a provider's id, and switching to the account that already holds one.
#include "engine/base/Log.h"
#include "game/core/Prompts.h"
#include "game/core/Readers.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"

namespace velmora {
namespace {

// Joins the name a provider's id has on the wire with the `UserProxy` member that keeps it. The
// member pointer lets one reader serve both providers: with `kFacebook`,
// `account.*provider.account` is `facebookAccount`, filled from "fbid".
struct Provider {
    const char* key;
    std::string UserProxy::*account;
};
constexpr Provider kFacebook{"fbid", &UserProxy::facebookAccount};
constexpr Provider kGoogle{"gpid", &UserProxy::googleAccount};

// Mail and password are taken from the reply, not from what `bindMail` sent. Both provider
// accounts are emptied along with it. `saveLoginInfo` comes after these assignments so that it
// sees the new values, and the post comes last so that listeners do too.
void _parseBindMail(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& info = data["player"]["info"];
    account.user.money = readJsonInt(info["money"]);
    account.userName = info["mail"].asString();
    account.user.bindTimes = readJsonInt(info["bindTimes"]);
    account.password = info["password"].asString();
    account.googleAccount.clear();
    account.facebookAccount.clear();
    account.saveLoginInfo();
    post("BindMail");
}

void readLinkTo(const Json& data, const Provider& provider, const char* cmd) {
    UserProxy& account = UserProxy::shared();
    const Json& info = data["player"]["info"];
    account.user.money = readJsonInt(info["money"]);
    account.user.bindTimes = readJsonInt(info["bindTimes"]);
    account.*provider.account = info[provider.key].asString();
    showToast(tr("BindSucceed"));
    post(cmd);
}

// The account takes what the reply holds under the provider's key, so an unlinked one ends up
// empty because the server sends it so or leaves it out. Unlike linking, this leaves money and
// `bindTimes` alone.
void readUnLink(const Json& data, const Provider& provider, const char* cmd) {
    UserProxy::shared().*provider.account = data["player"]["info"][provider.key].asString();
    showToast(tr("UnLinkSucceed"));
    post(cmd);
}

// The server has found the account that holds these credentials: the player may switch to it.
void readFoundAccount(const Json& data) {
    // The credentials wait in the controller because the alert is answered later, when this reply
    // is gone. Each found account overwrites the pair of the one before, and the login data stays
    // untouched until the player confirms.
    NetController& net = NetController::shared();
    const Json& info = data["player"]["info"];
    net.pendingUid = info["uid"].asString();
    net.pendingKey = info["key"].asString();
    // Without both there is nothing to switch to, and confirming would lose the way back to this account.
    if (net.pendingUid.empty() || net.pendingKey.empty())
        return log::warning("the account found by the server came without its id or key");
    showAlert({.text = tr("FoundAccount"), .onOk = {&net, &NetController::_changeAccountConfirm}});
}

// Each of these names serves as the command sent, the key in the reply table and the notification
// posted, so a single constant keeps the three equal.
constexpr char kLinkToFB[] = "LinkToFBID", kLinkToGP[] = "LinkToGPID";
constexpr char kUnLinkFB[] = "UnLinkWithFBID", kUnLinkGP[] = "UnLinkWithGPID";

// The table takes functions of the reply alone; these small wrappers supply the provider and the
// notification.
void _parseLinkToFBID(const Json& data) {
    readLinkTo(data, kFacebook, kLinkToFB);
}
void _parseLinkToGPID(const Json& data) {
    readLinkTo(data, kGoogle, kLinkToGP);
}
void _parseUnLinkWithFBID(const Json& data) {
    readUnLink(data, kFacebook, kUnLinkFB);
}
void _parseUnLinkWithGPID(const Json& data) {
    readUnLink(data, kGoogle, kUnLinkGP);
}
// The three switches post nothing: the player confirms first.
void _parseLink(const Json& data) {
    readFoundAccount(data);
}
void _parseLinkWithFBID(const Json& data) {
    readFoundAccount(data);
}
void _parseLinkWithGPID(const Json& data) {
    readFoundAccount(data);
}

NET_REPLIES(Binding, {{"BindMail", &_parseBindMail},
                      {kLinkToFB, &_parseLinkToFBID},
                      {kLinkToGP, &_parseLinkToGPID},
                      {kUnLinkFB, &_parseUnLinkWithFBID},
                      {kUnLinkGP, &_parseUnLinkWithGPID},
                      {"Link", &_parseLink},
                      {"LinkWithFBID", &_parseLinkWithFBID},
                      {"LinkWithGPID", &_parseLinkWithGPID}});

} // namespace

void NetController::bindMail(const std::string& mail, const std::string& password) {
    _sendCommand("BindMail", {{"mail", mail}, {"password", password}});
}

void NetController::link(const std::string& mail, const std::string& password) {
    _sendCommand("Link", {{"mail", mail}, {"password", password}});
}

// "LinkTo" ties the id to the present account as soon as the reply is read. "LinkWith" below looks
// for the account that already holds the id, and its reply leads to the alert and
// `_changeAccountConfirm`.
void NetController::linkToFBID(const std::string& id) {
    _sendCommand(kLinkToFB, {{"fbid", id}});
}

void NetController::linkWithFBID(const std::string& id) {
    _sendCommand("LinkWithFBID", {{"fbid", id}});
}

void NetController::unLinkWithFBID() {
    _sendCommand(kUnLinkFB);
}

void NetController::linkToGPID(const std::string& id) {
    _sendCommand(kLinkToGP, {{"gpid", id}});
}

void NetController::linkWithGPID(const std::string& id) {
    _sendCommand("LinkWithGPID", {{"gpid", id}});
}

void NetController::unLinkWithGPID() {
    _sendCommand(kUnLinkGP);
}

// Reached from the alert of `readFoundAccount`, which is shown only when id and key are both
// there. Only the login pair changes here, and it is saved before the restart is offered. The rest
// of the player state still belongs to the former account, hence the restart, after which
// `gameInitByUID` can send the new pair.
void NetController::_changeAccountConfirm() {
    UserProxy& account = UserProxy::shared();
    account.loginUid = pendingUid;
    account.loginKey = pendingKey;
    account.saveLoginInfo();
    showAlert({.text = tr("NeedToRestart"), .onOk = {this, &NetController::_restart}});
}

} // namespace velmora
