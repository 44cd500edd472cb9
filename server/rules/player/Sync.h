// The whole player data and the background poll, to which every feature adds its members.
#pragma once

#include "server/player/Context.h"

namespace server {

Json playerData(Context& c);
/// The day's full "pvpMaxTimes", "identifyTimes" and "clearoutTimes". A feature that counts them down overwrites its
/// own.
Json vipAllowances(const Context& c);

} // namespace server
