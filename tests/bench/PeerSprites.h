// The sprite race's other side: the same moving sprites drawn by the LÖVE engine (tests/bench/sprites), where it is
// installed, on a surface of the same size and format, with each frame ended the same way.
#pragma once

#include <optional>
#include <string>

#include "tests/bench/Stage.h"

namespace bench {

// How the race is run: how each frame ends, and whether the sprites stand on whole pixels or a quarter between them.
struct SpriteRace {
    FrameEnd end;
    bool onWholePixels;

    float offset() const { return onWholePixels ? 0.0f : 0.25f; }
    // As the peer's script takes it: "swap/whole", "finish/between" and the like.
    std::string name() const {
        return std::string(end == FrameEnd::Swap ? "swap" : "finish") + (onWholePixels ? "/whole" : "/between");
    }
};

struct FrameTimes {
    double ms;    // between frames, on the wall clock
    double cpuMs; // of the processor, over all the program's threads
};

// The mean frame, or nothing where `love` is not on the path or did not answer.
std::optional<FrameTimes> peerSpriteFrame(int count, const SpriteRace& race);

} // namespace bench
