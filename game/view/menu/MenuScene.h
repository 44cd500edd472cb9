// The More state: the grid of every screen without a tab, in a scroll view between the header bar and the tab bar,
// with the game's version and the support address below it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class MainMenu;
class UserInfo;

class MenuScene : public Layer {
public:
    static constexpr float kEmailGap = 5;

    void bind(layout::Binder& b);
    void onLoaded();

    Label *mVersion = nullptr, *mEmail = nullptr, *mEmailTitle = nullptr;
    ScrollView* mScrollView = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
};

} // namespace velmora
