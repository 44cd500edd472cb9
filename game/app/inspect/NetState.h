// The driver's view of the server client and of what the player holds, so that a run under network faults can
// compare it with the server's record.
#pragma once

#include "engine/base/Json.h"

namespace velmora::inspect {

// {"commands"}: every command whose reply a feature reads; with {"cmd"} also whether a failure of it is offered again.
// Always the queue's state and the player's balances, coins, gems, energy, power, tickets, items and pieces.
engine::Json netState(const engine::Json& arguments);

} // namespace velmora::inspect
