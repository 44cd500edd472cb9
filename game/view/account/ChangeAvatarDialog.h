// A new avatar for the player, which also fixes the sex. The first change is free, every later one costs more gems;
// the dialog closes once the server has taken it.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/login/GenderScene.h"

namespace engine {
class NineSlice;
}

namespace velmora {

class ChangeAvatarDialog : public Dialog {
public:
    static constexpr int kAvatarCount = GenderScene::kAvatarCount;
    static constexpr float kGridTop = 634;

    static Vec2 avatarPosition(int position);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnEnter();
    void onBtnAvatar(Button& sender);

    int getChosenAvatar() const { return mChosenAvatar; }
    int getChosenIndex() const { return mChosen; }
    Button& getAvatarButton(int index) const { return *mAvatarButtons[index]; }

private:
    Label *mTitle = nullptr, *mFirstTitle = nullptr, *mMoney = nullptr;
    Button *mBtnEnter = nullptr, *mBtnClose = nullptr;
    NineSlice* mRect = nullptr;
    Node* mNodeBase = nullptr;
    Sprite* mMoneyIcon = nullptr;

    std::array<Button*, kAvatarCount> mAvatarButtons{};
    std::array<int, kAvatarCount> mAvatars{};
    int mChosen = 0, mChosenAvatar = 0;
};

} // namespace velmora
