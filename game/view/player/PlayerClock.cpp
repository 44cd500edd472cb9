/*
 * Turns a store's points and the time of its next point into a countdown, from its arguments
 * alone.
 */
#include "game/view/player/PlayerClock.h"

namespace velmora {

std::int64_t secondsToFull(int points, int max, std::int64_t nextPointAt, int secondsPerPoint, std::int64_t now) {
    if (points >= max) return 0;
    const int missing = max - points;
    // The next point has its own time, so only those after it cost a full interval. With 7 of 10
    // points, the next at 1000 and 300 seconds each, the store is full at 1000 + 2 * 300 = 1600;
    // at 900 that leaves 700. The product is 64-bit, so it cannot overflow an int.
    const std::int64_t full = nextPointAt + std::int64_t{secondsPerPoint} * (missing >= 2 ? missing - 1 : 0);
    const std::int64_t left = full - now;
    return left < 1 ? 0 : left;
}

} // namespace velmora
