/*
 * Walks the node tree under the present scene and turns it into a flat, sorted list of what shows
 * where, on which the text, box and message helpers here build. The walk carries clipping, fading
 * and depth down from parent to child and brings boxes back up, so one pass is enough. Texts are
 * then picked out of that list, and a wanted text is compared either literally or as a key whose
 * printf gaps may hold other characters. The list is a snapshot holding bare node pointers, so it
 * must be taken anew once the tree changes.
 */
#include "game/app/inspect/Sight.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"

namespace velmora::inspect {

namespace {

// An empty box is left out of the union; otherwise a hidden child's `{}` would stretch its
// parent's box to the world's origin.
Rect around(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// The scene, its layers and their screens; deeper nodes lie at the depth of their screen.
constexpr int kScreenLevel = 2;

// `parent.shown` is the part of the world left to the node; `parentToWorld` is its parent's transform, carried down so
// that no node walks up to the scene for its own. Returns the node's box.
Rect collect(Node& node, const Seen& parent, const Transform& parentToWorld, int level, std::vector<Seen>& all) {
    // A hidden node ends the walk here, so its whole subtree is missing from the survey.
    if (!node.isVisible()) return {};
    Seen own = parent;
    own.node = &node;
    own.faded |= node.getOpacity() == 0;
    own.depth = level <= kScreenLevel ? depthOf(node) : parent.depth;

    // A node's own clip binds its children, not itself, hence two copies: `own` is recorded,
    // `inside` is handed down.
    Seen inside = own;
    if (const auto clip = node.worldClip()) {
        inside.shown = inside.shown.intersection(*clip);
        inside.clipped = true;
    }
    const Transform toWorld = level == 0 ? node.nodeToParent() : parentToWorld * node.nodeToParent();
    // The place is kept as an index because the recursion below appends to `all`, which may move
    // its elements and leave a reference dangling.
    const std::size_t index = all.size();
    all.push_back(own);
    Rect ofChildren;
    for (const auto& child : node.getChildren())
        ofChildren = around(ofChildren, collect(*child, inside, toWorld, level + 1, all));

    Seen& seen = all[index];
    const Rect box = toWorld.apply(Rect::of({}, node.getContentSize()));
    // A node with a size keeps its own box even where children stick out of it; the children's
    // union stands in only for an empty one.
    seen.box = box.isEmpty() ? ofChildren : box;
    seen.shown = seen.box.intersection(parent.shown);
    return seen.box;
}

int indexAmongSiblings(const Node& node) {
    const auto& siblings = node.getParent()->getChildren();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &node) - siblings.begin());
}

// The fixed pieces of a printf text, between its conversions.
std::vector<std::string> piecesOf(std::string_view format) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t end = format[i] == '%' ? format.find_first_not_of("0123456789.$+-l", i + 1) : format.npos;
        if (end != format.npos && std::string_view("dsufgxX").find(format[end]) != format.npos) {
            pieces.emplace_back();
            i = end;
            continue;
        }
        pieces.back() += format[i];
        if (format.substr(i).starts_with("%%")) ++i;
    }
    return pieces;
}

// Pieces must occur in order without overlapping: "Lv ", "/" and "" fit "Lv 3/10". With Whole, the
// first and last must also sit at the ends. A format of nothing but gaps, such as "%s", would fit
// any text, so it counts as no match.
bool holdsPieces(std::string_view shown, const std::vector<std::string>& pieces, Match match) {
    if (match == Match::Whole && pieces.size() == 1) return shown == pieces.front();
    if (match == Match::Whole && !(shown.starts_with(pieces.front()) && shown.ends_with(pieces.back()))) return false;
    bool anyFixed = false;
    for (const std::string& piece : pieces) {
        const std::size_t at = shown.find(piece);
        if (at == shown.npos) return false;
        shown.remove_prefix(at + piece.size());
        anyFixed |= !piece.empty();
    }
    return anyFixed;
}

} // namespace

std::vector<Seen> survey() {
    std::vector<Seen> all;
    const Director& director = Director::shared();
    if (Node* scene = director.getScene()) collect(*scene, {.shown = director.getVisibleRect()}, {}, 0, all);
    // The order's keys are worked out once, not at every comparison; the place in the tree breaks ties.
    struct Place {
        int depth;
        float top, left;
        std::size_t index;
    };
    std::vector<Place> order(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Vec2 centre = all[i].box.center();
        // Heights are rounded so that neighbours at 99.8 and 100.2 count as one line and are read
        // from left to right. A tolerance inside the comparison would not give the sort a
        // consistent order.
        order[i] = {all[i].depth, std::round(centre.y), centre.x, i};
    }
    std::ranges::sort(order, [](const Place& a, const Place& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.top != b.top) return a.top > b.top;
        if (a.left != b.left) return a.left < b.left;
        return a.index < b.index;
    });
    std::vector<Seen> sorted;
    sorted.reserve(all.size());
    for (const Place& place : order) sorted.push_back(all[place.index]);
    return sorted;
}

// Climbs until `layer` is a child of the root and `screen` the node just below it. In the dialog
// layer each dialog has a depth of its own: the second dialog of the third layer gets 2 * 1000 + 1
// = 2001. Screens of any other layer share their layer's depth.
int depthOf(const Node& node) {
    constexpr int kScreensPerLayer = 1000;
    const Node *layer = &node, *screen = nullptr;
    if (!layer->getParent()) return 0;
    while (layer->getParent()->getParent()) screen = std::exchange(layer, layer->getParent());
    const bool isDialog = screen && layer == Framework::shared().getLayerDialog();
    return indexAmongSiblings(*layer) * kScreensPerLayer + (isDialog ? indexAmongSiblings(*screen) : 0);
}

// Null when there is neither a dialog nor a state, so callers must check.
Node* topScreen() {
    const Framework& framework = Framework::shared();
    return framework.getTopDialog() ? framework.getTopDialog() : framework.getCurState();
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* label = dynamic_cast<const AtlasLabel*>(&node)) return label->getString();
    return std::nullopt;
}

std::vector<std::string> visibleTexts(const Node* within) {
    return visibleTexts(survey(), within);
}

std::vector<std::string> visibleTexts(const std::vector<Seen>& all, const Node* within) {
    std::vector<std::string> texts;
    for (const Seen& seen : all) {
        if (!seen.isInView() || seen.faded || (within && !seen.node->isWithin(*within))) continue;
        if (auto text = textOf(*seen.node); text && !text->empty()) texts.push_back(std::move(*text));
    }
    return texts;
}

std::unordered_map<const Node*, std::vector<std::string>> visibleTextsWithin(const std::vector<Seen>& all,
                                                                             const std::vector<const Node*>& nodes) {
    std::unordered_map<const Node*, std::vector<std::string>> texts;
    // Makes an entry for each node asked about, so that one without texts still gets an empty
    // list, and the lookup below can tell these nodes from other ancestors.
    for (const Node* node : nodes) texts[node];
    for (const Seen& seen : all) {
        if (!seen.isInView() || seen.faded) continue;
        const auto text = textOf(*seen.node);
        if (!text || text->empty()) continue;
        // A text goes to each requested ancestor on the way up, so nested nodes both receive it.
        for (const Node* node = seen.node; node; node = node->getParent())
            if (const auto entry = texts.find(node); entry != texts.end()) entry->second.push_back(*text);
    }
    return texts;
}

// The literal comparison comes first and does not read "%" as a gap; only then is `wanted` tried
// as a key.
bool textMatches(std::string_view shown, std::string_view wanted, Match match) {
    if (holdsPieces(shown, {std::string(wanted)}, match)) return true;
    const auto& texts = LocalString::shared().texts();
    const auto entry = texts.find(wanted);
    return entry != texts.end() && holdsPieces(shown, piecesOf(entry->second), match);
}

std::string describe(const Node& node) {
    std::string text = typeName(typeid(node));
    if (!node.getName().empty() && node.getName() != text) text += ' ' + node.getName();
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->getActionName().empty())
        text += fmt::format(" ({})", button->getActionName());
    const Framework& framework = Framework::shared();
    // Equal depth stands for "in this dialog". A node off the scene is excluded, since its depth
    // would be counted from another root.
    for (const auto& dialog : framework.getDialogs())
        if (dialog.get() != &node && node.isOnScene() && depthOf(*dialog) == depthOf(node))
            return text + " in " + dialog->getName();
    const Node* state = framework.getCurState();
    return state && state != &node && node.isWithin(*state) ? text + " in " + state->getName() : text;
}

Rect writtenBox(const Seen& seen) {
    const auto* label = dynamic_cast<const Label*>(seen.node);
    if (!label) return seen.box;
    const Size text = label->getTextSize(), room = label->getContentSize() - text;
    // Alignment values 0, 1 and 2 put the text at the left, middle and right, and at the top,
    // middle and bottom. A text 80 wide in a label of 200 leaves 120, so value 1 starts it at 60;
    // one 240 wide starts at -20 and sticks out on both sides.
    const Vec2 corner{room.width * static_cast<int>(label->getHorizontalAlignment()) / 2,
                      room.height * (1 - static_cast<int>(label->getVerticalAlignment()) / 2.0f)};
    return label->nodeToWorld().apply(Rect::of(corner, text));
}

// The layout is centred in the visible area: with 1280 units visible from 0 and a layout 960 wide,
// its left edge lies at 640 - 480 = 160.
Vec2 layoutOrigin() {
    const Director& director = Director::shared();
    return director.getVisibleRect().center() - director.getLayoutSize().center();
}

Json toPixels(Vec2 world) {
    const Vec2 pixel = Director::shared().worldToPixel(world);
    return {{"x", double{pixel.x}}, {"y", double{pixel.y}}};
}

Json layoutRect(const Rect& world) {
    const Vec2 corner = world.origin() - layoutOrigin();
    return Json::array(
        {std::lround(corner.x), std::lround(corner.y), std::lround(world.width), std::lround(world.height)});
}

} // namespace velmora::inspect
