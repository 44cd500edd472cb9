// The store's screens on their own: a host that records its calls, and a server that never answers, so that what
// the screens send can be read back.
#pragma once

#include "engine/base/Json.h"
#include "engine/http/HttpClient.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"
#include "game/net/NetController.h"
#include "tests/game/net/Wire.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {

struct StoreScreenTest : ViewTest {
    StoreScreenTest() {
        HttpClient::shared().setTransport(
            [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        HttpClient::shared().setHoldsAnswers(true); // nothing comes back, so no retry alert either
        HttpClient::shared().setObserver({&sink, [this](const HttpRequest& request) {
                                              if (request.method == HttpRequest::Method::Post)
                                                  sent.push_back(envelopeOfBody(request.body)["data"][0]);
                                          }});
        HostLink::shared().setOutward([this](const std::string& text) {
            if (auto call = Json::parse(text)) hostCalls.push_back(*call);
            return std::string();
        });
        observe(&sink, {"NetError"},
                [this](const NotificationObserver& o) { shortages.push_back(o.getObject().as<NetErrorInfo>().code); });
    }
    ~StoreScreenTest() override { forgiveFamilyPictures(); }

    // Every command sent or waiting in the queue, oldest first.
    std::vector<Json> commands() const {
        std::vector<Json> all = sent;
        for (const PackageInfo& package : NetController::shared().pendingPackages())
            all.push_back(package.envelope["data"][0]);
        return all;
    }
    std::vector<Json> callsOf(std::string_view function) const {
        std::vector<Json> found;
        for (const Json& call : hostCalls)
            if (call["function"].asString() == function) found.push_back(call);
        return found;
    }

    struct Sink : Lifetime {
    } sink;
    std::vector<Json> sent, hostCalls;
    std::vector<int> shortages;
};

} // namespace velmora
