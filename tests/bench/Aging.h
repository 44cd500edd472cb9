// The benchmark of an aging account, on the game and the server of the screens' benchmarks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/bench/Play.h"

namespace benchmark {
class State;
}

namespace bench {

// What the aging account needs of the game that plays it.
struct AgingStage {
    std::string serverAddress;
    pid_t serverProcess = 0;
    std::string device; // the game's, whose account ages
    std::int64_t startTime = 0;
    std::uint64_t installSeed = 0;                         // the game's, which names its device
    std::function<Opening(const std::string&)> openScreen; // from the world map, up to its first drawn frame
    std::function<void()> settleOnMap; // back on the world map, with the pictures kept for a return let go
    std::function<void()> enterAgain;  // logs the game in again, after another login has ended its session
};

// The screens that list what grows, each opened on the year-old account and on a fresh one by turns after the year.
inline const std::vector<std::string> kAgedListScreens{"MessageScene", "ChatDialog", "FriendScene",
                                                       "ChallengeHistoryDialog"};

// Given with a server's address and an install seed, the program logs in as that device, and then opens each list
// screen named on its input, a line each, and answers with a line of its later opening's milliseconds, on the wall
// clock and on the game thread's processor.
inline constexpr const char* kListOpeningsFlag = "--list-openings";

int runListOpenings(const char* serverAddress, const char* installSeed);

// Plays the year, once in a run, and shows what it did to the server's commands and to both programs' memory.
void ageAnAccount(benchmark::State& state, const AgingStage& stage);
// The median later opening of a list screen, aged against fresh, on the game thread's processor time.
void openAgedList(benchmark::State& state, const AgingStage& stage, const std::string& name);

} // namespace bench
