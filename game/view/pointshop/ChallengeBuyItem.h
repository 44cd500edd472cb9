// One offer of a point shop: the first item of its bundle with its count and name, the price with its currency, a
// button that buys and one that tells what the item is. It keeps its own copy of the offer.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/shop/Offers.h"

namespace engine {
class Button;
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class ChallengeBuyItem : public Node {
public:
    static Ref<ChallengeBuyItem> create(const PvpBuyItemInfo& offer);

    void bind(layout::Binder& b);
    void refresh();
    void onBtnBuy();
    void onBtnDetail();

    const PvpBuyItemInfo& getOffer() const { return mOffer; }

    Label *mName = nullptr, *mCurCost = nullptr, *mItemCount = nullptr;
    Sprite *mCurCostIcon = nullptr, *mItemIcon = nullptr, *mItemQuality = nullptr, *mPackIcon = nullptr;
    Button *mBtnBuy = nullptr, *mBtnDetail = nullptr;
    Node *mItemNode = nullptr, *mPackNode = nullptr, *mCoinNode = nullptr;
    Label* mCoinCount = nullptr;

private:
    PvpBuyItemInfo mOffer;
};

// The name and description of an offer's first item.
class ChallengeBuyItemDetailDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void refresh() override;

    Label *mName = nullptr, *mDesc = nullptr;
    Button* mBtnClose = nullptr;
};

// The picture of a cost type: coins, gems, honour points, boss medals.
const char* costPicture(CostType type);

} // namespace velmora
