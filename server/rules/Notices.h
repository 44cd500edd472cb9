// The ticker's news of other players, delivered with the background poll.
#pragma once

#include "server/player/Context.h"

namespace server {

/// Tells every player of this one's luck. `notice` is [type, values of that type...].
void announce(Context& c, const Json& notice);

} // namespace server
