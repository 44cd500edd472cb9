// Random play: touches, drags, keys, texts, back keys, trips to the background and clock jumps over every screen
// that the registry has built. Every event is a line of the driver's language, so a failure is replayed by a script.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "host/drive/GameProcess.h"

namespace host {

struct MonkeyRun {
    std::uint64_t seed = 1;
    int events = 1000;
    std::string player; // the way the account started, for the replay's command line
    std::string device; // the options of the frame's size and language, for the same
};

struct MonkeyResult {
    std::vector<std::string> script; // what was played, a command a line
    std::string fault;               // empty when all went well
    int events = 0;                  // how many were played
    // Dialogs that the monkey opened out of their way (by `open`, where play would not have opened them), which then
    // held it; it closed them at one stroke and played on.
    std::set<std::string> held;
    double skipped = 0; // seconds by which clock jumps and trips moved the clock
};

// Plays `run.events` events, and stops at the first crash, content error or screen that cannot be left.
MonkeyResult playMonkey(GameProcess& game, const MonkeyRun& run);

// The script that replays a result, with the command line that runs it in a comment at its head.
std::string replayScript(const MonkeyResult& result, const MonkeyRun& run);

} // namespace host
