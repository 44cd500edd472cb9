// The arena: the ranked opponents with one of them expanded, or three free opponents drawn from the difficulty pools;
// around them the player's rank, its daily payout and countdown, the attempts left and the player's own values, and
// the ways to the honour shop, the titles, the ranking and the history.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/challenge/ChallengeRows.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class ScrollView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class ChallengeFreedomItem;
class ChallengeItem;
class ChallengeScaleItem;
class Count;
class MainMenu;
class UserInfo;

class ChallengeScene : public Layer {
public:
    enum Tab { kRanked = 0, kFree = 1 };
    static constexpr int kFreeSlots = 3;
    static constexpr float kListWidth = 640, kValueGap = 5;

    // Kept from one visit to the next.
    static inline int msCurTab = kRanked;

    void bind(layout::Binder& b);
    void onLoaded();
    void onCleanup() override;
    void update(float seconds) override;

    void onTab(Button& sender);
    void onBtnShop();
    void onBtnCredit();
    void onBtnRank();
    void onBtnZhanJi();
    void onBtnHelp();
    void onBtnRefresh();
    void onBtnItemBg(ChallengeItem& row);

    const std::vector<Node*>& getShownRows() const { return mShowItems; }
    int getSelectIndex() const { return mSelectIndex; }
    const std::vector<ChallengeEnemyInfo>& getFreedomList() const { return mFreedomList; }

    Label *mRankTitle = nullptr, *mRank = nullptr, *mAwardTitle = nullptr, *mAward = nullptr, *mGetTimeTitle = nullptr,
          *mGetTime = nullptr, *mPvpCountTitle = nullptr, *mPvpCount = nullptr, *mAttack = nullptr, *mDefense = nullptr,
          *mLife = nullptr;
    Sprite *mImageCoin = nullptr, *mCreditIcon = nullptr, *mRankIcon = nullptr, *mZhanJiIcon = nullptr;
    ScrollView* mScrollView = nullptr;
    NineSlice* mRectBg = nullptr;
    Node *mFreedomLayer = nullptr, *mTopNode = nullptr, *mTopButtons = nullptr;
    std::array<ChallengeFreedomItem*, kFreeSlots> mFreedomItem{};
    std::array<Label*, kFreeSlots> mFreedomName{}, mFreedomDesc{};
    std::array<Node*, kFreeSlots> mDiffNode{};
    Button *mTab1 = nullptr, *mTab2 = nullptr, *mBtnRefresh = nullptr, *mBtnShop = nullptr, *mBtnCredit = nullptr,
           *mBtnRank = nullptr, *mBtnZhanJi = nullptr, *mBtnHelp = nullptr, *mBtnBg = nullptr;
    Count* mCreditRewardNew = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;

private:
    void _changeTab();
    void _refresh();
    void _refreshRanked();
    void _refreshFree();
    void _hideFreeBlocks();
    void _refreshCommon();
    void _refreshRewardNew();
    void _placeValues();
    void _liftTopButtons();

    std::vector<Ref<ChallengeItem>> mItems;
    Ref<ChallengeScaleItem> mScaleItem;
    std::vector<Node*> mShowItems;
    int mSelectIndex = 0;
    bool mScrollTop = true;
    Vec2 mLastOffset;
    bool mFirstRefresh = true;
    // A free draw may ask the server once; a reply that cannot fill the slots waits for Refresh or the tab.
    bool mMayAskFreedom = true;
    std::vector<ChallengeEnemyInfo> mFreedomList;
};

} // namespace velmora
