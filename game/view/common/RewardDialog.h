// What a tower run, a draw, a raid or an equipment operation brought: a piece of equipment, an item, or coins and
// gems, read from the award record that the opener has filled.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class EquipIcon;
class ItemIcon;
struct TowerCurAward;

class RewardDialog : public Dialog {
public:
    static constexpr Color kItemNameColor{255, 81, 255};

    void bind(layout::Binder& b);
    void refresh() override;

    Label *mTitle = nullptr, *mCount = nullptr, *mCount2 = nullptr, *mItemName = nullptr;
    Button* mBtnClose = nullptr;
    NineSlice* mSpriteRect = nullptr;
    Sprite *mIcon = nullptr, *mCoinIcon = nullptr, *mMoneyIcon = nullptr;
    EquipIcon* mEquip = nullptr;
    ItemIcon* mPropIcon = nullptr;

private:
    void _showEquip(const TowerCurAward& award);
    void _showItem(const TowerCurAward& award);
    void _showAmounts(const TowerCurAward& award);
    // The coins, else the gems, beside the equipment or the item.
    void _showCurrencyLine(int coin, int money);
    void _hideBoth();
};

} // namespace velmora
