// The fixed classes of commands, the form encoding of the envelope and the unsigned reader of replies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace velmora {

bool _isGameInitCmd(std::string_view cmd);
// The currency purchases, re-sends included; "BuyMoneyNoCheck" is none.
bool _isBuyMoneyCmd(std::string_view cmd);
// The re-sends of a pending purchase.
bool _isBuyMoneyAsyncCmd(std::string_view cmd);
// False for the background commands: no spinner, and they queue at the back.
bool _canAround(std::string_view cmd);
// False for the commands whose failure is silent and that are never offered again.
bool _needRetry(std::string_view cmd);

// A secret travels in these members; no log shows their values.
bool isSecretMember(std::string_view key);
// The envelope for a log: every secret value is replaced.
engine::Json redacted(const engine::Json& value);

struct NCUtils {
    // Keeps 75 plain bytes, space included; every other byte becomes %XX.
    static std::string uriEncode(std::string_view text);
};

} // namespace velmora
