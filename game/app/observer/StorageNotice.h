// Tells the player, now and then, that the device's storage refuses what the game writes. What could not be written
// waits in memory and is tried again; a store purchase is also kept by the store until the game has saved it.
#pragma once

#include <cstdint>

namespace velmora {

// Once a second, with the device's clock.
void noticeFailedWrites(std::int64_t now);

} // namespace velmora
