// The host's side of the bridge: a call that the host makes into the game (the first byte even), or the host's answer
// to each of the game's getters (odd).
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/app/Inward.h"
#include "game/core/HostLink.h"
#include "game/core/platform/Bridge.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    static const bool kReady = [] {
        engine::Files::shared().setWritableDirectory(folder.path());
        return true;
    }();
    (void)kReady;
    if (size == 0) return 0;
    const std::string rest(fuzz::text(data + 1, size - 1));
    velmora::HostLink& link = velmora::HostLink::shared();
    if (data[0] % 2 == 0) {
        link.setOutward(nullptr);
        velmora::dispatchHostCall(rest);
        return 0;
    }
    link.setOutward([&rest](const std::string&) { return rest; });
    namespace bridge = velmora::bridge;
    (void)bridge::getConnectState(), (void)bridge::getDisplayWidth(), (void)bridge::getDisplayHeight();
    (void)bridge::isLimitGoogleAdTrackingEnabled(), (void)bridge::facebookGetGraphRequestIDForSendingUser();
    for (auto getter : {bridge::getGoogleAdvertisingID, bridge::getTimeZoneID, bridge::getModel, bridge::getCountry,
                        bridge::getLanguage, bridge::getChannel, bridge::getAppVer, bridge::getAndroidVer,
                        bridge::getUUID, bridge::getSource})
        (void)getter();
    link.setOutward(nullptr);
    return 0;
}
