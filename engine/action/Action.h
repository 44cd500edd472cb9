// Something that a node does over time. The node steps it once a frame while it is on the scene.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Sixty steps of 1/60 s must make a second, whatever the rounding.
inline constexpr float kTimeTolerance = 1e-4f;

// The scales that a run of an action gives its node, each the larger of the node's two: where the run ends, and the
// least and the most that it passes on the way.
struct ScaleReach {
    float scale = 1, least = 1, most = 1;

    void pass(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

class Action : public Object {
public:
    // Called before the first step of every run, so a kept action can run again.
    virtual void start(Node& target) = 0;
    // Once finished, returns the part of `seconds` that it did not need.
    virtual std::optional<float> step(Node& target, float seconds) = 0;
    // Called when a started run ends, finished or not.
    virtual void stop(Node& /*target*/) {}
    // Follows the scales that a run starting at `reach.scale` passes through, so that the node can ready its pictures
    // at the sizes they will show at before the run begins. An action that scales nothing leaves it as it is.
    virtual void reachScale(ScaleReach& /*reach*/) const {}
};

} // namespace engine
