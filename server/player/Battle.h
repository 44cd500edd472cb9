// A player's fighting values, from level, equipment and growth.
#pragma once

#include "server/player/Player.h"

namespace server {

/// The nine values of a reply's "battle".
Json battleJson(const TableFiles& tables, const Player& player);

} // namespace server
