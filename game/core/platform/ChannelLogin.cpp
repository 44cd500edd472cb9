/*
 * Records what a channel's login reports in gChannelLogin, then announces it as a notification.
 * The data is stored before the post because handlers run inside it, and the notification carries
 * no object, so they have to read the global. Cancelled and failed logins erase no credentials:
 * what an earlier login left stays there.
 */
#include "game/core/platform/ChannelLogin.h"

#include "game/core/NotificationCenter.h"

namespace velmora {

void gHuaweiLoginSucceed(const std::string& userId, const std::string& accessToken) {
    gChannelLogin.huawei = {userId, accessToken};
    post("HuaweiLoginSucceed");
}

void gHuaweiLoginCancel() {
    post("HuaweiLoginCancel");
}

void gHuaweiLoginFailed() {
    post("HuaweiLoginFailed");
}

void gOppoSwitchUserSuccess(const std::string& token, const std::string& secret) {
    gChannelLogin.oppo = {token, secret};
    // Set before the post, so that handlers already find the flag true.
    gOppoIsLogin = true;
    post("OppoSwitchUserSuccess");
}

void gOppoLoginSucceed(const std::string& token, const std::string& secret) {
    gChannelLogin.oppo = {token, secret};
    gOppoIsLogin = true;
    post("OppoLoginSucceed");
}

void gOppoLoginCancel() {
    // Only the flag drops. The earlier token and secret remain in gChannelLogin.oppo, so their
    // presence does not prove a current login.
    gOppoIsLogin = false;
    post("OppoLoginCancel");
}

void gOppoLoginFailed() {
    gOppoIsLogin = false;
    post("OppoLoginFailed");
}

void gUCExit() {
    post("UCExit");
}

void gUCLoginSucceed(const std::string& sid) {
    gChannelLogin.ucSid = sid;
    post("UCLoginSucceed");
}

void gUCLoginCancel() {
    post("UCLoginCancel");
}

void gUCLoginFailed() {
    post("UCLoginFailed");
}

void gUCInitFailed() {
    post("UCInitFailed");
}

void gUCInitSuccess() {
    post("UCInitSuccess");
}

void gSetQihooUserId(const std::string& userId) {
    // Posts nothing: the id waits here for gQihooLoginSucceed, which brings only the token.
    gChannelLogin.qihoo.userId = userId;
}

void gQihooRealNameRegister() {
    post("QihooRealNameRegister");
}

void gQihooAntiAddictionIntent(int status) {
    // The status is kept as given. Before the first call it reads kStatusNotAsked, -2.
    gChannelLogin.qihooAntiAddiction = status;
    post("QihooAntiAddictionIntent");
}

void gQihooExit() {
    post("QihooExit");
}

void gQihooSwitchAccountSucceed(const std::string& userId, const std::string& accessToken) {
    // Replaces the id and the token together, as keeping the old id would pair the new token with
    // another account.
    gChannelLogin.qihoo = {userId, accessToken};
    post("QihooSwitchAccountSucceed");
}

void gQihooLoginSucceed(const std::string& accessToken) {
    // The user id is left as it is. Unless gSetQihooUserId has run first, handlers of this post
    // find an old or empty id.
    gChannelLogin.qihoo.accessToken = accessToken;
    post("QihooLoginSucceed");
}

void gQihooLoginCancel() {
    post("QihooLoginCancel");
}

void gQihooLoginFailed() {
    post("QihooLoginFailed");
}

void gLjLoginSucceed(const std::string& userId, const std::string& channel, const std::string& token,
                     const std::string& productCode) {
    // All four are strings, so the compiler would not notice a swap: the order must follow the
    // fields of ChannelLogin::Lj.
    gChannelLogin.lj = {userId, channel, token, productCode};
    post("LjLoginSucceed");
}

void gLjLoginFailed() {
    post("LjLoginFailed");
}

} // namespace velmora
