// The game servers that a login lists. They are doors to one world: an account has the same character on each.
#pragma once

#include <array>

namespace server {

enum class ServerStatus { Plain = 0, New = 1, Full = 2, Hot = 3, Maintenance = 99 };

struct GameServer {
    int id;
    const char* path;
    const char* name;
    ServerStatus status;
};

constexpr const char* kLoginPath = "ZRACenter";
constexpr std::array<GameServer, 5> kServers{{{1, "s1", "Dawnspire", ServerStatus::New},
                                              {2, "s2", "Emberfall", ServerStatus::Hot},
                                              {3, "s3", "Mistvale", ServerStatus::Plain},
                                              {4, "s4", "Ironhollow", ServerStatus::Full},
                                              {5, "s5", "Starwatch", ServerStatus::Maintenance}}};

} // namespace server
