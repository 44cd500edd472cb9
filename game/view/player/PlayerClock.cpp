#include "game/view/player/PlayerClock.h"

#include <algorithm>

#include "game/core/text/Format.h"

namespace velmora {

HHMMSS HHMMSS::fromSeconds(std::int64_t s) {
    s = std::max<std::int64_t>(s, 0);
    return {static_cast<std::int32_t>(s / 3600), static_cast<std::int32_t>(s / 60 % 60),
            static_cast<std::int32_t>(s % 60)};
}

std::string HHMMSS::formatString() const {
    return formatText("%02d:%02d:%02d", hours, minutes, seconds);
}

std::int64_t secondsToFull(int points, int max, std::int64_t nextPointAt, int secondsPerPoint, std::int64_t now) {
    if (points >= max) return 0;
    const int missing = max - points;
    const std::int64_t full = nextPointAt + std::int64_t{secondsPerPoint} * (missing >= 2 ? missing - 1 : 0);
    const std::int64_t left = full - now;
    return left < 1 ? 0 : left;
}

} // namespace velmora
