/*
 * Computes the boss's opening window and formats short waits, from the arguments alone.
 */
#include "game/view/worldboss/WorldBossRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace velmora {

namespace {
constexpr std::int64_t kDaySeconds = 86400;
}

WorldBossWindow worldBossWindow(const std::vector<std::int64_t>& starts, int length, std::int64_t serverNow) {
    std::int64_t target = 0;
    bool open = false;
    for (const std::int64_t start : starts) {
        if (serverNow <= start) {
            target = start;
            break;
        }
        // Both ends count: with start 1000 and length 600, second 1000 still waits with 0 left,
        // while 1001 to 1600 are open.
        if (serverNow <= start + length) {
            target = start + length;
            open = true;
            break;
        }
    }
    // A target of 0 means that no window matched.
    if (target == 0 && !starts.empty()) {
        target = starts.front() + kDaySeconds;
        open = false;
    }
    return {open, std::max<std::int64_t>(target - serverNow, 0)};
}

std::string minutesSeconds(std::int64_t seconds) {
    // 3725 gives "62:05"; -3 gives "00:00".
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02d}:{:02d}", s / 60, s % 60);
}

} // namespace velmora
