// One of the player's own pieces with all that can be done to it: wear, sell, lock, enhance, refine, recast, evolve,
// break down and change gems, beside the piece worn in the same slot. `AwardEquipDialog` only shows a piece.
// Both take the piece as their parameter; the own piece is then followed in the bag by its id.
#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipDetail;
class NotificationObserver;

class EquipDetailDialog : public Dialog {
public:
    static constexpr float kSlideSeconds = 0.2f, kSlideWidth = 640, kEvolveSeconds = 6;
    static constexpr std::array<Vec2, 4> kHoleButtonAt{{{210, 774}, {210, 639}, {430, 639}, {430, 774}}};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnLoad();
    void onBtnSell();
    void onBtnProtect();
    void onBtnEnhance();
    void onBtnRefine();
    void onBtnRecast();
    void onBtnEvolve();
    void onBtnResolve();
    void onBtnGems(Button& sender);
    void onBtnNext();
    void onBtnClose();
    void onBtnHole() {}

    // The piece as the bag holds it now, or as it was given if it has left the bag.
    const EquipInfo& getPiece() const { return mPiece; }
    bool isBusy() const { return mBusy; }
    EquipDetail* getFrontPanel() const { return mFront; }
    const std::vector<Button*>& getGemButtons() const { return mGemButtons; }

    EquipDetail *mEquipDetail = nullptr, *mEquipDetail2 = nullptr;
    Button *mBtnLoad = nullptr, *mBtnSell = nullptr, *mBtnEnhance = nullptr, *mBtnRefine = nullptr,
           *mBtnRecast = nullptr, *mBtnEvolve = nullptr, *mBtnResolve = nullptr, *mBtnProtect = nullptr,
           *mBtnClose = nullptr, *mBtnHole = nullptr;
    Ref<Button> mBtnNext; // taken off when there is no other piece to slide to
    Label *mSellValue = nullptr, *mLock = nullptr;
    Node* mSellNode = nullptr;
    Sprite *mGuideRefine = nullptr, *mGuideEnhance = nullptr, *mGuideEvolve = nullptr;

private:
    void _readPiece();
    void _refreshProtect();
    void _refreshResolve();
    void _refreshGemBtn();
    void _refreshGuide();
    void _refreshSellValue();
    void _onTab();
    void _moveComplete();
    void _endEvolve();
    void _resolve();
    void _goIdentify();
    void _onNotification(const NotificationObserver& note);
    std::vector<Button*> _operationButtons() const;

    EquipInfo mPiece;
    EquipDetail *mFront = nullptr, *mBack = nullptr;
    float mRestX = 0; // where the panel in front stands
    bool mBusy = false, mCanResolve = false, mNextRemoved = false;
    std::vector<Button*> mGemButtons;
};

class AwardEquipDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void refresh() override;

    EquipDetail* mEquipDetail = nullptr;
    Button* mCloseBtn = nullptr;
};

} // namespace velmora
