// Evolution: a fully enhanced piece gives coins and materials for one more evolution, which raises its caps and
// starts its enhancement again. Shows the piece now and after, and the highest values before and after.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipIcon;
class MoneyIcon;
class NotificationObserver;

class EquipEvolve : public Dialog {
public:
    static constexpr Color kCaptionColor{200, 200, 200}, kTitleColor{229, 191, 117}, kGainColor{49, 155, 42};
    static constexpr float kRowY[] = {-50, -90, -130};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnEvolve();
    void onBtnMat();
    void onBtnHelp();
    void onBtnClose();

    const EquipInfo& getPiece() const { return mPiece; }
    bool hasMaterials() const { return mMaterialsEnough; }
    bool hasRecipe() const { return mCoinCost >= 0; }

    EquipIcon *mIcon1 = nullptr, *mIcon2 = nullptr;
    Label *mName1 = nullptr, *mName2 = nullptr, *mEvolveCount1 = nullptr, *mEvolveCount2 = nullptr,
          *mTitleSacrifice = nullptr, *mSale = nullptr;
    Node *mNodeChange = nullptr, *mNodeMats = nullptr;
    MoneyIcon *mEvolveCost = nullptr, *mMatCost = nullptr;
    Button *mBtnEvolve = nullptr, *mBtnMat = nullptr, *mBtnHelp = nullptr, *mBtnClose = nullptr;

private:
    void _drawPieces(const EquipInfo& preview);
    void _drawReach();
    void _drawMaterials();
    void _drawPack();
    void _buyPack();
    void _goEnhance();
    void _onNotification(const NotificationObserver& note);

    EquipInfo mPiece;
    bool mMaterialsEnough = true;
    int mCoinCost = -1; // -1 without a recipe
    int mPackId = 0;    // 0 when none is offered
    int mPackPrice = 0;
};

} // namespace velmora
