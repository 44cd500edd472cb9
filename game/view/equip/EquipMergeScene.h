// Enhancement: one level more for one piece, for coins at the shown chance or for gems for certain. Despite its
// name a dialog; it stays open for the next level until it is closed.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipIcon;
class NotificationObserver;

class EquipMergeScene : public Dialog {
public:
    static constexpr Color kCostColor{153, 170, 180}, kShortColor{255, 0, 0}, kGreyed{128, 128, 128};
    static constexpr float kBlinkSeconds = 0.5f;
    // What "IntensifyEquipage" posts for a level gained.
    static constexpr int kSucceeded = 101;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnEnhance();
    void onBtnEnhanceByMoney();
    void onBtnBack();

    // Below that many coins, offers coins for gems instead.
    static bool hasCoinsFor(int cost);

    const EquipInfo& getPiece() const { return mPiece; }
    ProgressBar* getBar() const { return mBar; }

    Label *mTitle = nullptr, *mName = nullptr, *mEvolveCount = nullptr, *mLevel = nullptr, *mPropertyTitle = nullptr,
          *mProperty = nullptr, *mChanceTitle = nullptr, *mChance = nullptr, *mNeedCoinTitle = nullptr,
          *mNeedCoin = nullptr, *mNeedMoneyTitle = nullptr, *mNeedMoney = nullptr, *mEnhanceTip = nullptr;
    EquipIcon* mEquipIcon = nullptr;
    Node* mNodeStar = nullptr;
    Button *mBtnEnhance = nullptr, *mBtnEnhanceByMoney = nullptr, *mBtnBack = nullptr;

private:
    bool _check() const;
    void _onNotification(const NotificationObserver& note);

    EquipInfo mPiece;
    ProgressBar* mBar = nullptr;
};

} // namespace velmora
