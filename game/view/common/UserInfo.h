// The header bar of the states: level, name, coins, gems, energy, power and the avatar, with five buttons. It redraws
// itself on the replies that change those, so no screen refreshes it by hand.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class ProgressText;
class UserImage;

class UserInfo : public Layer {
public:
    static constexpr int kBarPriority = -1, kButtonPriority = -2; // the buttons see a touch before the bar claims it
    static constexpr int kEnergyShortage = 0x20000006;
    static constexpr Vec2 kEnergyBarAt{392, 81};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();

    void onBtnBg();
    void onBtnAddMoney();
    void onBtnAddCoin();
    void onBtnAddEnergy();
    void onBtnShop();

    bool onTouchBegan(const Touch& touch) override;

    ProgressText* getEnergyBar() const { return mEnergyBar; }

    Label *mLevel = nullptr, *mName = nullptr, *mEnergy = nullptr, *mCoin = nullptr, *mMoney = nullptr,
          *mPower = nullptr;
    UserImage* mAvatar = nullptr;
    Button *mBtnBg = nullptr, *mBtnAddMoney = nullptr, *mBtnAddCoin = nullptr, *mBtnAddEnergy = nullptr,
           *mBtnShop = nullptr;

protected:
    void onEnter() override;

private:
    void _onNotification() { refresh(); }
    void _setPriorities(int bar, int buttons);

    ProgressText* mEnergyBar = nullptr;
    NineSlice* mGround = nullptr; // spans a wider screen's whole width
};

} // namespace velmora
