// A sign-in with a provider of the host, from its start until the host has written the id. At most one is pending.
#pragma once

#include <optional>
#include <string>

namespace velmora {

class SignIn {
public:
    enum class Provider { None = -1, Facebook = 0, Google = 1 };
    struct Result {
        Provider provider;
        std::string id;
    };

    Provider pending() const { return mPending; }
    // Empties the provider's id, then asks the host; a pending sign-in of the other provider is replaced.
    void start(Provider provider);
    void forget() { mPending = Provider::None; }
    // The id, once the host has written it; a failed sign-in ends with none.
    std::optional<Result> poll();

private:
    Provider mPending = Provider::None;
};

} // namespace velmora
