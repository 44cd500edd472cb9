// The client against a real velmora-server, started with the test controls and a preset for new accounts: a device's
// launch, its login, a fresh start on the same data, and the server's controls.
#pragma once

#include "game/core/platform/Device.h"
#include "game/net/Download.h"
#include "host/services/ServerProcess.h"
#include "tests/game/net/NetTest.h"

namespace velmora {

class ServerFixture : public NetTest {
protected:
    explicit ServerFixture(const std::string& preset) : NetTest(false), server({"--controls", "--player", preset}) {
        gSetDeviceInfo("device-a", "", "");
        start();
    }
    ~ServerFixture() override { gSetDeviceInfo("", "", ""); }

    // A launch of the game on this device's data.
    void start() {
        HostLink::shared().setSettings(Json{{"serverAddress", server.address()}, {"noticeHost", server.address()}});
        UserProxy::loadLoginInfo();
        NetController& client = NetController::shared();
        client.setUpAddresses();
        client.init();
        client.pid = "device-a";
        client.sid = 1;
        client.serverPath = "s1";
    }

    // Ends the process's state and starts again on the same data folder.
    void restart() {
        resetSingletons();
        Files::shared().setWritableDirectory(folder.path());
        hook(false);
        start();
    }

    // Logs in, as this device's guest or by the stored key, and loads the player.
    void enter(bool byKey) {
        NetController& client = NetController::shared();
        byKey ? client.gameInitByUID() : client.gameInitByPid();
        deliver();
        client.gameLoad(UserProxy::shared().user.accountId);
        deliver();
    }

    // Walks the versioned files as the loader does after a login; the names of the copies that were fetched.
    std::vector<std::string> downloadVersionedFiles() {
        UserProxy::shared().serverId = NetController::shared().sid; // the server chosen on the title screen
        const std::size_t before = sent.size();
        bool done = false;
        DownloadModule::shared().download({&walker, [&] { done = true; }}, {}, false);
        for (int round = 0; round < 500 && !done && DownloadModule::shared().isWalking(); ++round) {
            HttpClient::shared().waitForAnswers();
            HttpClient::shared().deliverAnswers();
        }
        EXPECT_TRUE(done);
        std::vector<std::string> fetched;
        for (std::size_t at = before; at < sent.size(); ++at)
            if (sent[at].url.find("gateway.php") == std::string::npos && sent[at].tag != "COMMON")
                fetched.push_back(sent[at].tag);
        return fetched;
    }

    Json control(const Json& order) const {
        const HttpResponse answer = transfer({.method = HttpRequest::Method::Post,
                                              .url = "http://" + server.address() + "/control",
                                              .body = order.toString()});
        EXPECT_TRUE(answer.isOk()) << order.toString() << " " << answer.body;
        return Json::parse(answer.body).value_or(Json());
    }

    host::ServerProcess server;
    struct Walker : Lifetime {
    } walker;
};

} // namespace velmora
