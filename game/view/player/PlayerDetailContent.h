// The sheet of the own player page: account, currencies, attributes, regeneration and arena countdowns, technology
// levels and the server clock, with the ways to renaming, the avatar, binding, the stores, training and technology.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class NotificationObserver;
class ProgressText;

class PlayerDetailContent : public Node {
public:
    static constexpr float kValueGap = 5; // between a title and the value placed after it

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    // Fills every value of the page.
    void refresh();

    void onBtnAvatar();
    void onBtnChangeName();
    void onBtnBind();
    void onBtnAddMoney();
    void onBtnAddCoin();
    void onBtnPvpClear();
    void onBtnTrain();
    void onBtnTech();

    void _refreshName();
    void _refreshTrain();
    void _refreshAvatar();
    void _refreshBindBtn();
    void _refreshAll();
    void _refreshChallenge();

    Label *mName = nullptr, *mLevel = nullptr, *mExp = nullptr, *mCoin = nullptr, *mMoney = nullptr;
    Label *mEnergy = nullptr, *mPower = nullptr, *mEnergyRecover = nullptr, *mPowerRecover = nullptr;
    Label *mLife = nullptr, *mAttack = nullptr, *mDefense = nullptr;
    Label *mHurt = nullptr, *mDefHurt = nullptr, *mBlock = nullptr, *mCritical = nullptr;
    Label *mCoinRate = nullptr, *mEnergyRate = nullptr, *mHighestDrop = nullptr;
    Label *mStr = nullptr, *mDex = nullptr, *mVit = nullptr;
    Label *mAttTech = nullptr, *mDefTech = nullptr, *mLifeTech = nullptr;
    Label *mPoint = nullptr, *mFID = nullptr, *mServer = nullptr, *mServerTime = nullptr;
    Label *mPvpCount = nullptr, *mPvpCDTime = nullptr;

    Label *mTitle1 = nullptr, *mTitle2 = nullptr, *mPointTitle = nullptr, *mFIDTitle = nullptr;
    Label *EnergyRecoverTitle = nullptr, *mPowerRecoverTitle = nullptr;
    Label *HurtTitle = nullptr, *DefHurtTitle = nullptr, *BlockTitle = nullptr, *CriticalTitle = nullptr;
    Label *mEnergyRateTitle = nullptr, *HighestDropTitle = nullptr, *mCoinRateTitle = nullptr;
    Label *mPvpCountTitle = nullptr, *mPvpCDTimeTitle = nullptr;
    Label *mStrTitle = nullptr, *mDexTitle = nullptr, *mVitTitle = nullptr;
    Label *mStrDesc = nullptr, *mDexDesc = nullptr, *mVitDesc = nullptr;
    Label *mServerTimeTitle = nullptr, *mServerTitle = nullptr;
    Label *NameTitle = nullptr, *LevelTitle = nullptr, *ExpTitle = nullptr;

    Node *mBaseNode = nullptr, *mFightNode = nullptr;
    Sprite* mAvatar = nullptr;
    Button *mBtnAvatar = nullptr, *mBtnChangeName = nullptr, *mBtnBind = nullptr, *mBtnAddMoney = nullptr;
    Button *mBtnAddCoin = nullptr, *mBtnPvpClear = nullptr, *mBtnTrain = nullptr, *mBtnTech = nullptr;

    ProgressText* mExpBar = nullptr; // made here: its text is `mExp`

private:
    void _onNotification(const NotificationObserver& observer);
};

} // namespace velmora
