/*
 * Builds the text of a support mail from the account, server and device state, and opens the pages
 * that the server names. gSendMail collects the body anew for each mail and hands it to gPostMail.
 * The page functions read their address from GlobalProxy at the moment of the call, so a reply
 * that changes it takes effect at once.
 */
#include "game/data/player/support/Support.h"

#include "game/core/SupportMail.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {

std::string gSupportMailBody() {
    const UserProxy& user = UserProxy::shared();
    // Null while the chosen id is not in the server list, as before a login reply; the mail then
    // carries an empty server name.
    const ServerInfo* server = user.getServer(user.serverId);
    // The blank lines come first, so that the player types above the report.
    std::string body(11, '\n');
    body += formatText("--------%s--------\nTime: %s\n", tr("NoDelete"), GlobalProxy::shared().getServerTimeStr());
    body += formatText("Game: %s\n", tr("FBFeedName1_ZR"));
    body += formatText("Game Version: %s\n", gGetVersion());
    body += formatText("Your Code: %s\n", user.getSelfInviteCode());
    body += formatText("Language: %s\n", gGetDeviceLanguage());
    body += formatText("Device Type: %s\n", Hardware::getDeviceModel());
    body += formatText("Channel: %s\n", Local::getChannel());
    body += formatText("Country: %s\n", Local::getLocalCountry());
    body += formatText("Server: %s\n", server ? server->name : std::string());
    body += formatText("Android Version: %s\n------------------------", Hardware::getOSVersion());
    return body;
}

void gSendMail(std::string_view subject) {
    gPostMail(gMail, subject, gSupportMailBody());
}

void gGotoReview() {
    if (const std::string& url = GlobalProxy::shared().rateUrl; !url.empty()) openURL(url);
}

void gJumpToStore() {
    if (const std::string& url = GlobalProxy::shared().storeUrl; !url.empty()) openURL(url);
}

} // namespace velmora
