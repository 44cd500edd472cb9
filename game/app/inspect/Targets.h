// Finds what a script names, and says whether a touch has reached it.
#pragma once

#include "game/app/inspect/Sight.h"

namespace engine {
class Button;
}

namespace velmora::inspect {

// A target is {"name": member, handler or class} or {"text": text or key}, sought among `all` (a survey). The likeliest
// to be meant comes first.
std::vector<Seen> findTargets(const std::vector<Seen>& all, const Json& target, Match match);

// Whether the node is a row of a table, which the table serves when it is tapped.
bool isRow(const Node& node);

// The node itself or its nearest ancestor that is a button; null when there is none.
Button* buttonOf(Node& node);

// With a touch down: why it does not count as one on that node, or nothing when it does.
std::optional<std::string> whyTouchMisses(Node& target);

} // namespace velmora::inspect
