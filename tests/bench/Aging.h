// The benchmark of an aging account, on the game and the server of the screens' benchmarks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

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
    std::function<double(const std::string&)> openScreen; // from the world map; the milliseconds to its first frame
    std::function<void()> settleOnMap; // back on the world map, with the pictures kept for a return let go
    std::function<void()> enterAgain;  // logs the game in again, after another login has ended its session
};

void ageAnAccount(benchmark::State& state, const AgingStage& stage);

} // namespace bench
