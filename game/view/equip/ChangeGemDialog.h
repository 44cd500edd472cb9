// Putting a gem into a hole of a piece, replacing one, or taking one out. Its openers set the hole, then open it with
// the piece; it keeps the piece's id and reads the piece afresh after each reply.
#pragma once

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class ItemSelect;

class ChangeGemDialog : public Dialog {
public:
    static inline int msHoleIndex = 0;
    static constexpr float kNewGemAlone = 150, kNewGemBeside = 286;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnInlay();
    void onBtnUnload();
    void onBtnAppraise();

    ItemSelect* getPicker() const { return mPicker; }
    int getSelectedGem() const { return mSelected; }
    int getInlayPrice() const { return mInlayPrice; }
    int getUnloadPrice() const { return mUnloadPrice; }

    Node *mPropertyNode = nullptr, *mPropertyNode2 = nullptr, *mArrow = nullptr;
    Node *mChangeCostNode = nullptr, *mUnloadCostNode = nullptr;
    Label *mPropertyTitleT = nullptr, *mPropertyValue = nullptr, *mPropertyTitle = nullptr;
    Label *mPropertyTitleT2 = nullptr, *mPropertyValue2 = nullptr, *mPropertyTitle2 = nullptr;
    Label *mChangeCost = nullptr, *mUnloadCost = nullptr;
    Button *mBtnClose = nullptr, *mBtnUnload = nullptr, *mBtnInlay = nullptr, *mBtnAppraise = nullptr;

private:
    void _onNotification(const NotificationObserver& observer);
    void _onCheckbox(ItemSelect& picker);
    void _getCurInfo();
    void _refreshProperty();
    const EquipInfo& _piece();

    ItemSelect* mPicker = nullptr;
    EquipInfo mPiece;
    int mSelected = -1;
    int mInlayPrice = 0, mUnloadPrice = 0;
};

} // namespace velmora
