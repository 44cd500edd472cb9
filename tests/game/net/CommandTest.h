// A fixture for the server client's commands: requests are caught before they reach a network, replies are handed
// to their parsers, and the notifications, toasts and dialogs that follow are recorded.
#pragma once

#include "engine/http/HttpClient.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/StateManager.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "tests/game/data/DataTest.h"
#include "tests/game/net/Wire.h"

namespace velmora {

// Opens no screen, but remembers which were asked for.
struct NoCommandScreens : StateManager {
    std::vector<std::string>* asked;

    explicit NoCommandScreens(std::vector<std::string>* asked) : asked(asked) {}
    Ref<Node> getState(const std::string&) override { return nullptr; }
    Ref<Dialog> getDialog(const std::string& name) override {
        asked->push_back(name);
        return nullptr;
    }
};

// Every command that a feature parses, and the other names that the parsers post.
inline std::vector<std::string_view> postedNames() {
    std::vector<std::string_view> names = net::registeredCommands();
    names.insert(names.end(), {"LevelUp", kShowToast});
    return names;
}

class CommandTest : public DataTest, public Lifetime {
protected:
    CommandTest() { startWorld(); }

    // Fresh services, as at the start of a test.
    void startWorld() {
        engine::HttpClient& http = engine::HttpClient::shared();
        http.setTransport([](const engine::HttpRequest&, const engine::HttpTimeouts&, std::stop_token) {
            return engine::HttpResponse{};
        });
        http.setObserver({this, &CommandTest::onSent});
        Framework::shared().setStateManager(std::make_unique<NoCommandScreens>(&dialogs));
        NotificationCenter::shared().addObserver(this, postedNames(), [this](const NotificationObserver& seen) {
            posted.push_back(seen.getName());
            objects.push_back(seen.getObject());
            if (seen.getName() == kShowToast) toasts.push_back(seen.getObject().as<std::string>());
        });
        sent.clear();
        posted.clear();
        objects.clear();
        toasts.clear();
        dialogs.clear();
    }
    void restartWorld() {
        resetSingletons();
        Files::shared().setWritableDirectory(folder.path());
        startWorld();
    }

    // The one command that the test has sent since the world started: {"cmd", "params"}, or null.
    Json request() const {
        const auto& queued = NetController::shared().pendingPackages();
        if (!queued.empty()) return queued.back().envelope["data"][0];
        if (sent.empty()) return {};
        return envelopeOfBody(sent.back())["data"][0];
    }
    int requestCount() const {
        return static_cast<int>(sent.size() + NetController::shared().pendingPackages().size());
    }

    // Hands "data" to the command's parser, as a successful reply would.
    void replyWith(std::string_view cmd, const Json& data) {
        const net::ReplyParser parse = net::findReplyParser(cmd);
        ASSERT_NE(parse, nullptr) << cmd;
        parse(data);
    }
    void reply(std::string_view cmd, std::string_view dataText) {
        const std::optional<Json> data = Json::parse(dataText);
        ASSERT_TRUE(data) << cmd << ": " << dataText;
        replyWith(cmd, *data);
    }

    std::vector<std::string> sent, posted, toasts, dialogs;
    std::vector<Value> objects; // of each posted name, in order

private:
    void onSent(const engine::HttpRequest& request) { sent.push_back(request.body); }
};

// The wire form of a piece, as the server writes it.
inline std::string wirePiece(int id, int templateId, int mainValue, std::string_view more = "") {
    return "{\"0\":" + std::to_string(id) + ",\"1\":" + std::to_string(templateId) +
           ",\"4\":" + std::to_string(mainValue) + std::string(more) + "}";
}

} // namespace velmora
