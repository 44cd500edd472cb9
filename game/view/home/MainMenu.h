// The six-tab bar at the bottom of every main state. Here only what screens set before they change state.
#pragma once

namespace velmora {

enum class MainMenuTab { Home = 0, Equip = 1, Pve = 2, Pvp = 3, Shop = 4, More = 5, None = 7 };

class MainMenu {
public:
    // The tab that the next state highlights.
    static inline MainMenuTab msCurBtn = MainMenuTab::Home;
};

} // namespace velmora
