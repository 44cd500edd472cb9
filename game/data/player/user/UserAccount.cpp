// The account's servers, codes and stored login.
#include "engine/storage/Settings.h"
#include "game/core/Secrets.h"
#include "game/core/platform/Device.h"
#include "game/core/text/Format.h"
#include "game/core/text/StringUtil.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {
namespace {

constexpr const char* kTrainSaveTipKey = "trainSaveTip";

} // namespace

// The server is padded to two digits, so for servers up to 99 the fid starts at the third
// character: server 3 with fid 1234 gives "031234".
std::string UserProxy::getInviteCode(int fid, int serverId) {
    return formatText("%02d%d", serverId, fid);
}

// The result points into serverList. Sorting or refilling the list can leave it on another
// server's row, so look it up again afterwards.
const ServerInfo* UserProxy::getServer(int id) const {
    return findBy(serverList, &ServerInfo::id, id);
}

void UserProxy::sortServerList() {
    // The tuples compare from left to right and true ranks above false, so the id decides only
    // within a group. A normal 5, a hot 2 and a new 1 come out as 1, 2, 5.
    std::ranges::stable_sort(serverList, std::greater(), [](const ServerInfo& server) {
        return std::tuple(server.sts == ServerStatus::New, server.sts == ServerStatus::Hot, server.id);
    });
}

std::string UserProxy::getStatisticsFiled(const std::string& name) {
    std::string version = gGetVersion();
    StringUtil::replace(version, ".", "_");
    return name + "_" + version;
}

// Fills the shared account whoever calls it. The four setting names, and which values pass through
// Secrets, must match saveLoginInfo, or a stored login can't be read back.
void UserProxy::loadLoginInfo() {
    const Settings& settings = Settings::shared();
    UserProxy& account = shared();
    account.userName = settings.getString("un");
    account.password = Secrets::reveal(settings.getString("pw"));
    account.loginUid = settings.getString("uid");
    account.loginKey = Secrets::reveal(settings.getString("key"));
}

void UserProxy::saveLoginInfo() const {
    Settings& settings = Settings::shared();
    settings.setString("un", userName);
    settings.setString("pw", Secrets::protect(password));
    settings.setString("uid", loginUid);
    settings.setString("key", Secrets::protect(loginKey));
    // One flush after all four values, so that the login is written out as a set.
    settings.flush();
}

// False until a choice has been stored.
bool UserProxy::isTrainSaveNoTip() {
    return Settings::shared().getBool(kTrainSaveTipKey, false);
}

void UserProxy::saveTrainSaveNoTip(bool noTip) {
    Settings::shared().setBool(kTrainSaveTipKey, noTip);
    Settings::shared().flush();
}

} // namespace velmora
