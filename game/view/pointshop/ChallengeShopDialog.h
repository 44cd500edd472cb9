// The two point shops in one dialog: the arena's, paid in honour points, and the world boss's, paid in boss medals.
// The opener sets `msShopID` first. Offers in stock are cards of three to a line; the list renews on a timer, or
// early for gems.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/screen/Dialog.h"
#include "game/data/player/shop/Offers.h"

namespace engine {
class Button;
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class ChallengeBuyItem;

class ChallengeShopDialog : public Dialog {
public:
    enum ShopId { kHonourShop = 0, kBossShop = 1, kWorldBossShop = kBossShop };
    static constexpr float kCellWidth = 192, kLineHeight = 256, kFirstX = 33, kViewHeight = 770, kListWidth = 640;
    static constexpr Vec2 kViewAt{0, 90};

    // Kept from one opening to the next.
    static inline int msShopID = kHonourShop;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override { _refresh(); }
    void update(float seconds) override;

    void onBtnRefresh();

    const std::vector<ChallengeBuyItem*>& getRows() const { return mRows; }
    int getShop() const { return mShop; }

    ScrollView* mScrollView = nullptr;
    Button *mBtnClose = nullptr, *mBtnBg1 = nullptr, *mBtnBg2 = nullptr, *mBtnRefresh = nullptr;
    Label *mTime = nullptr, *mTimeTitle = nullptr, *mNoneTip = nullptr, *mRefreshCost = nullptr, *mTitle = nullptr,
          *mAsh = nullptr;
    Node *mNodeIcon = nullptr, *mRefreshNode = nullptr;

private:
    void _refresh();
    void _redrawFromTop();
    void _askList();
    void _showNoneTip();
    const std::vector<PvpBuyItemInfo>& _offers() const;
    std::int64_t _refreshTime() const;
    std::string_view _listCmd() const; // the command that brings the list shown

    int mShop = kHonourShop;
    Node* mRows_ = nullptr;
    std::vector<ChallengeBuyItem*> mRows;
    Vec2 mSavedOffset;
    int mLines = 0;
    bool mAsking = true; // stops after a refused list, until the next opening
};

// Where the nth card of the list goes, its bottom left from the list's top left (the first line too stands a whole
// line down), and how high `count` cards stand.
Vec2 shopCardAt(int n);
float shopListHeight(int count);
// Whether an offer can be drawn: in stock, with an item and a price for its cost type.
bool isShownOffer(const PvpBuyItemInfo& offer);

} // namespace velmora
