// The numbers that the growth screens show and gate on, apart from any scene: the price of a proficiency level, the
// training caps and the look of a tentative change, and what a technology row reads.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "game/data/tables/NumberList.h"

namespace velmora::growth {

// Coins for raising a slot from `level`, floored to a whole hundred; the same in the display and the check. None
// when the formula lacks a term or divides by 0: then nothing may be raised.
std::optional<int> proficiencyPrice(const NumberList& formula, int level);
// The percent that a slot shows: its level plus the start, from level 1.
int proficiencyPercent(int level, int start);

// A trained value may rise to two thirds of the level's own, rounded up.
int trainCap(int levelValue);

struct ChangeLook {
    std::string text;
    engine::Color color;
};
ChangeLook trainChangeLook(int change);

// What a technology row reads at level `level`: the bonus held, the gain of the next level and its cost.
struct TechRow {
    bool full = false;
    bool usable = true; // false when the bonus list ends before the level
    int bonus = 0;      // held now
    int gain = 0;       // of the next level; 0 when full
    int cost = 0;
};
TechRow techRow(const NumberList& values, const NumberList& costs, int level, bool doubled);

} // namespace velmora::growth
