// The countdowns of the own player page: when energy or power is full again, printed as hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Hours are not wrapped at 24, so a wait of more than a day shows "25:00:00".
struct HHMMSS {
    std::int32_t hours = 0, minutes = 0, seconds = 0;

    static HHMMSS fromSeconds(std::int64_t s);
    std::string formatString() const;
};

// Seconds until `points` reach `max`, given the local time of the next point and the time that each further one
// takes; 0 when full or when that time has passed.
std::int64_t secondsToFull(int points, int max, std::int64_t nextPointAt, int secondsPerPoint, std::int64_t now);

} // namespace velmora
