// Whether a screen draws the same pixels after the GL context is lost and made anew, as a phone does to a game that
// went to the background.
#pragma once

#include "host/drive/Game.h"

namespace host {

// The faults of the open screen: it is drawn, the context is lost and recreated, and it is drawn once more, on the
// same clock; every pixel must be as before. With a shots folder, a screen that differs leaves both pictures there.
std::vector<std::string> contextFaults(Game& game, const std::string& name);

} // namespace host
