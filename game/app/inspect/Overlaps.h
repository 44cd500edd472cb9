// Finds pieces that lie over others where a player would see it: a button or a text of another part of the screen
// over the frame of the panel in front, and two close buttons in view at once.
#pragma once

#include "game/app/inspect/Sight.h"

namespace velmora::inspect {

// From a survey; `topDepth` is that of the top screen, whose frames are looked at.
std::vector<std::string> overlapFaults(const std::vector<Seen>& all, int topDepth);

} // namespace velmora::inspect
