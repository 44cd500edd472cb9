/*
 * Works out the growth screens' numbers from table lists and a level, without touching any state.
 * Cases that a table does not cover come back as an empty price or as flags in the row, which the
 * dialogs use to disable their buttons.
 */
#include "game/view/growth/GrowthRules.h"

#include <cmath>

#include "game/core/text/Format.h"

namespace velmora::growth {

std::optional<int> proficiencyPrice(const NumberList& formula, int level) {
    constexpr int kTerms = 4;
    if (formula.size() < kTerms) return std::nullopt;
    const long long step = formula[0];
    if (step == 0) return std::nullopt;
    // With the formula {1, 2, 50, 30} and level 4, n and q are 5, so x = 25 + 250 + 30 = 305 and
    // the price is 300. The division n / step drops the remainder.
    const long long n = level + 1;
    const long long q = n / step;
    const double x = std::pow(static_cast<double>(q), static_cast<double>(formula[1])) +
                     static_cast<double>(n * formula[2]) + static_cast<double>(formula[3]);
    return static_cast<int>(std::trunc(std::ceil(x) / 100) * 100);
}

int proficiencyPercent(int level, int start) {
    return level >= 1 ? level + start : 0;
}

int trainCap(int levelValue) {
    // A level value of 50 gives 100 / 3, rounded up to 34.
    return static_cast<int>(std::ceil(static_cast<double>(static_cast<float>(2 * levelValue) / 3.0f)));
}

ChangeLook trainChangeLook(int change) {
    if (change > 0) return {formatText("+%d", change), {0, 255, 0}};
    if (change < 0) return {formatText("%d", change), {255, 0, 0}};
    return {"0", {255, 255, 255}};
}

TechRow techRow(const NumberList& values, const NumberList& costs, int level, bool doubled) {
    const int factor = doubled ? 2 : 1;
    const auto value = [&](int k) { return values[k] * factor; };
    const int levels = costs.size();
    if (level >= levels) return {.full = true, .bonus = value(level - 1)};
    if (level >= values.size()) return {.usable = false, .bonus = value(level - 1), .cost = costs[level]};
    if (level <= 0) return {.bonus = 0, .gain = value(0), .cost = costs[0]};
    // Values hold totals, so the gain is a difference: with {5, 8, 12} at level 1 the bonus is 5
    // and the gain 3, or 10 and 6 when doubled.
    return {.bonus = value(level - 1), .gain = value(level) - value(level - 1), .cost = costs[level]};
}

} // namespace velmora::growth
