// The countdowns of the own player page: when energy or power is full again (printed by `countdownText`).
#pragma once

#include <cstdint>

namespace velmora {

// Seconds until `points` reach `max`, given the local time of the next point and the time that each further one
// takes; 0 when full or when that time has passed.
std::int64_t secondsToFull(int points, int max, std::int64_t nextPointAt, int secondsPerPoint, std::int64_t now);

} // namespace velmora
