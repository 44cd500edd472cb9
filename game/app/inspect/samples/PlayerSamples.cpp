// What the driver's `open` gives the player pages: one's own from a fresh "GetSelfInfo", and another player's as the
// server describes one of the simulated players, opened by the global observer as a tap on his avatar would.
#include "game/app/inspect/Samples.h"
#include "game/net/NetController.h"
#include "game/net/social/FriendCommands.h"

namespace velmora::inspect {
namespace {

constexpr int kSimulatedGid = 7;

const Samples kPlayer{
    {"PlayerDetailScene", {.prepare = [] { NetController::shared().getSelfInfo(); }}},
    // The reply opens the page; there is nothing left to open.
    {"OtherDetailDialog", {.prepare = [] { getInfo(kSimulatedGid); }, .open = [] {}}},
};

} // namespace
} // namespace velmora::inspect
