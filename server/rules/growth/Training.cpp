/*
 * Works on strength, dexterity and vitality as parallel lists of three. A roll is drawn against
 * the caps of the level so that no value leaves its bounds, and applying it later clamps once
 * more, because the caps may differ by then. Nothing here changes the player: the caller stores
 * the results.
 */
#include "server/rules/growth/Training.h"

#include "server/base/Random.h"
#include "server/world/TableFiles.h"

#include <algorithm>
#include <cmath>

namespace server {

std::vector<int> trainingCaps(const TableFiles& tables, int level) {
    const Json::Array& rows = tables.rows("Player", "player");
    if (rows.empty()) return std::vector<int>(3);
    const Json& row = tables.find("Player", "player", std::clamp(level, 1, static_cast<int>(rows.size())));
    std::vector<int> caps;
    // With 50 in the table, 100 / 3 gives a cap of 34.
    for (int k = 1; k <= 3; ++k)
        caps.push_back(
            static_cast<int>(std::ceil(static_cast<double>(static_cast<float>(2 * row["v"][k].asInt()) / 3.0f))));
    return caps;
}

std::vector<int> rollTraining(Random& random, const std::vector<int>& caps, const std::vector<int>& values,
                              RollRange range) {
    std::vector<int> changes;
    for (std::size_t k = 0; k < caps.size(); ++k) {
        const int value = k < values.size() ? values[k] : 0;
        const int low = std::max(range.low, -value), high = std::min(range.high, caps[k] - value);
        // Value 20 under cap 22 turns a range of -3 to 4 into -3 to 2; a value too far above its
        // cap leaves no range and stays unchanged.
        changes.push_back(low > high ? 0 : random.between(low, high));
    }
    return changes;
}

std::vector<int> applyTraining(const std::vector<int>& caps, const std::vector<int>& values,
                               const std::vector<int>& changes) {
    std::vector<int> result;
    for (std::size_t k = 0; k < caps.size(); ++k) {
        const int value = (k < values.size() ? values[k] : 0) + (k < changes.size() ? changes[k] : 0);
        result.push_back(std::clamp(value, 0, std::max(caps[k], 0)));
    }
    return result;
}

} // namespace server
