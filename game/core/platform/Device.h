// The device and its locale, as the host reports them.
#pragma once

#include <string>
#include <vector>

#include "game/core/platform/Bridge.h"

namespace velmora {

struct Hardware {
    static int getDisplayWidth() { return bridge::getDisplayWidth(); }
    static int getDisplayHeight() { return bridge::getDisplayHeight(); }
    static std::string getDeviceModel() { return bridge::getModel(); }
    static std::string getOSVersion() { return bridge::getAndroidVer(); }
    // The host is not asked: a dead connection shows soon enough as a failed transfer.
    static bool getConnectState() { return true; }
    static void restart() { bridge::restart(); }
    static void exits() { bridge::exitApp(); }
};

struct Local {
    static std::string getChannel() { return bridge::getChannel(); }
    static std::string getLocalCountry() { return bridge::getCountry(); }
    static std::string getLocalZone() { return bridge::getTimeZoneID(); }
    static std::string getLocalLanguage() { return bridge::getLanguage(); }
    static std::string getGoogleAdvertisingID() { return bridge::getGoogleAdvertisingID(); }
};

// What the host tells before the launch.
void gSetDeviceLanguage(std::string_view language);
void gSetDeviceInfo(std::string_view deviceId, std::string_view mac, std::string_view androidId);

// What the host reported of the device; each may be empty.
struct ReportedDeviceIds {
    std::string deviceId, mac, androidId;
};
ReportedDeviceIds gReportedDeviceIds();

// The folder of the device's language: "zh_cn", "zh_tw" or "en_us".
std::string gGetDeviceLanguage();
// The folders, under the assets, in which the game looks for its pictures, tables and texts, in that order.
std::vector<std::string> contentSearchPaths(const std::string& language);
// Never empty.
std::string getDeviceID();
// A fresh id on every call; never empty.
std::string gGetUUID();
std::string gGetVersion();

inline void openURL(std::string_view url) {
    bridge::openUrl(url);
}

// The host answers with "getIpByDomainSuccess".
inline void getIP(std::string_view domain) {
    bridge::getIpByDomain(domain);
}

void initializeTapjoy();

} // namespace velmora
