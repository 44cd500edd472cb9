// Idle farming, which the server calls "Plugin": the lucky-drop boost, a larger bag, and collecting the bag.
#pragma once

#include "engine/base/Json.h"

namespace velmora {

enum class HookDropOffer { TwoHours = 0, OneDay = 1 };

void hookBuyDrop(HookDropOffer drop);
// 1 or 10 extensions.
void hookExtend(int num);
void hookPickUp();

namespace net {

// The farming state of "plugin", which the player data and the background sync carry too.
void _parseHookInfo(const engine::Json& plugin);

} // namespace net
} // namespace velmora
