/*
 * Keeps what the host reports of the device in namespace-level strings and answers the game's
 * questions from them. The two setters fill these strings, cutting overlong values, and the
 * getters turn them into a content folder or an identifier. Before the setters run, the strings
 * are empty and the fallbacks decide.
 */
#include "game/core/platform/Device.h"

#include "engine/base/World.h"
#include "game/core/HostLink.h"
#include "game/core/text/Format.h"

namespace velmora {
namespace {

constexpr std::size_t kLongestLanguage = 31, kLongestVersion = 31, kLongestId = 255;
// Some devices all report this one id.
constexpr std::string_view kSharedDeviceId = "012345678912345";

std::string gDeviceLanguage, gDeviceID, gDeviceMac, gAndroidID;

std::string randomDigits() {
    constexpr int kEightDigits = 100'000'000;
    // Zero padding keeps the width at eight: 42 becomes 00000042.
    return formatText("%08d", engine::World::shared().randomBelow(kEightDigits));
}

} // namespace

std::vector<std::string> contentSearchPaths(const std::string& language) {
    std::vector<std::string> paths = {"images", "images/" + language};
    // The language appears twice: for en_us the second entry is images/en_us and the last is
    // config/localize/en_us.
    paths.insert(paths.end(), {"images/boss", "images/item", "images/monster", "images/tower", "images/stagelist",
                               "images/caption", "images/head", "images/elite", "images/newer", "images/avatar",
                               "images/title", "images/prop", "images/particle", "images/special", "images/buyicon",
                               "images/wb", "images/bigmap", "config", "config/localize/" + language});
    return paths;
}

void gSetDeviceLanguage(std::string_view language) {
    gDeviceLanguage = language.substr(0, kLongestLanguage);
}

void gSetDeviceInfo(std::string_view deviceId, std::string_view mac, std::string_view androidId) {
    gDeviceID = deviceId.substr(0, kLongestId);
    gDeviceMac = mac.substr(0, kLongestId);
    gAndroidID = androidId.substr(0, kLongestId);
}

ReportedDeviceIds gReportedDeviceIds() {
    return {gDeviceID, gDeviceMac, gAndroidID};
}

std::string gGetDeviceLanguage() {
    static constexpr std::pair<std::string_view, const char*> kFolders[] = {
        {"", "zh_cn"},      {"zh", "zh_cn"},    {"zh_CN", "zh_cn"},   {"zh-Hans", "zh_cn"},
        {"zh_TW", "zh_tw"}, {"zh_HK", "zh_tw"}, {"zh-Hant", "zh_tw"},
    };
    // Codes must match a row in full; one without a row falls through to English.
    for (const auto& [language, folder] : kFolders)
        if (language == gDeviceLanguage) return folder;
    return "en_us";
}

std::string getDeviceID() {
    // The shared id counts as missing, since it cannot tell devices apart; the MAC and then the
    // Android id are tried next.
    if (!gDeviceID.empty() && gDeviceID != kSharedDeviceId) return gDeviceID;
    if (!gDeviceMac.empty()) return gDeviceMac;
    if (!gAndroidID.empty()) return gAndroidID;
    // Storing the made-up id makes later calls return the same one until gSetDeviceInfo overwrites
    // it. From then on gReportedDeviceIds gives it out too.
    return gDeviceID = "RandomId" + randomDigits();
}

std::string gGetUUID() {
    if (std::string id = bridge::getUUID(); !id.empty()) return id;
    // The random digits tell apart ids made at the same time value.
    return formatText("%d-%s", engine::World::shared().now(), randomDigits());
}

std::string gGetVersion() {
    return bridge::getAppVer().substr(0, kLongestVersion);
}

void initializeTapjoy() {
    bridge::initTapjoy(HostLink::shared().setting("offerWallId"), HostLink::shared().setting("offerWallKey"));
}

} // namespace velmora
