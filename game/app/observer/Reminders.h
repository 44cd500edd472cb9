// The local notifications that call the player back, worked out from the player state when the game goes to the
// background. Ids 10000 to 10007 are cancelled when it returns; the later world-boss days and the second free draw
// are not, so they use ids of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

enum class ReminderRepeat { None = 0, Weekly = 8 };

struct Reminder {
    int id = 0;
    int textId = 0;      // of the text "Push_%d"
    std::int64_t at = 0; // device clock
    ReminderRepeat repeat = ReminderRepeat::None;

    bool operator==(const Reminder&) const = default;
};

// Each reminder whose switch is on and whose moment lies after `now`.
std::vector<Reminder> localReminders(std::int64_t now);

} // namespace velmora
