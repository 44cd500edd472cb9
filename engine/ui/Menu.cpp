/*
 * Makes buttons that show a press by their picture instead of a zoom, and a layer that sets its
 * children's touch priority.
 */
#include "engine/ui/Menu.h"

namespace engine {

Ref<MenuItem> MenuItem::create(const std::string& image, const std::string& pressed, Callback<Button&> handler) {
    auto item = make<MenuItem>();
    item->setBackground(image);
    if (!pressed.empty()) item->setBackground(pressed, State::Highlighted);
    item->setHandler(std::move(handler));
    return item;
}

MenuItem::MenuItem() {
    setZoomOnTouchDown(false);
    setInsets(Insets{});
}

void Menu::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    setChildTouchPriority(priority);
}

// Switches touches only, so the items keep their normal look; children that are not buttons are
// passed over.
void Menu::setEnabled(bool enabled) {
    for (const auto& child : getChildren())
        if (const auto item = child.as<Button>()) item->setTouchEnabled(enabled);
}

} // namespace engine
