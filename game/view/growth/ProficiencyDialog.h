// Mastery of the eight slots: each level raises the main value of the piece worn there. The dialog shows every slot's
// bonus, and for the picked one its next level, what that adds to the worn piece and the price in coins.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class ProficiencyDialog : public Dialog {
public:
    static constexpr int kSlots = 8;
    static constexpr int kFirstPicked = 2; // the weapon
    static constexpr float kScalePerLevel = 0.02f;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnPart(Button& sender);
    void onBtnUpgrade();

    int getPicked() const { return mPicked; }

    std::array<Label*, kSlots> mTitles{}, mValues{};
    std::array<Button*, kSlots> mButtons{};
    std::array<Node*, kSlots> mEffects{}, mFigures{};
    Node* mSelect = nullptr;
    Label *mTitle = nullptr, *mPart = nullptr, *mProficiency = nullptr, *mLevel = nullptr, *mDesc = nullptr;
    Label *mEffect = nullptr, *mCoin = nullptr;
    Sprite* mCurIcon = nullptr;
    Button *mBtnClose = nullptr, *mBtnUpgrade = nullptr;

private:
    void _onUpgraded();
    void _playLevelAnim();

    int mPicked = kFirstPicked;
};

} // namespace velmora
