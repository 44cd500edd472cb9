// The home state: the player's character sheet between the header bar and the tab bar.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class MainMenu;
class UserInfo;

class HomeScene : public Layer {
public:
    void bind(layout::Binder& b);
    void onLoaded();

    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
};

} // namespace velmora
