// A moment of the server's clock, with the calendar that daily and weekly rules follow.
#pragma once

#include "server/base/Json.h"

namespace server {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// The server's zone, sent as "timeOffset".
constexpr int kTimeOffset = 0;

struct Time {
    Int seconds = 0;

    Int day() const { return (seconds + kTimeOffset) / kDay; }
    Int dayStart() const { return day() * kDay - kTimeOffset; }
    int hour() const { return static_cast<int>((seconds - dayStart()) / kHour); }
    /// 1 is Monday and 7 Sunday. Day 0 was a Thursday.
    int weekday() const { return static_cast<int>((day() + 3) % 7) + 1; }
    Int week() const { return (day() + 3) / 7; }
    /// Seconds left until `moment`, as waits travel; 0 once it has passed.
    Int until(Int moment) const { return moment > seconds ? moment - seconds : 0; }
    Int untilTomorrow() const { return until(dayStart() + kDay); }
};

} // namespace server
