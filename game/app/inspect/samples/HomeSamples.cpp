// What the driver's `open` gives the home and More screens until the way in leads to them: a character, signed in
// on this device and loaded, as the login screen would leave it.
#include "game/app/inspect/Samples.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/view/home/MainMenu.h"

namespace velmora::inspect {
namespace {

// Signs in as this device's guest, enters the server that the reply names, and loads the character there.
struct SignIn : Lifetime {
    void start() {
        observe(this, {"GameInitByPid"}, &SignIn::load);
        NetController& client = NetController::shared();
        client.init();
        client.gameInitByPid();
    }
    static void load() {
        NetController& client = NetController::shared();
        UserProxy& account = UserProxy::shared();
        const ServerInfo* server = account.getServer(GlobalProxy::shared().curServer);
        if (!server && !account.serverList.empty()) server = &account.serverList.front();
        if (!server) return;
        account.serverId = client.sid = server->id;
        client.serverPath = server->url;
        client.gameLoad(account.user.accountId);
    }
};

const Sample kSignedIn{.prepare = [] {
    static SignIn signIn;
    signIn.start();
}};

// As a press on that tab leaves it.
Value tab(MainTab tab) {
    MainMenu::msCurBtn = static_cast<int>(tab);
    return {};
}

const Samples kHome{
    {"HomeScene", {.prepare = kSignedIn.prepare, .argument = [] { return tab(MainTab::Home); }}},
    {"MenuScene", {.prepare = kSignedIn.prepare, .argument = [] { return tab(MainTab::More); }}},
    {"ExitDialog", kSignedIn},
};

} // namespace
} // namespace velmora::inspect
