// The rule that the guide never covers what she speaks of, as a player sees it.
#pragma once

#include "game/app/inspect/Sight.h"

namespace velmora::inspect {

// A text's own rectangle in the world, where it is in view: its label's text by its alignment, cut by clips and the
// screen's edges. Empty for a node that is no text.
Rect textBox(const Seen& seen);

// While a step shows: neither the guide's picture nor her panel overlaps the step's openings, frames, arrows and
// bubbles, nor a text of the dialog on top, nor its buttons, nor with no dialog open the screen's texts, unless the
// placement rule finds no room clear of those last. {} when that holds (or no step shows, or a request or a list is
// still on its way), else {"trap": what she covers}.
Json guideCovers(const Json& arguments);

} // namespace velmora::inspect
