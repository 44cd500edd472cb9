// The lines of the idle-farming log, and which finds are due: plain rules, apart from the dialog that shows them.
// A line is colour markup, runs of "text|red|green|blue".
#pragma once

#include <cstdint>
#include <string>

#include "game/data/player/hook/HookProxy.h"

namespace velmora {

// The grey stamp that stands in the place of the waiting line: "[2026-01-05 10:02:00]  |200|200|200".
std::string hookTimeLine(std::int64_t serverTime);
// "@: " in pink, then the kind's text with the find in its own colour where the text has its "%s".
std::string hookEventLine(const HookEventInfo& event);
// "Waiting (12)", in white.
std::string hookWaitLine(std::int64_t secondsLeft);
std::string hookWaitLine();

// Event times are the server's, so they are compared with the server's clock, never the device's.
inline bool hookEventDue(const HookEventInfo& event, std::int64_t serverNow) {
    return event.time <= serverNow;
}

// Adds the find of a revealed event to its bag.
void addHookFind(const HookEventInfo& event, HookProxy& hook);

// The lucky hours left, as "01:59:59"; empty when none are.
std::string hookLuckyTimeLeft(std::int64_t endTime, std::int64_t now);

} // namespace velmora

namespace velmora {

// The bag's panels: five things to a row.
constexpr int kHookBagColumns = 5;
constexpr float kHookRowHeight = 120, kHookEmptyPanelHeight = 100;
// The height of a bag's panel with that many pieces and item entries, whatever the items' counts.
float hookPanelHeight(int entries);

} // namespace velmora
