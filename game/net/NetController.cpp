#include "game/net/NetController.h"

#include "engine/http/HttpClient.h"
#include "game/core/NotificationCenter.h"
#include "game/net/Replies.h"

namespace velmora {

std::string PackageInfo::getPackageStr() const {
    return envelope.toString() + "\n";
}

bool NetController::_sendCommand(const std::string& cmd, const Json& params) {
    Json envelope = Json::object();
    envelope.set("auth", auth);
    envelope.set("data", Json::array({Json{{"cmd", cmd}, {"params", params}}}));
    envelope.set("gid", gid);
    envelope.set("pid", pid);
    envelope.set("sid", sid);
    envelope.set("version", version);
    mPackages.push_back({cmd, {}, std::move(envelope)});
    _sendNext();
    return true;
}

void NetController::_sendNext() {
    if (mWaitReceive || mPackages.empty()) return;
    PackageInfo package = std::move(mPackages.front());
    mPackages.pop_front();
    package.envelope.set("auth", auth);
    mWaitReceive = true;
    engine::HttpRequest request{.method = engine::HttpRequest::Method::Post,
                                .body = "params=" + package.getPackageStr(),
                                .tag = "POST TQ JSON"};
    engine::HttpClient::shared().send(std::move(request), {this, &NetController::onHttpRequestCompleted});
}

void NetController::onHttpRequestCompleted(const engine::HttpResponse& response) {
    mWaitReceive = false;
    if (auto reply = Json::parse(response.body)) {
        const Json& result = (*reply)["result"][0];
        if (result["status"].asInt() != 1) {
            if (result["data"].has("auth")) auth = result["data"]["auth"].asString();
            if (auto parse = net::findReplyParser(result["cmd"].asString())) parse(result["data"]);
        }
    }
    _sendNext();
}

// This client does not yet notice a failed transfer, so nothing waits to be sent again.
void NetController::retry() {}

} // namespace velmora
