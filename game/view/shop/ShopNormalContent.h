// The material tab of the item shop: up to nine offers in stock, three a row, the countdown to the next list, which
// it fetches by itself at expiry, and an early renewal for gems.
#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/shop/Offers.h"

namespace velmora {

class ShopBuyItem : public Node {
public:
    static constexpr float kCostGap = 5, kNameDrop = 10;
    static constexpr Color kCostColor{255, 255, 255};

    static Ref<ShopBuyItem> create();

    void bind(layout::Binder& b);
    void onLoaded();
    // Kind 0 is an offer of the item shop; the index is its place in the whole list, hidden offers counted.
    void setData(int kind, int index);
    // Told of a tap on Buy, with the offer as it stands.
    void setBuyTarget(Callback<const ShopBuyItemInfo&> target) { mBuyTarget = std::move(target); }
    void refresh();
    void onBtnBuy();
    void onBtnDetail();

    int getIndex() const { return mIndex; }

    Label *mName = nullptr, *mCurCost = nullptr, *mNormalCount = nullptr, *mFavorable = nullptr;
    Label *mNumRetainTitle = nullptr, *mNumRetain = nullptr, *mRetainTime = nullptr;
    Sprite *mCurCostIcon = nullptr, *mNormalIcon = nullptr, *mNormalQuality = nullptr, *mSaleIcon = nullptr;
    Button *mBtnBuy = nullptr, *mBtnDetail = nullptr;
    Node *mNormalNode = nullptr, *mSaleNode = nullptr;

private:
    const ShopBuyItemInfo* _getCurItem() const;

    int mKind = 0, mIndex = 0;
    float mNameY = 0;
    Callback<const ShopBuyItemInfo&> mBuyTarget;
};

class ShopNormalContent : public Node {
public:
    static constexpr float kContentWidth = 640, kContentHeight = 770;

    static Ref<ShopNormalContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;
    void onBtnRefresh();

    // Asks for the offer's purchase once the player confirms; the confirmation keeps a copy of the offer.
    void confirmPurchase(const ShopBuyItemInfo& offer);
    const std::vector<ShopBuyItem*>& rows() const { return mRows; }

    ScrollView* mScrollView = nullptr;
    Node* mRefreshNode = nullptr;
    Label *mRefreshCost = nullptr, *mTime = nullptr, *mTimeTitle = nullptr;
    Button* mBtnRefresh = nullptr;

private:
    void _drawList();
    void _requestExpired();
    void _buyItem(const ShopBuyItemInfo& offer);

    std::vector<ShopBuyItem*> mRows;
    // The list's renewal time that a request has been sent for; a failed one is not repeated until the tab reopens.
    std::int64_t mRequestedFor = -1;
};

} // namespace velmora
