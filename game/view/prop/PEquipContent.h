// The bag's equipment tab: the pieces in a list under a slot filter, the count against the room with the button that
// buys more, a sell mode in which pieces are ticked and sold together, and the one-key sale of plain pieces.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/view/prop/BagRules.h"

namespace engine {
class Button;
class Label;
class NineSlice;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CellEquip;
struct EquipInfo;
class NotificationObserver;
class TableEquip;

class PEquipContent : public Layer {
public:
    static constexpr int kFilters = 9;
    // The filter that the page opens with: a slot 0 to 7, or all. The stage-lost dialog sets the weapons.
    static inline int msSortKind = bag::kAllSlots;

    static Ref<PEquipContent> create();

    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnSell();
    void onBtnFilter(Button& sender);
    void onBtnBuy();
    void onBtnOneKeySell();
    void onBtnOneKeySells(Button& sender);

    void showOneKeySellBtns(bool shown);
    void updateSelectState();
    void sellOneKeyEquipList();
    void _checkClick(CellEquip& row);
    void _refreshSelectState();

    bool onTouchBegan(const Touch& touch) override;

    bag::SellState getSellState() const { return mSellState; }
    TableEquip* getTable() const { return mTable; }

    Label* mCount = nullptr;
    Node *mTableNode = nullptr, *mTopNode = nullptr;
    Button *mBtnSell = nullptr, *mBtnBuy = nullptr, *mBtnBg = nullptr, *mBtnOneKeySell = nullptr;
    std::array<Button*, kFilters> mBtns{};
    std::array<Button*, 3> mBtnOneKeySells{};
    NineSlice* mOneKeyBg = nullptr;

private:
    // The pieces that the filter keeps, newest first.
    static std::vector<const EquipInfo*> _getEquipList(int kind);
    void _refresh();
    void _refreshCount();
    void _refreshSellBtn();
    void _refreshRows();
    void _leaveSellMode();
    void _buyBag();
    void _sellConfirm();
    void _sellItem();
    void _onListChanged(const NotificationObserver& observer);
    void _onPieceChanged();

    bag::SellState mSellState = bag::SellState::Off;
    bool mOneKeyShown = false;
    bool mDraggable = true;
    bag::OneKeyKind mOneKeyKind = bag::OneKeyKind::White;
    TableEquip* mTable = nullptr;
    int mBuyPrice = 0;
};

} // namespace velmora
