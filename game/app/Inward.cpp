/*
 * Turns a JSON text from the host into a call of one handler. dispatchHostCall parses it, looks
 * its "function" up in kHandlers and passes the whole object on; the handler takes the members it
 * needs and forwards them to audio, device, purchase, social or network code.
 */
#include "game/app/Inward.h"

#include "engine/audio/Audio.h"
#include "engine/base/Json.h"
#include "game/core/Engine.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Social.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"

namespace velmora {
namespace {

using Call = const Json&;

void onFocusChanged(Call call) {
    Audio& audio = Audio::shared();
    if (call["hasFocus"].asBool()) {
        // Restores the volumes that the other branch set to 0, before playback goes on.
        applySoundSettings();
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
    } else {
        // Muted as well as paused, so that a sound started while the focus is away stays silent
        // too.
        audio.setBackgroundMusicVolume(0);
        audio.setEffectsVolume(0);
        audio.pauseBackgroundMusic();
        audio.pauseAllEffects();
    }
}

void onDeviceInfo(Call call) {
    gSetDeviceInfo(call["deviceId"].asString(), call["deviceMac"].asString(), call["androidId"].asString());
}

// The host keeps the order and tells it again until it is acknowledged, which happens once it is saved.
void onPurchaseSuccess(Call call) {
    const std::string sku = call["sku"].asString(), orderId = call["orderId"].asString();
    bridge::event1("BuyMoneyStatistic", orderId + ",jni,jniJavaCallC");
    gGPPurchaseResp(sku, orderId);
}

void accepted(Call) {}

// A new host call needs one row. The first row with the name wins, so a second row of the same
// name would never be reached.
constexpr std::pair<std::string_view, void (*)(Call)> kHandlers[] = {
    {"setLanguage", [](Call call) { gSetDeviceLanguage(call["language"].asString()); }},
    {"setDeviceInfo", onDeviceInfo},
    {"handleOnWindowFocusChanged", onFocusChanged},
    {"setOfferWallFlag", accepted},
    {"setOfferWallPoints", accepted},
    {"gpUpdateSkuDetailsSuccess", [](Call call) { updateGooglePrice(call["detailsList"].asString()); }},
    {"gpPurchaseFailed", [](Call) { gPurchaseFailed(); }},
    {"gpPurchaseSuccess", onPurchaseSuccess},
    {"googleplusGetUserInfoResult", [](Call call) { gGooglePlusUserResp(call["userID"].asString()); }},
    {"facebookGetUserInfoResult", [](Call call) { gFacebookUserResp(call["userID"].asString()); }},
    {"facebookFeedResult", [](Call) { gFacebookFeedResp(); }},
    {"facebookInviteResult", [](Call call) { gFacebookInviteResp(call["inviteList"].asString()); }},
    {"setFastIp", [](Call call) { NetController::shared().setFastIp(call["ip"].asString()); }},
    {"getIpByDomainSuccess", [](Call call) { NetController::shared().onIpByDomain(call["ip"].asString()); }},
};

} // namespace

void dispatchHostCall(std::string_view text) {
    // Text that can't be parsed becomes an empty value and ends like an object that names no row:
    // the loop runs out without a call.
    const Json call = Json::parse(text).value_or(Json());
    const std::string function = call["function"].asString();
    for (const auto& [name, handler] : kHandlers)
        if (name == function) return handler(call);
}

} // namespace velmora
