// Refining: the refinable affixes of a piece grow a level, ten levels or up to their cap for coins. An affix at its
// cap offers the way to the evolution, which raises the cap by ten.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipIcon;

class EquipRefine : public Dialog {
public:
    static constexpr Color kTitleColor{0, 255, 0}, kSpecialColor{236, 0, 245}, kPlainColor{255, 255, 255};
    static constexpr Color kMaxColor{255, 255, 169}, kCaptionColor{229, 191, 117}, kEvolveTipColor{200, 200, 50};
    static constexpr Color kButtonTitle{229, 197, 148};
    static constexpr float kRowStep = 110, kFirstRowY = -70;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnRefine(Button& sender);
    void onBtnRefineAll(Button& sender);
    void onBtnGoEvolve();
    void onBtnHelp();
    void onBtnClose();

    const EquipInfo& getPiece() const { return mPiece; }

    EquipIcon* mEquipIcon = nullptr;
    Node* mNodeAffix = nullptr;
    Button *mBtnClose = nullptr, *mBtnHelp = nullptr;

private:
    void _drawRow(int index, float y);
    void _refine10();
    void _refineAll();

    EquipInfo mPiece;
    int mAffix = 0;
    RefineCosts mCosts;
};

} // namespace velmora
