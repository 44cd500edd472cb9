// The three logins, the loading of the player after them, and the new character's name.
#include "game/net/account/Login.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Social.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"

namespace velmora {
namespace {

// What every login tells of the device and its locale.
Json _sendGameInitCommon() {
    return {{"channel", Local::getChannel()},         {"country", Local::getLocalCountry()},
            {"timezone", Local::getLocalZone()},      {"language", Local::getLocalLanguage()},
            {"model", Hardware::getDeviceModel()},    {"width", Hardware::getDisplayWidth()},
            {"height", Hardware::getDisplayHeight()}, {"request", gFacebookRequest()}};
}

// The ids are sent only once the host has reported them.
Json withDeviceIdentity(Json params) {
    // The names on the wire differ from the fields: `deviceId` travels as "imei" and `androidId`
    // as "deviceid". The two advertising values are set in any case, while an empty id leaves its
    // member out altogether.
    params.set("gpadsid", Local::getGoogleAdvertisingID());
    params.set("gpisenable", bridge::isLimitGoogleAdTrackingEnabled());
    const ReportedDeviceIds ids = gReportedDeviceIds();
    if (!ids.deviceId.empty()) params.set("imei", ids.deviceId);
    if (!ids.mac.empty()) params.set("mac", ids.mac);
    if (!ids.androidId.empty()) params.set("deviceid", ids.androidId);
    return params;
}

// Shared by the three logins, which differ only in the notification they post afterwards. By then
// the account, the server list and the links are in place, so a listener may go on to load the
// player.
void _readGameInitCommon(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& player = data["player"];
    // A reply without the account's id and key keeps the stored ones: the next start still reaches the account.
    if (const std::string uid = player["uid"].asString(), key = player["key"].asString();
        !uid.empty() && !key.empty()) {
        account.loginUid = uid;
        account.loginKey = key;
        account.saveLoginInfo();
        // The same id as `loginUid`, as a number. It is set inside this branch so that the two
        // forms do not come to name different accounts.
        account.user.accountId = readJsonInt(player["uid"]);
    }
    // Outside the branch above: the provider accounts follow the reply even when it brings no id
    // and key, and one that is absent empties the stored one.
    account.facebookAccount = player["fbid"].asString();
    account.googleAccount = player["gpid"].asString();
    account.isNew = readJsonInt(data["isNew"]);

    GlobalProxy& global = GlobalProxy::shared();
    global.timeOffset = readJsonInt(data["timeOffset"]);
    global.curServer = readJsonInt(data["curServer"]);
    _readServerList(data["urls"]);
    // `_readIP` gets the whole of the data, where its neighbours get only their own member.
    NetController::shared()._readIP(data);
    _readJump(data["jump"]);
}

void _parseGameInitByPid(const Json& data) {
    _readGameInitCommon(data);
    post("GameInitByPid");
}

void _parseGameInitByMail(const Json& data) {
    _readGameInitCommon(data);
    post("GameInitByMail");
}

void _parseGameInitByUID(const Json& data) {
    _readGameInitCommon(data);
    post("GameInitByUID");
}

NET_REPLIES(Login, {{"GameInitByPid", &_parseGameInitByPid},
                    {"GameInitByMail", &_parseGameInitByMail},
                    {"GameInitByUID", &_parseGameInitByUID}});

} // namespace

void _readServerList(const Json& urls) {
    UserProxy& account = UserProxy::shared();
    // The list is rebuilt with each login, so servers that are gone from the reply disappear, and
    // a reply without "urls" leaves it empty. Sorting waits until the last server is in.
    account.serverList.clear();
    for (const Json& server : urls.elements())
        account.serverList.push_back({.id = readJsonInt(server["id"]),
                                      .url = server["url"].asString(),
                                      .name = server["name"].asString(),
                                      .sts = static_cast<ServerStatus>(readJsonInt(server["sts"])),
                                      .loginSts = readJsonInt(server["loginSts"])});
    account.sortServerList();
}

void _readJump(const Json& jump) {
    GlobalProxy& global = GlobalProxy::shared();
    // Unlike the server list, a link that the reply does not name keeps its former value; one that
    // is present but empty does replace it.
    const auto take = [&jump](std::string_view key, std::string& into) {
        if (jump.has(key)) into = jump[key].asString();
    };
    take("rate", global.rateUrl);
    take("update", global.storeUrl);
    take("maintainurl", global.maintainUrl);
    take("facebook", global.facebookUrl);
    take("facebook_pic", global.facebookPic);
    // `take` runs in any case and only the cut depends on the length: a link of 130 characters
    // keeps its first 127. When the key is absent, the value from before has already been through
    // the same cut.
    if (take("pay_notice", gPayNoticeUrl); gPayNoticeUrl.size() > kLongestPayNoticeUrl)
        gPayNoticeUrl.resize(kLongestPayNoticeUrl);
}

// Sends no account credentials, only the device and its source. The id and key in the reply are
// what later starts use in `gameInitByUID`.
void NetController::gameInitByPid() {
    Json params = _sendGameInitCommon();
    params.set("source", bridge::getSource());
    _sendCommand("GameInitByPid", withDeviceIdentity(std::move(params)));
}

// The id and key are those of the last login, or of the account chosen in `_changeAccountConfirm`,
// so either must have been stored before this is called.
void NetController::gameInitByUID() {
    const UserProxy& account = UserProxy::shared();
    Json params = _sendGameInitCommon();
    params.set("uid", account.loginUid);
    params.set("key", account.loginKey);
    _sendCommand("GameInitByUID", withDeviceIdentity(std::move(params)));
}

void NetController::gameInitByMail(const std::string& mail, const std::string& password) {
    Json params = _sendGameInitCommon();
    params.set("mail", mail);
    params.set("password", password);
    params.set("islogin", true);
    params.set("source", bridge::getSource());
    _sendCommand("GameInitByMail", withDeviceIdentity(std::move(params)));
}

void NetController::setName(const std::string& name, int avatar, int sex) {
    _sendCommand("SetName", {{"name", name}, {"avata", avatar}, {"sex", sex}});
}

void NetController::rename(const std::string& name) {
    _sendCommand("Rename", {{"name", name}});
}

// Repeats only the model, the display size and the Facebook request of the login; channel, locale
// and device ids are left out.
void NetController::getSelfInfo() {
    _sendCommand("GetSelfInfo", {{"model", Hardware::getDeviceModel()},
                                 {"width", Hardware::getDisplayWidth()},
                                 {"height", Hardware::getDisplayHeight()},
                                 {"request", gFacebookRequest()}});
}

// Takes the numeric id, such as the `accountId` a login stores, where `gameInitByUID` sends the
// text form together with the key.
void NetController::gameLoad(int accountId) {
    _sendCommand("GameLoad", {{"uid", accountId}});
}

} // namespace velmora
