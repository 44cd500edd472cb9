// The bag: a state with three tabs, the equipment, the items and the forge, between the header bar and the tab bar.
// It only switches tabs; each tab is built anew from its own layout whenever it shows, and observes what it needs.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/view/forge/PPieceContent.h"

namespace engine {
class Button;
class Label;
class NineSlice;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class MainMenu;
class UserInfo;

// The bag's tabs.
enum class PacketTab { Equip = 0, Item = 1, Forge = 2 };

class PacketScene : public Layer {
public:
    static constexpr int kTabs = 3;
    // The tab to show; it stays as it was last left unless an opener writes it first.
    static inline PacketTab msCurTab = PacketTab::Equip;

    static Ref<PacketScene> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void onTab(Button& sender);
    void refresh();

    Node* getContent() const;

    Node *mContainer = nullptr, *mTopNode = nullptr;
    MainMenu* mMainMenu = nullptr;
    UserInfo* mUserInfo = nullptr;
    NineSlice* mRectBg = nullptr;
    std::array<Button*, kTabs> mTabs{};
    Label* mTitle = nullptr;
};

} // namespace velmora
