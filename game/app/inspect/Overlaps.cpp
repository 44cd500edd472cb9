#include "game/app/inspect/Overlaps.h"

#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/app/inspect/Targets.h"
#include "game/core/screen/Framework.h"

namespace velmora::inspect {

namespace {

constexpr float kRim = 24;  // units of a frame's edge that its trim takes up
constexpr float kSlack = 2; // a hair's overlap is no fault
constexpr std::string_view kFramePictures[] = {"ui_dialog.png", "ui_dialog_parchment.png"};

std::string_view pictureOf(const Node& node) {
    const auto* panel = dynamic_cast<const NineSlice*>(&node);
    return panel && panel->getFrame().texture ? std::string_view(panel->getFrame().texture->getFile()) : "";
}

bool isFrame(const Node& node) {
    const std::string_view picture = pictureOf(node);
    return std::ranges::any_of(kFramePictures, [&](std::string_view frame) { return picture.ends_with(frame); });
}

// A button, or a text that no button holds.
bool isPiece(const Seen& seen) {
    if (dynamic_cast<const Button*>(seen.node)) return true;
    const auto text = textOf(*seen.node);
    return text && !text->empty() && !buttonOf(*seen.node);
}

// Whether `a` is drawn after `b`, where neither holds the other: siblings draw in the order of their list, which the
// z-order keeps sorted.
bool drawsAfter(const Node& a, const Node& b) {
    std::vector<const Node*> ofB;
    for (const Node* node = &b; node; node = node->getParent()) ofB.push_back(node);
    for (const Node* node = &a; node->getParent(); node = node->getParent()) {
        const Node* parent = node->getParent();
        const auto at = std::ranges::find(ofB, parent);
        if (at == ofB.end()) continue;
        if (at == ofB.begin()) return true;
        const auto& siblings = parent->getChildren();
        const auto index = [&](const Node* child) {
            return std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == child; }) -
                   siblings.begin();
        };
        return index(node) > index(*(at - 1));
    }
    return false;
}

// Whether `piece` covers a part of the rim of `frame` more than a hair wide.
bool liesOnRim(const Rect& piece, const Rect& frame) {
    const Rect on = piece.intersection(frame);
    if (on.width <= kSlack || on.height <= kSlack) return false;
    const Rect inner =
        on.intersection({frame.x + kRim, frame.y + kRim, frame.width - 2 * kRim, frame.height - 2 * kRim});
    return on.width - inner.width > kSlack || on.height - inner.height > kSlack;
}

// What the frame holds is laid out with it, such as its own close button on its corner; anything else that is drawn
// over its rim hides a piece of it.
std::optional<std::string> rimFault(const Seen& frame, const Seen& piece) {
    if (piece.node->isWithin(*frame.node->getParent())) return std::nullopt;
    const bool over = piece.depth != frame.depth ? piece.depth > frame.depth : drawsAfter(*piece.node, *frame.node);
    const Rect box = writtenBox(piece).intersection(piece.shown);
    if (!over || !liesOnRim(box, frame.shown)) return std::nullopt;
    const auto text = textOf(*piece.node);
    return fmt::format("{}{} lies over the frame of {}", text ? fmt::format("\"{}\" of ", *text) : "",
                       describe(*piece.node), describe(*frame.node->getParent()));
}

// A close button shows unless a panel of a screen in front of it covers its middle.
bool isCovered(const Seen& close, const std::vector<Seen>& all) {
    return std::ranges::any_of(all, [&](const Seen& seen) {
        return seen.depth > close.depth && seen.node && !seen.faded && dynamic_cast<const NineSlice*>(seen.node) &&
               !buttonOf(*seen.node) && seen.shown.contains(close.shown.center());
    });
}

} // namespace

std::vector<std::string> overlapFaults(const std::vector<Seen>& all, int topDepth) {
    std::vector<std::string> faults, closes;
    std::vector<const Seen*> frames, pieces;
    for (const Seen& seen : all) {
        if (!seen.node || !seen.isInView() || seen.faded) continue;
        if (seen.depth == topDepth && isFrame(*seen.node)) frames.push_back(&seen);
        if (isPiece(seen)) pieces.push_back(&seen);
        if (isCloseButton(*seen.node) && !isCovered(seen, all)) closes.push_back(describe(*seen.node));
    }
    for (const Seen* frame : frames)
        for (const Seen* piece : pieces)
            if (auto fault = rimFault(*frame, *piece)) faults.push_back(std::move(*fault));
    if (closes.size() > 1) faults.push_back(fmt::format("close buttons show at once: {}", fmt::join(closes, ", ")));
    return faults;
}

} // namespace velmora::inspect
