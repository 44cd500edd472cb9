// Tying the account to a mail address or a provider's id, and switching to the account that already holds one.
#include "game/core/Prompts.h"
#include "game/core/Readers.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"

namespace velmora {
namespace {

struct Provider {
    const char* key;
    std::string UserProxy::*account;
};
constexpr Provider kFacebook{"fbid", &UserProxy::facebookAccount};
constexpr Provider kGoogle{"gpid", &UserProxy::googleAccount};

void parseBindMail(const Json& data) {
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

template <const Provider& provider, const char* kCmd>
void parseLinkTo(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& info = data["player"]["info"];
    account.user.money = readJsonInt(info["money"]);
    account.user.bindTimes = readJsonInt(info["bindTimes"]);
    account.*provider.account = info[provider.key].asString();
    showToast(tr("BindSucceed"));
    post(kCmd);
}

template <const Provider& provider, const char* kCmd>
void parseUnLink(const Json& data) {
    UserProxy::shared().*provider.account = data["player"]["info"][provider.key].asString();
    showToast(tr("UnLinkSucceed"));
    post(kCmd);
}

// The server has found the account that holds these credentials: the player may switch to it.
void parseFoundAccount(const Json& data) {
    NetController& net = NetController::shared();
    const Json& info = data["player"]["info"];
    net.pendingUid = info["uid"].asString();
    net.pendingKey = info["key"].asString();
    showAlert({.text = tr("FoundAccount"), .onOk = {&net, &NetController::_changeAccountConfirm}});
}

constexpr char kLinkToFB[] = "LinkToFBID", kLinkToGP[] = "LinkToGPID";
constexpr char kUnLinkFB[] = "UnLinkWithFBID", kUnLinkGP[] = "UnLinkWithGPID";

NET_REPLIES(Binding, {{"BindMail", &parseBindMail},
                      {kLinkToFB, &parseLinkTo<kFacebook, kLinkToFB>},
                      {kLinkToGP, &parseLinkTo<kGoogle, kLinkToGP>},
                      {kUnLinkFB, &parseUnLink<kFacebook, kUnLinkFB>},
                      {kUnLinkGP, &parseUnLink<kGoogle, kUnLinkGP>},
                      {"Link", &parseFoundAccount},
                      {"LinkWithFBID", &parseFoundAccount},
                      {"LinkWithGPID", &parseFoundAccount}});

} // namespace

void NetController::bindMail(const std::string& mail, const std::string& password) {
    _sendCommand("BindMail", {{"mail", mail}, {"password", password}});
}

void NetController::link(const std::string& mail, const std::string& password) {
    _sendCommand("Link", {{"mail", mail}, {"password", password}});
}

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

void NetController::_changeAccountConfirm() {
    UserProxy& account = UserProxy::shared();
    account.loginUid = pendingUid;
    account.loginKey = pendingKey;
    account.saveLoginInfo();
    showAlert({.text = tr("NeedToRestart"), .onOk = {this, &NetController::_restart}});
}

} // namespace velmora
