// Recasting: new affixes for those of a piece that are not locked, for coins or for gems. What comes back is an
// offer beside the piece's own affixes, until it is saved; another recast, a lock or leaving gives it up.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipIcon;
class NotificationObserver;

class EquipRecast : public Dialog {
public:
    static constexpr Color kTitleColor{0, 255, 0}, kSpecialColor{236, 0, 245}, kPlainColor{255, 255, 255};
    static constexpr Color kSaveOff{166, 166, 166}, kSaveTitle{229, 197, 148};
    static constexpr float kRowStep = 71, kBeforeX = 0, kAfterX = 320, kLockX = 275;
    static constexpr int kCoinTag = 101; // the normal recast button's tag
    static constexpr std::string_view kNoAskKey = "recastSaveTip";

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnRecast(Button& sender);
    void onBtnLock(Button& sender);
    void onBtnSave();
    void onBtnClose();
    void onBtnHelp();

    const EquipInfo& getPiece() const { return mPiece; }
    bool hasOffer() const { return mPending; }

    EquipIcon* mEquipIcon = nullptr;
    Node* mNodeAffix = nullptr;
    Label *mBefore = nullptr, *mAfter = nullptr, *mCoinNormal = nullptr, *mCoinAdvance = nullptr, *mTip = nullptr;
    Button *mBtnNormal = nullptr, *mBtnAdvance = nullptr, *mBtnSave = nullptr, *mBtnClose = nullptr,
           *mBtnHelp = nullptr;

private:
    void _showAffix(const Affix& affix, float x, float y);
    void _continueRecast(bool noMoreAsking);
    void _recast();
    void _cancel();
    void _save();
    void _onNotification(const NotificationObserver& note);

    EquipInfo mPiece;
    bool mPending = false;
    bool mInGems = false;
    int mLockedAffix = 0;
};

} // namespace velmora
