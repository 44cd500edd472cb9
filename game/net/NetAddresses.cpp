// The front addresses: the built-in one, the list that logins bring, the fastest one, and the move to the next entry
// after a failure. The cached list holds only for the built-in address that it was stored under, since that address
// is a setting and the local server takes a new port at every start.
#include <algorithm>
#include <random>

#include "engine/base/World.h"
#include "engine/storage/Settings.h"
#include "game/core/HostLink.h"
#include "game/core/platform/Bridge.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

constexpr std::string_view kSavedIPList = "savedIPList", kSavedBackIP = "savedBackIP", kBestIP = "bestIP";
constexpr std::string_view kSavedFor = "savedIPFor";
constexpr std::string_view kStatusPage = "GetServerSts.php";

// The usable addresses of a list: an entry that is no text, or an empty one, could only fail.
std::vector<std::string> texts(const Json& list) {
    std::vector<std::string> result;
    for (const Json& element : list.elements())
        if (element.isString() && !element.asString().empty()) result.push_back(element.asString());
    return result;
}

void shuffle(std::vector<std::string>& list) {
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[World::shared().randomBelow(static_cast<int>(i))]);
}

std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(World::shared().randomBelow(static_cast<int>(count)));
}

void startSpeedTest(const NetController& net) {
    if (net.ipList.size() >= 2) bridge::getBestIP(Json::arrayOf(net.ipList).toString(), net.initPath + "/speed.php");
}

} // namespace

void NetController::setUpAddresses() {
    const std::string builtIn = hostSetting("serverAddress");
    ipList = {builtIn};
    apiHost = hostSetting("apiHost");
    const std::string noticeHost = hostSetting("noticeHost", builtIn);
    noticeAddress = noticeHost.empty() ? std::string() : noticeHost + "/" + initPath + "/" + std::string(kStatusPage);
    bestIP.clear();

    Settings& settings = Settings::shared();
    if (settings.getString(kSavedFor) == builtIn) {
        readIPListFromCache();
    } else {
        // Another built-in address: what was learnt under the old one is of no use.
        for (const std::string_view key : {kSavedIPList, kSavedBackIP, kBestIP}) settings.remove(key);
        settings.setString(kSavedFor, builtIn);
        settings.flush();
    }
    if (bestIP.empty()) startSpeedTest(*this);
    curIndex = randomIndex(ipList.size());
}

void NetController::readIPListFromCache() {
    const Settings& settings = Settings::shared();
    if (std::string backIP = settings.getString(kSavedBackIP); !backIP.empty()) noticeAddress = std::move(backIP);
    if (const std::string saved = settings.getString(kSavedIPList); !saved.empty()) {
        const std::optional<Json> list = Json::parse(saved);
        if (!list || !list->isArray()) return;
        if (std::vector<std::string> usable = texts(*list); !usable.empty()) {
            ipList = std::move(usable);
            shuffle(ipList);
            curIndex = std::min(curIndex, ipList.size() - 1);
        }
    }
    bestIP = settings.getString(kBestIP);
}

void NetController::saveIPListToCache() const {
    Settings& settings = Settings::shared();
    settings.setString(kSavedBackIP, noticeAddress);
    settings.setString(kSavedIPList, ipList.empty() ? "null" : Json::arrayOf(ipList).toString());
    settings.flush();
}

void NetController::_readIP(const Json& data) {
    if (const std::vector<std::string> list = texts(data["iplist"]); !list.empty()) {
        ipList = list;
        shuffle(ipList);
        curIndex = randomIndex(ipList.size());
        startSpeedTest(*this);
    }
    if (data.has("backip")) noticeAddress = data["backip"].asString();
    saveIPListToCache();
}

void NetController::setFastIp(const std::string& ip) {
    bestIP = ip;
    Settings::shared().setString(kBestIP, ip);
    Settings::shared().flush();
}

void NetController::onIpByDomain(const std::string& ip) {
    if (ip.empty()) return;
    ipList = {ip};
    curIndex = 0;
}

void NetController::_failover() {
    if (!bestIP.empty()) {
        bestIP.clear(); // the stored one stays for the next start
        startSpeedTest(*this);
    }
    if (ipList.empty()) ipList = {hostSetting("serverAddress")};
    curIndex = curIndex + 1 >= ipList.size() ? 0 : curIndex + 1;
}

const std::string& NetController::currentHost() const {
    static const std::string kNone;
    if (!bestIP.empty()) return bestIP;
    return ipList.empty() ? kNone : ipList[std::min(curIndex, ipList.size() - 1)];
}

} // namespace velmora
