// Mop-up of a cleared stage: the stage, the runs left today, the sale of plain pieces, the box to open after each
// run, and one run, ten runs or buying more. The results open above it, which stays with its choices.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class NotificationObserver;

class CellStage;
class CheckBox;

enum class MopupBox { Free = 0, Coin = 1, Money = 2 };

class MopupSetDialog : public Dialog {
public:
    static constexpr int kOneRun = 1, kTenRuns = 10;
    static constexpr int kBagLimit = 500; // pieces held above which no mop-up starts

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnAutoRunOne();
    void onBtnAutoRunMulti();
    void onBtnBuy();
    void onBtnHelp();
    void onRadio(Button& sender);

    void _refreshOpen();
    bool _checkMopup(int times);
    void _buyMoreTimes();
    void _becomeVIP();

    MopupBox getBox() const { return mBox; }
    CheckBox* getBlueBox() const { return mSellBlue; }
    CheckBox* getYellowBox() const { return mSellYellow; }

    Label *mTitle = nullptr, *mCountTitle = nullptr, *mCount = nullptr, *mTip1 = nullptr, *mTip2 = nullptr;
    Label *mOpenTitle = nullptr, *mFree = nullptr, *mCoin = nullptr, *mMoney = nullptr;
    CellStage* mStageInfo = nullptr;
    std::array<Button*, 3> mRadio{};
    std::array<Sprite*, 3> mCheck{};
    Button *mBtnAutoRunOne = nullptr, *mBtnAutoRunMulti = nullptr, *mBtnBuy = nullptr, *mBtnHelp = nullptr,
           *mBtnClose = nullptr;

private:
    void _start(int times);
    void _onNotification(const NotificationObserver& note);

    int mStage = 0;
    MopupBox mBox = MopupBox::Money;
    CheckBox *mSellBlue = nullptr, *mSellYellow = nullptr;
};

} // namespace velmora
