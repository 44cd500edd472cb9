/*
 * Plays the platform for the library, with JSON messages that name their function. answer() takes
 * the outcome chosen for the call, if there is one, then tries the getters, whose values go
 * straight back. Other calls may put a message in mQueued, which waits there until deliver().
 * Purchases are orders kept by mInstall until gpPurchaseResponse closes them, and the constructor
 * queues a report for each one still open.
 */
#include "host/services/Services.h"

#include "engine/base/Xml.h"
#include "engine/storage/Disk.h"

namespace host {

namespace {

Json orderReport(const std::string& orderId, const std::string& product) {
    return {{"function", "gpPurchaseSuccess"}, {"sku", product}, {"orderId", orderId}};
}

// Walks the whole tree, so packs count at any depth, also below an element that is no pack itself.
// An element without a "dollar" attribute, or with an identifier that was not asked for, adds
// nothing.
void quotePacks(const engine::XmlElement& element, const Json& products, Json& details) {
    if (const Json id = element.attribute("identifier");
        element.has("dollar") && std::ranges::count(products.elements(), id))
        details.append({{"id", id}, {"price", element.attribute("dollar")}});
    for (const engine::XmlElement& child : element.children) quotePacks(child, products, details);
}

// The pretend store's catalogue is the shipped table of packs.
Json priceList(const Json& products) {
    const auto table = engine::disk::read(engine::disk::defaultAssetsRoot() / "config/BuyMoney.xml");
    Json details = Json::array();
    // Without a root the answer still reports success, with no packs in its list.
    if (const auto root = engine::XmlDocument::parse(table.value_or("")).root) quotePacks(*root, products, details);
    // The list goes out as JSON text inside the message, much as the "skus" of the call come in as
    // text.
    return {{"function", "gpUpdateSkuDetailsSuccess"}, {"detailsList", details.toString()}};
}

// Replaces only members that the answer already has, which keeps "fail", "silent" and unknown
// names out of it. For facebookFeed, an outcome of {"errId": 5, "note": 1} turns errId from 0 into
// 5 and drops the note.
Json overridden(Json answer, const Json& outcome) {
    for (const auto& [name, value] : outcome.members())
        if (answer.has(name)) answer.set(name, value);
    return answer;
}

} // namespace

Services::Services(Device device, const std::filesystem::path& dataDirectory, std::uint64_t seed)
    : mDevice(std::move(device)), mInstall(dataDirectory / "host" / "Install.json", seed) {
    for (const auto& [orderId, product] : mInstall.openOrders())
        mQueued.push_back(orderReport(orderId, product.asString()));
}

std::string Services::settings() const {
    const std::string& address = mDevice.serverAddress;
    return Json{{"serverAddress", address}, {"apiHost", address}, {"noticeHost", address}}.toString();
}

void Services::introduce(const Receiver& receiver) const {
    receiver(Json{{"function", "setLanguage"}, {"language", mDevice.language}}.toString());
    receiver(
        Json{{"function", "setDeviceInfo"}, {"deviceId", mInstall.deviceId()}, {"deviceMac", ""}, {"androidId", ""}}
            .toString());
}

std::string Services::answer(const Json& call) {
    const std::string function = call["function"].asString();
    Json outcome;
    // An outcome serves one call and is then gone; several for one function are used in the order
    // in which they were chosen.
    if (auto& chosen = mOutcomes[function]; !chosen.empty()) {
        outcome = std::move(chosen.front());
        chosen.pop_front();
    }
    const bool fails = outcome["fail"].asBool(), isSilent = outcome["silent"].asBool();

    if (const Json direct = getterAnswer(function); !direct.isNull())
        return fails || isSilent ? "" : overridden(direct, outcome).toString();
    // laterAnswer runs before isSilent is looked at, so its effects remain: a silent gpPurchase
    // still places its order, and just the report is dropped.
    if (const Json later = laterAnswer(call, fails); !later.isNull() && !isSilent)
        mQueued.push_back(overridden(later, outcome));
    return "";
}

void Services::deliver(const Receiver& receiver) {
    // The queue is emptied before the first message goes out. A receiver that calls answer()
    // meanwhile adds to the new queue, not to the list being walked, and that message waits for
    // the next deliver().
    for (const Json& message : std::exchange(mQueued, {})) receiver(message.toString());
}

void Services::reportFocus(bool hasFocus) {
    mQueued.push_back({{"function", "handleOnWindowFocusChanged"}, {"hasFocus", hasFocus}});
}

Json Services::getterAnswer(std::string_view function) {
    // Kept out of the table below, whose values are all worked out at each call: there, every
    // getter would draw a fresh UUID.
    if (function == "getUUID") return {{"uuid", mInstall.freshUuid()}};
    const std::map<std::string_view, Json::Member> getters{
        {"getAndroidVer", {"version", "Linux"}},
        {"getAppVer", {"version", VELMORA_VERSION}},
        {"getChannel", {"channel", "desktop"}},
        {"getConnectState", {"state", true}},
        {"getCountry", {"country", "US"}},
        {"getDisplayHeight", {"height", mDevice.height}},
        {"getDisplayWidth", {"width", mDevice.width}},
        {"getGoogleAdvertisingID", {"ID", "00000000-0000-0000-0000-000000000000"}},
        {"getLanguage", {"language", mDevice.language}},
        {"getModel", {"model", "Desktop"}},
        {"getSource", {"source", "desktop"}},
        {"getTimeZoneID", {"zone", mDevice.zone}},
        {"isLimitGoogleAdTrackingEnabled", {"ID", 1}},
        {"facebookGetGraphRequestIDForSendingUser", {"requestId", ""}},
    };
    const auto getter = getters.find(function);
    return getter != getters.end() ? Json{getter->second} : Json();
}

Json Services::laterAnswer(const Json& call, bool fails) {
    const std::string function = call["function"].asString();
    // A failed sign-in uses the same function name as a good one; only the userID "error" tells
    // them apart.
    const auto signIn = [&](const char* result, const char* provider) -> Json {
        return {{"function", result}, {"userID", fails ? "error" : provider + mInstall.deviceId()}};
    };
    if (function == "facebookConnect") return signIn("facebookGetUserInfoResult", "fb-");
    if (function == "googleplusConnect") return signIn("googleplusGetUserInfoResult", "gp-");
    if (function == "gpPurchase") return purchase(call["sku"].asString(), fails);
    if (fails) return {}; // the rest answer only on success

    // Sends no answer, as no case below matches this name. A call chosen to fail has returned
    // above, and its order stays open.
    if (function == "gpPurchaseResponse") mInstall.closeOrder(call["orderId"].asString());
    if (function == "gpUpdateSkuDetails") return priceList(Json::parse(call["skus"].asString()).value_or(Json()));
    if (function == "facebookFeed") return {{"function", "facebookFeedResult"}, {"errId", 0}};
    if (function == "facebookInvite")
        return {{"function", "facebookInviteResult"}, {"errId", 0}, {"inviteList", R"(["friend-1","friend-2"])"}};
    if (function == "getFastIp") return {{"function", "setFastIp"}, {"ip", mDevice.serverAddress}};
    if (function == "getIpByDomain") return {{"function", "getIpByDomainSuccess"}, {"ip", mDevice.serverAddress}};
    return {};
}

Json Services::purchase(const std::string& product, bool fails) {
    // An order that placeOrder does not grant ends like a chosen failure, with gpPurchaseFailed.
    const auto orderId = fails ? std::nullopt : mInstall.placeOrder(product);
    return orderId ? orderReport(*orderId, product) : Json{{"function", "gpPurchaseFailed"}};
}

} // namespace host
