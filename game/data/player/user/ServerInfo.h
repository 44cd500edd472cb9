// One game server of the login reply.
#pragma once

#include <string>

namespace velmora {

enum class ServerStatus { Normal = 0, New = 1, Full = 2, Hot = 3, Maintenance = 99 };

struct ServerInfo {
    int id = 0;
    std::string url; // its path on the host
    std::string name;
    ServerStatus sts = ServerStatus::Normal;
    int loginSts = 0;
};

} // namespace velmora
