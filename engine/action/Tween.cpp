/*
 * Adds up the frames' time and turns it into progress for `apply`; a tween of zero duration
 * applies 1 in its first step and returns all the time.
 */
#include "engine/action/Tween.h"

#include <algorithm>

namespace engine {

void Tween::start(Node& target) {
    mElapsed = 0;
    begin(target);
}

std::optional<float> Tween::step(Node& target, float seconds) {
    mElapsed += seconds;
    const auto surplus = static_cast<float>(mElapsed - mDuration);
    const bool finished = surplus >= -kTimeTolerance;
    apply(target, finished ? 1 : static_cast<float>(mElapsed / mDuration));
    return finished ? std::optional(std::max(surplus, 0.0f)) : std::nullopt;
}

} // namespace engine
