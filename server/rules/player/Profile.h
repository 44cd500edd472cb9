// A character's name and face.
#pragma once

#include "server/player/Context.h"

namespace server {

bool isNameFree(const Context& c, const std::string& name);
/// Gives the player that name and frees the old one. Refuses one that is taken, empty or too long.
void takeName(Context& c, const std::string& name);

} // namespace server
