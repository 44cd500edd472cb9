// What the screens' benchmarks do with a game: frames timed as the driver's `stats` times them, and screens opened
// as the sweep opens them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/drive/Game.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr int kWidth = 640, kHeight = 960;
inline constexpr int kTimedFrames = 300; // five seconds, the entrance included; the 99th percentile is the third worst
inline constexpr const char* kWorldMap = "BigMapScene";
inline constexpr const char* kLogin = "LoginScene";
inline constexpr std::int64_t kStartTime = 1767607200; // as the driver's
inline constexpr double kMiB = 1 << 20;

double millisecondsSince(Clock::time_point start);
double percentile(std::vector<double> values, double part);

// A game on a fresh folder, playing against that server.
host::GameSetup freshGame(const std::string& serverAddress, const std::filesystem::path& folder);

struct TimedFrame {
    double us = 0, wholeUs = 0;
};

// The frame's update and its building are `frame_us`; with its drawing to the last pixel, the whole frame.
TimedFrame timedFrame(host::Game& game);

// From the opening to the end of its first drawn frame: the milliseconds on the wall clock, and those of the
// processor that the game's own thread spent, which a loaded machine moves far less.
struct Opening {
    double ms = 0, cpuMs = 0;
    std::vector<std::string> picturesRead; // the picture files that it read, from the opening to the end of that frame
};

// The picture files that the texture cache holds, in order.
std::vector<std::string> picturesHeld();

// A frame as a host runs it: drawn, and no sooner than a display's refresh after the last.
void hostFrame(host::Game& game);

// Asks the server for what the screen needs, then opens it and draws its first frame. `asAHost` draws the frames
// while the requests are answered, at a host's pace, so that what they readied is placed as in play.
Opening openTimed(host::Game& game, const std::string& name, const std::function<void()>& beforeOpening = {},
                  bool asAHost = false);
// Closes every dialog, returns to the world map and lets it run half a second.
void backToMap(host::Game& game);
// The device id that the game tells its library, which names its account on the server.
std::string deviceOf(host::Game& game);

// The figures of the frames after an opening.
struct Frames {
    std::vector<double> us, wholeUs;
    int drawCalls = 0;
    std::size_t textureBytes = 0;

    void add(const TimedFrame& frame);
};

// This program run again with those arguments, its standard output read through `output`.
struct Child {
    pid_t pid = 0;
    int output = -1;
    int input = -1; // its standard input, for a child spawned with one

    bool isRunning() const { return pid != 0; }
    // Waits for its end; true when it exited 0.
    bool wait();
};

Child spawnSelf(const std::vector<std::string>& arguments, bool withInput = false);

} // namespace bench
