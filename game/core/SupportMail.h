// The address to which players write for help. The table "Client.xml" gives it.
#pragma once

#include <string>

namespace velmora {

inline std::string gMail;

} // namespace velmora
