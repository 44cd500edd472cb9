// An action of a fixed duration, described by what the node looks like at each point of its progress.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class Tween : public Action {
public:
    explicit Tween(float seconds) : mDuration(seconds > 0 ? seconds : 0) {}

    float getDuration() const { return mDuration; }

    // Notes where the node starts from.
    virtual void begin(Node& /*target*/) {}
    // `progress` ends at exactly 1. An easing may take it outside 0 to 1 on the way.
    virtual void apply(Node& target, float progress) = 0;
    // The tween that undoes this one, if there is such a thing.
    virtual Ref<Tween> opposite() const { return nullptr; }
    // `reachScale` over the part of its progress from `lowest` to `highest`, which an easing may take outside 0 to 1.
    virtual void reachScaleOver(ScaleReach& /*reach*/, float /*lowest*/, float /*highest*/) const {}

    void reachScale(ScaleReach& reach) const final { reachScaleOver(reach, 0, 1); }

    void start(Node& target) final;
    std::optional<float> step(Node& target, float seconds) final;

private:
    float mDuration;
    double mElapsed = 0;
};

} // namespace engine
