// The reward for the first gem purchase, offered from the world map: a player who never paid is sent to the store,
// one who has paid claims it once. The reward's parts fly off when it is claimed, and the dialog closes.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/shop/RewardSlots.h"

namespace velmora {

class FirstRechargeDialog : public Dialog {
public:
    static constexpr float kSlotX = -200, kSlotStep = 135, kCloseAfter = 1;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void onBtnRecharge();

    Button *mBtnClose = nullptr, *mBtnRecharge = nullptr;
    Node* mNodeAward = nullptr;
    std::array<Sprite*, 3> mSpriteTexts{};

private:
    void _claimed();

    std::array<Node*, kRewardSlots> mSlots{};
};

} // namespace velmora
