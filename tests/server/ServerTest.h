// A server in the test's own process, and a client's side of the conversation with it.
#pragma once

#include "server/base/Error.h"
#include "server/gateway/Gateway.h"

#include <gmock/gmock.h>

namespace server {

/// A Wednesday, at noon.
constexpr Int kTestTime = 1'750'852'800;

std::filesystem::path programFolder();
void PrintTo(const Json& value, std::ostream* out);

class ServerTest : public testing::Test {
protected:
    /// Starts with a guest of that preset logged in and loaded.
    explicit ServerTest(Preset preset = Preset::Veteran);

    /// The "data" of a command that must succeed.
    Json call(const std::string& command, const Json& params = {});
    /// The code of a command that must be refused.
    Error refusal(const std::string& command, const Json& params = {});
    Json control(const Json& order);
    /// The player data's "info", with the name and the ids.
    Json player() { return control({{"player", true}})["player"]; }
    const TableFiles& tables() { return mGateway.world().tables; }

    /// Logs in as that device's guest and loads. Returns the login's "player".
    Json enterAs(const std::string& device);
    std::string formBody(const std::string& command, const Json& params = {}) const;
    Response post(const std::string& body, bool login = false);
    /// The reply's "result"[0].
    Json result(const std::string& command, const Json& params);

    Gateway mGateway;
    std::string mDevice;
    std::string mAuth;
    int mGid = -1;
};

} // namespace server
