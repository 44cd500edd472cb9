// The rules of a training roll, apart from the commands: the caps of the level, what each mode may roll, and how a
// saved roll stays within 0 and the cap.
#pragma once

#include "server/base/Archive.h"

namespace server {

class Random;
class TableFiles;

constexpr int kGoldTraining = 2, kCrownTraining = 3;

/// The lowest and highest change that a roll gives each value.
struct RollRange {
    int low, high;
};
/// By mode: coins, reinforced, gold, crown.
constexpr RollRange kTrainingRolls[] = {{-3, 4}, {-2, 6}, {-1, 8}, {0, 10}};
/// The first roll of the lesson is never a loss.
constexpr RollRange kGuidedRoll{1, 4};

/// The last roll, until it is saved; the changes stay zeros after that.
struct TrainingRoll {
    static constexpr auto kKey = "training";
    std::vector<int> changes = std::vector<int>(3);
    bool pending = false;
    void fields(Archive& a) { a("changes", changes)("pending", pending); }
};

/// Strength, dexterity and vitality may be trained up to two thirds of the level's own, rounded up.
std::vector<int> trainingCaps(const TableFiles& tables, int level);
/// Each change within the range, and such that the value stays within 0 and its cap.
std::vector<int> rollTraining(Random& random, const std::vector<int>& caps, const std::vector<int>& values,
                              RollRange range);
/// The values with the changes, held within 0 and the caps.
std::vector<int> applyTraining(const std::vector<int>& caps, const std::vector<int>& values,
                               const std::vector<int>& changes);

} // namespace server
