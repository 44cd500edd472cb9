// The platform behind the bridge: device data, a pretend store and pretend sign-ins. Nothing reaches an outside
// service.
#pragma once

#include <deque>
#include <functional>

#include "host/services/Install.h"

namespace host {

struct Device {
    std::string language; // as a phone reports it: "en", "zh_CN", "zh_TW"
    int width = 0, height = 0;
    std::string zone = "UTC";
    std::string serverAddress;
};

class Services {
public:
    using Receiver = std::function<void(const std::string&)>;

    Services(Device device, const std::filesystem::path& dataDirectory, std::uint64_t seed);

    // The library's settings, as JSON.
    std::string settings() const;
    // What the library must hear before its launch.
    void introduce(const Receiver& receiver) const;

    // The direct answer to a call of the library; any later answer is queued.
    std::string answer(const Json& call);
    // Between frames: hands over the queued answers.
    void deliver(const Receiver& receiver);
    bool hasQueued() const { return !mQueued.empty(); }
    void reportFocus(bool hasFocus);

    // Chooses how one later call of that function ends: {"fail": true}, {"silent": true} for no answer at all, or
    // members that replace those of the usual answer.
    void chooseOutcome(const std::string& function, Json outcome) { mOutcomes[function].push_back(std::move(outcome)); }

private:
    Json getterAnswer(std::string_view function);
    Json laterAnswer(const Json& call, bool fails);
    Json purchase(const std::string& product, bool fails);

    Device mDevice;
    Install mInstall;
    std::vector<Json> mQueued;
    std::map<std::string, std::deque<Json>> mOutcomes;
};

} // namespace host
