// The commands that act on a running game (docs/driver.md).
#pragma once

#include "host/drive/Game.h"

namespace host {

// The answer, with "ok", and "error" when that is false.
Json runCommand(Game& game, std::string_view line);

} // namespace host
