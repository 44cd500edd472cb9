// The benchmarks of the whole game, made from the registry of screens when the program starts.
#pragma once

namespace bench {

// Given with a server's address, the program plays only up to its first frame of the login screen, and then writes a
// line to its output.
inline constexpr const char* kFirstLoginFrameFlag = "--first-login-frame";

int runToFirstLoginFrame(const char* serverAddress);
void registerScreenBenchmarks();

} // namespace bench
