/*
 * Composes the support mail and passes it to the platform's mail bridge. gSendMail takes a
 * subject, has mailBody gather the account, server and device details, and goes through gPostMail,
 * which puts in the configured address itself. The details are read at the time of the call, so
 * the mail shows the server chosen then.
 */
#include "game/data/player/user/SupportMail.h"

#include <fmt/format.h>

#include "game/core/SupportMail.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {
namespace {

constexpr int kBlankLinesAbove = 11;

std::string mailBody() {
    const UserProxy& user = UserProxy::shared();
    // Points into the account's server list and is null for an id that is not there, hence the
    // test where the name is printed.
    const ServerInfo* server = user.getServer(user.serverId);
    std::string body(kBlankLinesAbove, '\n');
    // Names and translations go in as arguments, not as part of the format, so a brace in them is
    // printed as it stands.
    body += fmt::format("--------{}--------\nTime: {}\n", tr("NoDelete"), GlobalProxy::shared().getServerTimeStr());
    body += fmt::format("Game: {}\n", tr("FBFeedName1_ZR"));
    body += fmt::format("Game Version: {}\n", gGetVersion());
    body += fmt::format("Your Code: {}\n", user.getSelfInviteCode());
    body += fmt::format("Language: {}\n", gGetDeviceLanguage());
    body += fmt::format("Device Type: {}\n", Hardware::getDeviceModel());
    body += fmt::format("Channel: {}\n", Local::getChannel());
    body += fmt::format("Country: {}\n", Local::getLocalCountry());
    body += fmt::format("Server: {}\n", server ? server->name : std::string());
    body += fmt::format("Android Version: {}\n------------------------", Hardware::getOSVersion());
    return body;
}

} // namespace

void gPostMail(std::string_view, std::string_view subject, std::string_view body) {
    bridge::sendMail(gMail, subject, body);
}

void gSendMail(std::string_view subject) {
    gPostMail(gMail, subject, mailBody());
}

} // namespace velmora
