// The address to which players write for help. The table "Client.xml" gives it.
#pragma once

#include <string>
#include <string_view>

#include "game/core/platform/Bridge.h"

namespace velmora {

inline std::string gMail;

// Opens the host's mail composer, always to the support address; the first argument is not used.
inline void gPostMail(std::string_view /*mail*/, std::string_view subject, std::string_view body) {
    bridge::sendMail(gMail, subject, body);
}

} // namespace velmora
