// The clock, the time zone and the random source. The host provides them, so that a run can repeat exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "engine/base/Singleton.h"

namespace engine {

class World : public Singleton<World> {
public:
    // Seconds since 1970. Without a clock of the host's, the system's is read.
    void setClock(std::function<double()> clock) { mClock = std::move(clock); }
    double preciseNow() const;
    std::int64_t now() const { return static_cast<std::int64_t>(preciseNow()); }

    // Seconds east of UTC.
    void setZoneOffset(int seconds) { mZoneOffset = seconds; }
    int zoneOffset() const { return mZoneOffset; }

    void seed(std::uint64_t seed) { mRandom.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32))); }
    // 0 to bound - 1; 0 when the bound is not positive.
    int randomBelow(int bound) { return bound > 0 ? static_cast<int>(mRandom() % bound) : 0; }
    float randomBetween(float low, float high);

private:
    std::function<double()> mClock;
    int mZoneOffset = 0;
    std::mt19937 mRandom;
};

} // namespace engine
