// One gem pack of the store: its picture, name, tickets, a promotion or first-purchase line, the gems in picture
// digits and the price. Its button starts the purchase in the host's store.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class BuyMoneyItem : public Node {
public:
    static constexpr float kDescPadding = 50;
    static constexpr Size kPriceGlyph{22, 40};

    // The pack's id is the row's user data.
    static Ref<BuyMoneyItem> create(int packId);

    void bind(layout::Binder& b);
    void refresh();
    void onBtnBuy();

    int packId() const { return mPackId; }

    Sprite *mMoney = nullptr, *mBg = nullptr;
    Label *mName = nullptr, *mChip = nullptr, *mDesc = nullptr, *mDollor = nullptr;
    NineSlice* mDescBg = nullptr;
    Node *mDescNode = nullptr, *mNodePrice = nullptr;
    Button* mBtnBuy = nullptr;

private:
    int mPackId = 0;
};

} // namespace velmora
