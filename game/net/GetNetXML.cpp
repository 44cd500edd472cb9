/*
 * Sends a status request to the notice address and copies the JSON answer into GlobalProxy, where
 * the error path of NetController tests the maintenance mark.
 */
#include "game/net/GetNetXML.h"

#include "engine/base/Json.h"
#include "engine/http/HttpClient.h"
#include "game/core/Readers.h"
#include "game/core/text/Format.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {
constexpr int kMaintenance = 3;
}

void GetNetXML::getNetErrorNotice() {
    const NetController& net = NetController::shared();
    if (net.noticeAddress.empty()) return;
    HttpClient::shared().send({.url = formatText("http://%s?sid=%d", net.noticeAddress, net.sid), .tag = "COMMON"},
                              {this, &GetNetXML::_requestCompleted});
}

void GetNetXML::_requestCompleted(const engine::HttpResponse& response) {
    if (response.status == engine::HttpResponse::kNoAnswer) return;
    // A body that does not parse becomes an empty value, which the next test drops along with
    // objects that lack "update".
    const Json answer = Json::parse(response.body).value_or(Json());
    if (!answer.isObject() || !answer.has("update")) return;
    GlobalProxy& global = GlobalProxy::shared();
    if (answer.has("url")) global.maintainUrl = answer["url"].asString();
    // Another number leaves the mark as it is; nothing here clears it.
    if (readJsonInt(answer["update"]) == kMaintenance) global.maintenance = true;
}

} // namespace velmora
