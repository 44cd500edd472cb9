// What a scripted player reads off the screen beyond buttons and texts: the pictures on the tower's tiles, and the
// holes that the guide leaves open. Both say only what is drawn; a foe's strength is on its card.
#pragma once

#include "game/app/inspect/Sight.h"

namespace velmora::inspect {

// {"hero": [x, y], "moving", "tiles": [[x, y, kind, variant]]}: every tile whose picture shows something, by what it
// shows (a wall, a foe, a key of a colour, ...). Fails while no tower is open.
Json floor(const Json& arguments);
// {"shown", "holes": [[x, y, w, h]], "picture", "panel"}: the openings, and the guide's picture and the panel with
// her words (null when the step has none), in layout units from the bottom left, as `look` gives rectangles.
Json guide(const Json& arguments);
// The rule that no lesson traps a player: while a step of it shows, one of its openings lies over something that takes
// a touch there: its Next, an enabled button or a table's row on the top screen, or a tile of the open tower that the
// hero can walk to. {} when that holds (or no step shows, or a request is still waiting for its answer, as a step that
// waits for a reply does), else {"trap": what the openings lie over}. And a step has one way on: {"shortcut": what
// breaks that} when a step that asks for an action (marked `touch`) shows Next, or one with Next leaves an opening.
Json openings(const Json& arguments);

} // namespace velmora::inspect
