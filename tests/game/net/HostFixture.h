// A fixture with a writable folder, a host that records each bridge call, and a server that never answers, so that
// the commands that the game sends can be read back.
#pragma once

#include "tests/game/net/Wire.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "engine/base/Json.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/HostLink.h"
#include "game/net/NetController.h"

namespace velmora {

class HostFixture : public testing::Test {
protected:
    HostFixture() {
        Files::shared().setWritableDirectory(folder.path());
        HostLink::shared().setOutward([this](const std::string& text) {
            Json call = Json::parse(text).value_or(Json());
            calls.push_back(call);
            if (auto answer = answers.find(call["function"].asString()); answer != answers.end())
                return answer->second.toString();
            if (call["function"].asString() == "getUUID" && !uuids.empty()) {
                std::string answer = Json{{"uuid", uuids.front()}}.toString();
                uuids.pop_front();
                return answer;
            }
            return std::string();
        });
        engine::HttpClient& http = engine::HttpClient::shared();
        http.setTransport([](const engine::HttpRequest&, auto, auto) { return engine::HttpResponse{}; });
        http.setHoldsAnswers(true);
        http.setObserver([this](const engine::HttpRequest& request) { requests.push_back(request); });
    }

    // The bridge calls of one name.
    std::vector<Json> callsOf(std::string_view function) const {
        std::vector<Json> found;
        for (const Json& call : calls)
            if (call["function"].asString() == function) found.push_back(call);
        return found;
    }

    // Every command sent or queued, as {"cmd", "params"}, oldest first.
    std::vector<Json> commands() const {
        std::vector<Json> found;
        for (const engine::HttpRequest& request : requests)
            if (request.method == engine::HttpRequest::Method::Post)
                found.push_back(envelopeOf(request.body)["data"][0]);
        for (const PackageInfo& package : NetController::shared().pendingPackages())
            found.push_back(package.envelope["data"][0]);
        return found;
    }

    static Json envelopeOf(const std::string& body) { return envelopeOfBody(body); }

    engine::TemporaryFolder folder;
    std::vector<Json> calls;
    std::deque<std::string> uuids;
    std::map<std::string, Json> answers; // by function
    std::vector<engine::HttpRequest> requests;
};

} // namespace velmora
