// The gem-pack tab of the store: the VIP bar, one row a pack on offer, the support and free-gems buttons, and in place
// of the packs, on request, the list of VIP privileges. The store's localised prices redraw the rows.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class BuyMoneyItem;
class ProgressText;

class BuyMoneyContent : public Node {
public:
    static constexpr int kFirstRowTag = 100;
    static constexpr float kContactYNeverPaid = 94, kContactYPaid = 130;
    static constexpr int kFreeGemsFromLevel = 10;
    static constexpr float kBadgeGap = 5, kBadgeScale = 0.8f;
    static constexpr float kBenefitGap = 10, kBenefitWidth = 640;

    static Ref<BuyMoneyContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    void onBtnContact();
    void onBtnFree();
    void onBtnBenefit();

    bool isBenefitShown() const { return mBenefitShown; }
    const std::vector<BuyMoneyItem*>& rows() const { return mRows; }
    int pricesDrawn() const { return mPricesDrawn; }

    Node *mVIPNode = nullptr, *mProgressNode = nullptr;
    Label *mBuyMore = nullptr, *mContactTip = nullptr, *mUpgrade = nullptr;
    NineSlice* mSpriteVIPBar = nullptr;
    Sprite *mSpriteToVIPLevel = nullptr, *mFreeSprite = nullptr;
    Button *mBtnBenefit = nullptr, *mBtnContact = nullptr, *mBtnFree = nullptr;
    ScrollView* mScrollView = nullptr;

private:
    void _buildVipBar();
    void _buildPacks();
    void _showBenefit();

    ProgressText* mProgress = nullptr;
    Node* mPackNode = nullptr;
    std::vector<BuyMoneyItem*> mRows;
    bool mBenefitShown = false;
    int mPricesReceived = 0, mPricesDrawn = 0;
};

} // namespace velmora
