/*
 * Turns each request to the host into one JSON text, sends it through HostLink and reads the
 * answer on the spot. Everything passes through call, the one place that names the function and
 * parses the reply. Functions without a result drop that reply, so their callers cannot tell
 * whether the host acted. The member names have to match what the host reads, and the compiler
 * cannot check them.
 */
#include "game/core/platform/Bridge.h"

#include "engine/base/Json.h"
#include "game/core/HostLink.h"

namespace velmora::bridge {
namespace {

using engine::Json;

// The arguments are taken by value, so adding the name changes only this copy. stopLocalPush(7)
// sends two members: "id" with 7 and "function" with "stopLocalPush". No argument may itself be
// called "function".
Json call(Text function, Json arguments = {}) {
    arguments.set("function", function);
    // An answer that does not parse becomes a default Json, so the getters index the result
    // without a check. When HostLink has no outward function, the text to parse is empty.
    return Json::parse(callJavaBridge(arguments.toString())).value_or(Json());
}

} // namespace

void exitApp() {
    call("exitApp");
}

void restart() {
    call("restart");
}

void openUrl(Text url) {
    call("openUrl", {{"url", url}});
}

void gotoReview() {
    call("gotoReview");
}

void sendMail(Text mail, Text subject, Text body) {
    call("sendMail", {{"mail", mail}, {"subject", subject}, {"body", body}});
}

void share(Text title, Text subject, Text text) {
    call("share", {{"title", title}, {"subject", subject}, {"text", text}});
}

void showWebView(Text url, int x, int y, int width, int height, int winWidth, int winHeight) {
    // The rectangle is in the window's units, so the window's size has to go with it: a width of
    // 320 in a window 640 wide is half of it.
    call("showWebView", {{"url", url},
                         {"x", x},
                         {"y", y},
                         {"width", width},
                         {"height", height},
                         {"winWidth", winWidth},
                         {"winHeight", winHeight}});
}

void hideWebView() {
    call("hideWebView");
}

void refreshWebView() {
    call("refreshWebView");
}

void startLocalPush(int secondsFromNow, Text message, int id, int repeatType) {
    // The delay is sent as "time" but is a wait, not a clock time: 3600 means an hour from now.
    // The id is what stopLocalPush needs later to name this notification.
    call("startLocalPush", {{"time", secondsFromNow}, {"message", message}, {"id", id}, {"type", repeatType}});
}

void stopLocalPush(int id) {
    call("stopLocalPush", {{"id", id}});
}

void startPush() {
    call("startPush");
}

void stopPush() {
    call("stopPush");
}

void gpPurchase(Text sku) {
    call("gpPurchase", {{"sku", sku}});
}

void gpPurchaseResponse(Text sku, Text orderId) {
    call("gpPurchaseResponse", {{"sku", sku}, {"orderId", orderId}});
}

void gpUpdateSkuDetails(Text skusAsJson) {
    // The list is already JSON text and travels as a string inside the outer object, so it has to
    // be parsed a second time on the other side.
    call("gpUpdateSkuDetails", {{"skus", skusAsJson}});
}

void initTapjoy(Text id, Text key) {
    call("initTapjoy", {{"id", id}, {"key", key}});
}

void showOfferwall() {
    call("showOfferwall");
}

void setOfferWallUserId(Text id) {
    call("setOfferWallUserId", {{"id", id}});
}

void facebookConnect() {
    call("facebookConnect");
}

void facebookFeed(Text name, Text caption, Text description, Text link, Text picture) {
    call("facebookFeed",
         {{"name", name}, {"caption", caption}, {"description", description}, {"link", link}, {"picture", picture}});
}

void facebookInvite(Text message) {
    call("facebookInvite", {{"message", message}});
}

std::string facebookGetGraphRequestIDForSendingUser() {
    return call("facebookGetGraphRequestIDForSendingUser")["requestId"].asString();
}

void getGPUserInfo() {
    // The host knows this request as "googleplusConnect". No user data comes back from here, as
    // the reply is dropped.
    call("googleplusConnect");
}

void gpSignOut() {
    call("googleplusSignOut");
}

void googleUpdateTitle(int level) {
    call("googleUpdateTitle", {{"level", level}});
}

void event1(Text name, Text value) {
    call("event1", {{"name", name}, {"value", value}});
}

void event2(Text event) {
    call("event2", {{"event", event}});
}

void sendPurchaseEvent(Text amount, Text currency, Text orderId, Text itemName) {
    // The member is spelled "orderID" here but "orderId" in gpPurchaseResponse. JSON names are
    // case-sensitive, so the two spellings are not interchangeable.
    call("sendPurchaseEvent",
         {{"amount", amount}, {"currency", currency}, {"orderID", orderId}, {"itemName", itemName}});
}

void sendScreenViewEvent(Text screenName) {
    call("sendScreenViewEvent", {{"screenName", screenName}});
}

void sendLevelEvent(int serverId, int level) {
    call("sendLevelEvent", {{"sid", serverId}, {"level", level}});
}

void sendStarEvent(int serverId, int star) {
    call("sendLevelEvent", {{"sid", serverId}, {"star", star}});
}

void getIpByDomain(Text domain) {
    // The immediate reply is dropped; a caller must not expect the address when this returns.
    call("getIpByDomain", {{"domain", domain}});
}

void getBestIP(Text ipListAsJson, Text path) {
    // The host's name for this is "getFastIp". As with the product list, the addresses go as JSON
    // text inside a string.
    call("getFastIp", {{"ipList", ipListAsJson}, {"path", path}});
}

bool getConnectState() {
    // False can mean that there is no connection or that the host gave no usable answer; the two
    // look alike to the caller.
    return call("getConnectState")["state"].asBool();
}

int getDisplayWidth() {
    // An unusable answer gives 0, so a caller that divides by the width has to check it first.
    return call("getDisplayWidth")["width"].asInt();
}

int getDisplayHeight() {
    return call("getDisplayHeight")["height"].asInt();
}

int isLimitGoogleAdTrackingEnabled() {
    // The number comes back under "ID", the same member that getGoogleAdvertisingID reads as text;
    // the function's name tells the replies apart.
    return call("isLimitGoogleAdTrackingEnabled")["ID"].asInt();
}

std::string getGoogleAdvertisingID() {
    return call("getGoogleAdvertisingID")["ID"].asString();
}

std::string getTimeZoneID() {
    return call("getTimeZoneID")["zone"].asString();
}

std::string getModel() {
    // Nothing is cached: like the other getters, this goes to the host and parses a reply on each
    // call.
    return call("getModel")["model"].asString();
}

std::string getCountry() {
    return call("getCountry")["country"].asString();
}

std::string getLanguage() {
    return call("getLanguage")["language"].asString();
}

std::string getChannel() {
    return call("getChannel")["channel"].asString();
}

std::string getAppVer() {
    return call("getAppVer")["version"].asString();
}

std::string getAndroidVer() {
    // The reply uses the member "version", as that of getAppVer does, though the two are separate
    // requests.
    return call("getAndroidVer")["version"].asString();
}

std::string getUUID() {
    return call("getUUID")["uuid"].asString();
}

std::string getSource() {
    return call("getSource")["source"].asString();
}

} // namespace velmora::bridge
