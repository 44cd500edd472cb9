// Calendar time, free of the device's zone.
#pragma once

#include <cstdint>
#include <ctime>

namespace velmora {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The offset is in seconds. With 7200, a time of 0 becomes 7200, which timet_to_tm reads as 02:00
// on 1 January 1970.
constexpr std::int64_t time_utc_to_localtime(std::int64_t time, int offset) {
    return time + offset;
}

inline std::tm timet_to_tm(std::time_t time) {
    std::tm calendar{};
    // Fills the local struct, not the static one that gmtime shares between calls.
    gmtime_r(&time, &calendar);
    return calendar;
}

} // namespace velmora
