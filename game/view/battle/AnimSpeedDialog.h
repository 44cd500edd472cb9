// The purchase of quick battle, which skips the replay of the tower's monster fights: for this run, free while free
// uses are left, or for good, which takes a VIP level.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class AnimSpeedDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnBuyTimes();
    void onBtnPermanent();

private:
    void _toBuyMoney();

    Label *mTitle = nullptr, *mTip = nullptr;
    Label *mBuyTimesMoney = nullptr, *mPermanentMoney = nullptr, *mFreeTimes = nullptr;
    Sprite* mFreeTimesIcon = nullptr;
    Button *mBtnClose = nullptr, *mBtnBuyTimes = nullptr, *mBtnPermanent = nullptr;
};

} // namespace velmora
