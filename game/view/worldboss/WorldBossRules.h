// When the world boss can be fought: its windows of the day, and the rest after an attack. Plain rules, apart from
// the dialog that shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct WorldBossWindow {
    bool open = false;
    std::int64_t secondsLeft = 0; // until it closes, or until the next one opens
};

// `starts` are today's windows in server seconds, in their order. Past the last one, the next is the first of the
// next day; with none at all, nothing is left to wait for.
WorldBossWindow worldBossWindow(const std::vector<std::int64_t>& starts, int length, std::int64_t serverNow);

// "01:01": minutes are not wrapped into hours, and a wait never shows below zero.
std::string minutesSeconds(std::int64_t seconds);

} // namespace velmora
