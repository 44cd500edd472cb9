// Kills the game's process or the server's at random moments of purchases, downloads and settings writes, restarts
// what was killed, and checks after each kill that every paid order is credited once, that every file the game keeps
// reads whole, and that the game enters again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace host {

struct KillsRun {
    std::uint64_t seed = 1;
    int kills = 200;
    std::string player = "novice";
    std::filesystem::path data; // the game's folder; the server's lies beside it
    std::int64_t at = 0;        // when the clock starts
};

struct KillsResult {
    int kills = 0;
    std::map<std::string, int> byKind; // "client", "client at a write", "server"
    std::map<std::string, int> byActivity;
    int orders = 0; // paid in all
    std::string fault;
    std::vector<std::string> round; // what the last round did, a step a line
};

// Stops at the first fault.
KillsResult playKills(const KillsRun& run);

} // namespace host
