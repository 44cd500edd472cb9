// The picture slots of a one-time reward (a piece, coins, tickets, an item) and their flight when it is claimed.
// The first-recharge and the open-test dialogs share them.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

struct FirstRecharge;

enum class RewardSlot { Equip = 0, Coins = 1, Tickets = 2, Item = 3 };
inline constexpr int kRewardSlots = 4;

// Whether the record has that part.
bool hasRewardPart(const FirstRecharge& reward, RewardSlot slot);
// The slot's node, added to the holder; it stands at (0, 0) until placed.
Node* addRewardSlot(Node& holder, const FirstRecharge& reward, RewardSlot slot, int touchPriority);

// How one slot flies off: the jump, then shrinking on the way to its target.
struct SlotFlight {
    Vec2 jump;
    float height;
    Vec2 target; // y is taken from the holder's height: target.y - holder.y
};
using SlotFlights = std::array<SlotFlight, kRewardSlots>;
void flySlots(const std::array<Node*, kRewardSlots>& slots, const SlotFlights& flights, float holderY);

} // namespace velmora
