#include "engine/base/World.h"

#include <chrono>

namespace engine {

double World::preciseNow() const {
    if (mClock) return mClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

float World::randomBetween(float low, float high) {
    // Not a standard distribution: those differ between libraries.
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * static_cast<float>(randomBelow(kSteps)) / kSteps;
}

} // namespace engine
