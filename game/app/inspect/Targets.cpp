#include "game/app/inspect/Targets.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/screen/Mask.h"

namespace velmora::inspect {

namespace {

// The rows of every table also answer to this name.
constexpr std::string_view kRowName = "row";

bool answersTo(const Node& node, const std::string& name) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if (node.getName() == name || (button && button->getActionName() == name) || (name == kRowName && isRow(node)))
        return true;
    // A class's name stands as it is in its mangled name, which is far cheaper to search than to demangle.
    const std::type_info& type = typeid(node);
    return std::string_view(type.name()).find(name) != std::string_view::npos && typeName(type) == name;
}

bool matches(const Seen& seen, const Json& target, Match match) {
    if (!seen.isInView()) return false;
    if (target.has("name")) return answersTo(*seen.node, target["name"].asString());
    const auto text = textOf(*seen.node);
    return text && !seen.faded && textMatches(*text, target["text"].asString(), match);
}

} // namespace

bool isRow(const Node& node) {
    const auto* list = node.findAncestor<ListView>();
    return list && std::ranges::any_of(list->getRows(), [&](const auto& row) { return row.second == &node; });
}

std::vector<Seen> findTargets(const std::vector<Seen>& all, const Json& target, Match match) {
    std::vector<Seen> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](const Seen& seen) { return matches(seen, target, match); });
    // A button's caption goes before a heading that reads the same.
    std::ranges::stable_sort(found, {}, [](const Seen& seen) { return std::pair(-seen.depth, !buttonOf(*seen.node)); });
    return found;
}

Button* buttonOf(Node& node) {
    auto* button = dynamic_cast<Button*>(&node);
    return button ? button : node.findAncestor<Button>();
}

std::optional<std::string> whyTouchMisses(Node& target) {
    if (!target.isOnScene()) return std::nullopt; // the touch itself has closed it
    Button* button = buttonOf(target);
    if (button && !button->isEnabled()) return describe(*button) + " is disabled";

    // Without a button of its own, a node is served by whatever its screen has there: a table, an icon, the screen.
    const auto serves = [&](const Ref<Node>& taker) {
        return button ? taker == button : depthOf(*taker) == depthOf(target) && !taker.as<Mask>();
    };
    const auto& takers = TouchDispatcher::shared().getClaimants();
    if (std::ranges::any_of(takers, serves)) return std::nullopt;
    const auto swallower = std::ranges::find_if(takers, &Node::swallowsTouches);
    return fmt::format("the touch on {} was taken by {}", describe(button ? *button : target),
                       takers.empty() ? "nothing" : describe(swallower != takers.end() ? **swallower : *takers[0]));
}

} // namespace velmora::inspect
