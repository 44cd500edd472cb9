// The special stages: three kinds, each open on some weekdays of the server's calendar from a level. A kind's panel
// opens the list of its stages.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class MainMenu;
class UserInfo;

class SpecialSelectScene : public Layer {
public:
    static constexpr int kKinds = 3;

    void bind(layout::Binder& b);
    void onLoaded();
    virtual void refresh();

    void onBtn(Button& sender);
    void onBtnBack();

    // Whether a kind's panel takes taps: open today and within the player's level.
    static bool isActive(int kind);

    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    Node* mTopNode = nullptr;
    Label* mTitle = nullptr;
    Button* mBtnBack = nullptr;
    std::array<Button*, kKinds> mBtn{};
    std::array<Sprite*, kKinds> mName{}, mItemBg{}, mRect{}, mIcon{};
    std::array<Label*, kKinds> mLock{}, mDesc{}, mRewardTitle{}, mReward{}, mTime{};
};

} // namespace velmora
