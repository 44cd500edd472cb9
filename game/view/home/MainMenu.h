// The bar of six tabs at the bottom of every main state: Home, Equip, Pve, Pvp, Shop and More. Each state that shows
// it embeds a new one; the current tab outlives them all in `msCurBtn`. Badges on three tabs tell of what waits there.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;

enum class MainTab { Home = 0, Equip = 1, Pve = 2, Pvp = 3, Shop = 4, More = 5 };

// What the three badges show; a count of 0 is no badge.
struct MainMenuBadges {
    int home = 0, shop = 0;
    bool pvp = false;

    static constexpr int kFirstLevel = 2; // below it no badge shows
    // From the player's state as the proxies hold it.
    static MainMenuBadges current();
};

class MainMenu : public Layer {
public:
    static constexpr int kTabCount = 6;
    static constexpr int kFirstTag = 101, kPvpTag = 104;
    static constexpr int kNoTab = 7; // a state that is none of the six
    static constexpr int kTabPriority = -4, kFirstFivePriority = -1;

    static constexpr std::array<std::string_view, kTabCount> sSceneName{"HomeScene",      "PacketScene",  "BigMapScene",
                                                                        "ChallengeScene", "LotteryScene", "MenuScene"};
    static constexpr std::array<std::string_view, kTabCount> sSceneTitle{"Home", "Equip", "Pve", "Pvp", "Shop", "More"};

    static inline int msCurBtn = 0;

    void bind(layout::Binder& b);
    void onLoaded();
    // Only the first five tabs: Home to Shop.
    void setTouchPriority(int priority) override;
    bool onTouchBegan(const Touch& touch) override;

    void onBtn(Button& sender);

    Button* getTab(MainTab tab) const { return mTabs[static_cast<int>(tab)]; }

    std::array<Button*, kTabCount> mTabs{};
    std::array<Label*, kTabCount> mLabels{};
    Count *mNew = nullptr, *mShopNew = nullptr, *mPvpNew = nullptr;
    Button* mBtnBg = nullptr;
    Node* mGround = nullptr; // spans a wider screen's whole width

private:
    void _clearAllHighlight();
    void _refreshNew();
    void _onNotification() { _refreshNew(); }
};

} // namespace velmora
