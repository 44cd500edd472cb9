// Something that a node does over time. The node steps it once a frame while it is on the scene.
#pragma once

#include <optional>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Sixty steps of 1/60 s must make a second, whatever the rounding.
inline constexpr float kTimeTolerance = 1e-4f;

class Action : public Object {
public:
    // Called before the first step of every run, so a kept action can run again.
    virtual void start(Node& target) = 0;
    // Once finished, returns the part of `seconds` that it did not need.
    virtual std::optional<float> step(Node& target, float seconds) = 0;
    // Called when a started run ends, finished or not.
    virtual void stop(Node& /*target*/) {}
};

} // namespace engine
