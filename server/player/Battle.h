// A player's fighting values as the client is told them; `playerFighter` says how they are made up.
#pragma once

#include "server/player/Player.h"

namespace server {

/// The nine values of a reply's "battle".
Json battleJson(const TableFiles& tables, const Player& player);

} // namespace server
