// Every command that play sends, under each network fault: the request lost, the reply lost, HTTP 500, a body cut
// off and an error code. A journey that sends the command brings the game to send it by touch; the run then checks
// what the player is shown, that play goes on, that nothing ran twice and that the game's balances equal the server's.
#pragma once

#include <functional>
#include <memory>

#include "host/drive/GameProcess.h"

namespace host {

struct FaultRun {
    std::filesystem::path journeys;    // the folder of the journeys that bring the game to each command
    std::vector<std::string> commands; // empty for every command whose reply the game reads
    std::vector<std::string> faults;   // empty for all five
};

// A fresh game, with a server of its own, for one case.
struct LaunchedGame {
    virtual ~LaunchedGame() = default;
    virtual GameProcess& game() = 0;
};
// Launches with a journey's options ("--player veteran", …).
using Launcher = std::function<std::unique_ptr<LaunchedGame>(const std::vector<std::string>& options)>;

// The names of the faults, in the order of a run.
const std::vector<std::string>& faultNames();

// Prints a line of JSON a case and one of the sums at the end. True when no case found a fault.
bool runFaults(const FaultRun& run, const Launcher& launch);

} // namespace host
