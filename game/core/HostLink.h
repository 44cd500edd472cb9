// The two doors between the game and its host, each carrying one text, and the settings that the host has given.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace velmora {

class HostLink : public engine::Singleton<HostLink> {
public:
    using Outward = std::function<std::string(const std::string&)>;
    using Inward = std::function<void(std::string_view)>;

    // The host's answer; empty when it has none.
    std::string call(const std::string& text) const { return mOutward ? mOutward(text) : std::string(); }
    void setOutward(Outward outward) { mOutward = std::move(outward); }

    void receive(std::string_view text) const {
        if (mInward) mInward(text);
    }
    void setInward(Inward inward) { mInward = std::move(inward); }

    // The names are listed in velmora.h.
    std::string setting(std::string_view name, std::string_view fallback = {}) const {
        return mSettings.has(name) ? mSettings[name].asString() : std::string(fallback);
    }
    void setSettings(engine::Json settings) { mSettings = std::move(settings); }

private:
    Outward mOutward;
    Inward mInward;
    engine::Json mSettings;
};

inline std::string callJavaBridge(const std::string& text) {
    return HostLink::shared().call(text);
}

inline std::string hostSetting(std::string_view name, std::string_view fallback = {}) {
    return HostLink::shared().setting(name, fallback);
}

} // namespace velmora
