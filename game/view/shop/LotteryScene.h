// The lottery: the wheel of sixteen prizes and the friend lottery's boxes, a tab each. It always opens on the wheel.
// `BuyChipDialog` turns gems into the wheel's tickets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/view/shop/LotteryRules.h"

namespace velmora {

class MainMenu;
class NotificationObserver;
class UserInfo;

enum class LotteryTab { Wheel = 0, Friend = 1 };

class LotteryScene : public Layer {
public:
    static inline LotteryTab msCurTab = LotteryTab::Wheel;

    void bind(layout::Binder& b);
    void onLoaded();
    void onCleanup() override;
    void refresh();
    void onTab(Button& tab);
    void changeTab(LotteryTab tab);

    Node* content() const { return mContent; }

    Node *mContainer = nullptr, *mTopNode = nullptr;
    Button *mTab1 = nullptr, *mTab2 = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    Node* mRectBg = nullptr;
    Sprite* mHole = nullptr;

private:
    Node* mContent = nullptr;
};

class LotteryContent : public Node {
public:
    static constexpr float kFinishDelay = 0.3f;
    static constexpr Vec2 kEquipOffset{46, 46}, kItemOffset{50, 50};
    static constexpr Vec2 kCentreEquipAt{274, 346}, kCentreItemAt{270, 340};
    static constexpr float kEquipScale = 0.24f, kCentreEquipScale = 0.235f, kItemScale = 0.88f;

    static Ref<LotteryContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;
    void onBtnRoll();
    void onBtnRefresh();
    void onBtnExchange();

    bool isIdle() const { return mSpin.idle(); }
    bool isRolling() const { return mRolling; }
    int highlighted() const { return mSpin.highlighted(); }

    Label *mTime = nullptr, *mTimeTitle = nullptr, *mCost = nullptr, *mCostTitle = nullptr;
    Label *mTotalTickets = nullptr, *mRefreshCost = nullptr, *mFirstContent1 = nullptr;
    Button *mBtnRefresh = nullptr, *mBtnRoll = nullptr, *mBtnExchange = nullptr;
    std::array<Sprite*, lottery::kCells> mItems{};
    std::array<Label*, lottery::kCells> mLabels{};
    Node* mTopNode = nullptr;
    Sprite *mAction1 = nullptr, *mAction2 = nullptr;

private:
    void refresh();
    void _refreshCost();
    void _start();
    void _createCurItem(int cell);
    void _delayFinish();
    void _showResult(const LotteryInfo& prize);
    void _refreshItem(int cell);
    void _stopWithoutPrize();
    void _onDrawRefused(const NotificationObserver& observer);
    void _requestExpired();
    // The list has run out, or a new one has been asked for and not yet come.
    bool _renewing() const;
    std::vector<bool> _drawnCells() const;
    Ref<Node> _prizeNode(const LotteryInfo& prize, int cell, bool centre) const;

    lottery::Spin mSpin;
    bool mRolling = false;
    float mInterval = lottery::stepInterval(lottery::kCells);
    Node* mCentre = nullptr;
    std::array<Node*, lottery::kCells> mPrizes{};
    // The list's renewal time that a request has been sent for; a failed one is not repeated until the tab reopens.
    std::int64_t mRequestedFor = -1;
};

class BuyChipDialog : public Dialog {
public:
    // The gems of each button, from the first.
    static constexpr std::array<int, 5> kAmounts{10000, 5000, 1000, 500, 200};

    void bind(layout::Binder& b);
    void onBtn(Button& sender);

    std::array<Button*, 5> mBtns{};
    Button* mBtnClose = nullptr;
    Label* mTitle = nullptr;
};

} // namespace velmora
