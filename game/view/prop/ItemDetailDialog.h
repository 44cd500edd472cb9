// The detail of one item: its name and description, and, opened from the bag, what its record allows: use one or
// all, sell some or all, exchange a full collection, or take rough stones to the gem factory.
#pragma once

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class ItemDetailDialog : public Dialog {
public:
    static constexpr int kSellTag = 1, kAmountTag = 2, kCoinTag = 3;
    static constexpr int kCollectionEvent = 23;
    static constexpr float kTagRaise = 45;

    // Whether the next one shows its action buttons; its parameter is the item's id. Reset when it goes.
    static inline bool msShowBtns = false;

    ~ItemDetailDialog() override;
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnUse();
    void onBtnUseAll();
    void onBtnSell();
    void onBtnSellAll();
    void onBtnExchange();
    void onBtnIdentify();
    void onBtnAdd();
    void onBtnSub();

    int getChosenCount() const { return mChosen; }

    Label *mName = nullptr, *mDesc = nullptr, *mCount = nullptr;
    Button *mBtnClose = nullptr, *mBtnUse = nullptr, *mBtnUseAll = nullptr, *mBtnExchange = nullptr;
    Button *mBtnIdentify = nullptr, *mBtnSell = nullptr, *mBtnSellAll = nullptr, *mBtnAdd = nullptr, *mBtnSub = nullptr;
    Node* mCountNode = nullptr;
    Sprite* mIcon = nullptr;

private:
    void _onNotification(const NotificationObserver& observer);
    void _sellItem();
    void _sellItemAll();
    void _confirmSale(int count, void (ItemDetailDialog::*onOk)());
    void _refreshMaterial();
    void _refreshCount();
    Ref<Node> _createSellNode(int amount);
    int _price() const;

    int mItemId = 0;
    int mHeld = 0;
    int mChosen = 1;
};

} // namespace velmora
