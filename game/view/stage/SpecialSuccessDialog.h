// The end of a special run that reached the exit: the experience bar filling level by level, the coins, or the
// items that the stage paid. Closing it reopens the list of the same kind.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/user/UserVO.h"

namespace velmora {

class NotificationObserver;

class MoneyIcon;
class ProgressText;

class SpecialSuccessDialog : public Dialog {
public:
    static constexpr float kCloseYExp = 356, kCloseYItems = 188;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void onBtnClose();
    void _startAddExp() { mAdding = true; }

    const UserVO& getShownUser() const { return mShown; }
    bool isAdding() const { return mAdding; }

    Node *mNodeTitle = nullptr, *mExpNode = nullptr, *mCoinNode = nullptr, *mItemNode = nullptr;
    Label *mExp = nullptr, *mLevel = nullptr, *mCoin = nullptr, *mGetTitle = nullptr;
    Sprite* mProgressBg = nullptr;
    Button* mBtnClose = nullptr;
    ScrollView* mScrollAward = nullptr;

private:
    void _onNotification();
    void _showClose();

    ProgressText* mBar = nullptr;
    UserVO mShown, mBefore;
    bool mAdding = false, mWaiting = false;
};

class SpecialFailedDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnClose();
    void onBtnRetry();
    void onBtnContinue();

    Node* mNodeTitle = nullptr;
    Button *mBtnClose = nullptr, *mBtnRetry = nullptr, *mBtnContinue = nullptr;
    MoneyIcon* mMoneyContinue = nullptr;

private:
    void _onNotification(const NotificationObserver& note);
};

} // namespace velmora
