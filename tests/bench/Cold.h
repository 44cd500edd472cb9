// Each screen opened cold, in a fresh game of its own that has opened only the world map.
#pragma once

#include <string>

namespace benchmark {
class State;
}

namespace bench {

// Given with a screen's name and a server's address, the program logs in as a fresh game, opens that screen, times
// it and writes its figures as one line to its output.
inline constexpr const char* kColdScreenFlag = "--cold-screen";

int runColdScreen(const char* name, const char* serverAddress);
void measureColdScreen(benchmark::State& state, const std::string& name);

} // namespace bench
