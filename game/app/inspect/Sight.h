// What is on the screen, as the driver sees it.
#pragma once

#include <unordered_map>

#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora::inspect {

struct Seen {
    Node* node;
    Rect box;     // in the world; for a node without a size, that of its children
    Rect shown;   // the part of it that no clip and no edge of the screen cuts off
    bool clipped; // an ancestor clips it, as a scroll view does
    bool faded;   // to nothing
    int depth;    // of its screen: the higher, the nearer to the player

    bool isInView() const { return !shown.isEmpty(); }
};

// Every node that is not hidden: the nearest screen first, and each screen in reading order.
std::vector<Seen> survey();
int depthOf(const Node& node);
// The top dialog, or else the state.
Node* topScreen();

// None for a node that is no label.
std::optional<std::string> textOf(const Node& node);
// The texts in view, of the whole screen or of one node and its descendants; from a survey already taken, where one
// question looks at many nodes.
std::vector<std::string> visibleTexts(const Node* within = nullptr);
std::vector<std::string> visibleTexts(const std::vector<Seen>& all, const Node* within);
// Those of each of `nodes` (with its descendants), in one pass over the survey rather than one pass a node.
std::unordered_map<const Node*, std::vector<std::string>> visibleTextsWithin(const std::vector<Seen>& all,
                                                                             const std::vector<const Node*>& nodes);
// Whether a shown text is the wanted one, or the text of that key with any values in its gaps.
enum class Match { Whole, Part };
bool textMatches(std::string_view shown, std::string_view wanted, Match match);

// The box of what is written in a label, which one with dimensions may far exceed; of any other node, its box.
Rect writtenBox(const Seen& seen);

// For messages: `Button mBtnOk (onBtnOk) in AlertDialog`.
std::string describe(const Node& node);
Vec2 layoutOrigin();
// [x, y, w, h] of a box of the world, in whole layout units from the layout's bottom left.
Json layoutRect(const Rect& world);
Json toPixels(Vec2 world);

} // namespace velmora::inspect
