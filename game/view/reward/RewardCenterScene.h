// The reward centre: the login card, the level gifts and the stage awards, a tab each, with a badge of what each
// has to claim. It reopens on the tab used last.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class Count;
class LoginRewardContent;
class MainMenu;
class UserInfo;

enum class RewardTab { Login = 0, Level = 1, Stage = 2 };

class RewardCenterScene : public Layer {
public:
    static inline RewardTab msCurTab = RewardTab::Login;
    static constexpr int kTabs = 3;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void onTab(Button& tab);
    void onBtnBack();

    Node* content() const { return mContent; }

    Sprite *mLoginBg = nullptr, *mBg = nullptr;
    std::array<Button*, kTabs> mTabs{};
    std::array<Count*, kTabs> mNums{};
    Label* mTitle = nullptr;
    Button* mBtnBack = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    Node* mTopNode = nullptr;

    float loginCardY(const LoginRewardContent& card) const;

private:
    void _refreshCount();

    Node* mContent = nullptr;
};

} // namespace velmora
