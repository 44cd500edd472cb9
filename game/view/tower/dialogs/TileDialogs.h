// The small dialogs that a touched tile opens: the card of an item, box, key or door; the warning before a potion
// that would overfill life; how to open a box; and how to make an offering at a shrine. None sends a request: a
// choice posts "kVCTowerMoveTo", and the hero walks to the tile and acts there with it.
#pragma once

#include <optional>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/tower/TowerTile.h"

namespace velmora {

class CheckBox;

// What every tile dialog shares: the touched tile as its parameter.
class TileDialog : public Dialog {
protected:
    const TowerTileInfo& tile();
    // Posts the choice for the tile; none for a plain pick-up.
    static void moveTo(std::optional<int> choice);
    // An item's picture that cycles through its frames.
    static void showAnimatedItem(Node& holder, const std::string& pattern, int param, int frames);

private:
    TowerTileInfo mTile;
};

class DlgDungeonItem : public TileDialog {
public:
    static inline bool msShowUse = false;

    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnUse();

private:
    void showLockCard(const char* tip, const std::string& picture);

    Label *mName = nullptr, *mDetail = nullptr;
    Button *mBtnClose = nullptr, *mBtnUse = nullptr;
    Node* mNodeIcon = nullptr;
    Sprite* mIcon2 = nullptr;
};

class DlgDungeonHP : public TileDialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void onBtnClose();
    void onBtnUse();

    CheckBox& getCheckBox() const { return *mCheck; }

private:
    void save() const;

    Label *mName = nullptr, *mDetail = nullptr, *mTip = nullptr, *mNeverTip = nullptr;
    Button *mBtnClose = nullptr, *mBtnUse = nullptr;
    Node* mNodeIcon = nullptr;
    CheckBox* mCheck = nullptr;
};

// The box's three ways: free, for coins, for premium currency.
class OpenDialog : public TileDialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void onBtnCopper();
    void onBtnSilver();
    void onBtnGold();

    static int silverPrice();
    static int goldPrice();

private:
    // The click, and false once a choice is made: a second tap while closing does nothing.
    bool mayChoose();

    bool mChosen = false;
    Label *mFree = nullptr, *mCoin = nullptr, *mMoney = nullptr;
    Button *mBtnClose = nullptr, *mBtnCopper = nullptr, *mBtnSilver = nullptr, *mBtnGold = nullptr;
    Sprite *mSpriteCopper = nullptr, *mSpriteSliver = nullptr, *mSpriteGold = nullptr;
};

// The shrine's two offerings: free, or for premium currency.
class GodDialog : public TileDialog {
public:
    static inline bool msCanReach = false;

    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnCopper();
    void onBtnGold();

    static int goldPrice();

private:
    bool mChosen = false;
    Label *mMoney = nullptr, *mFree = nullptr, *mTip = nullptr;
    Button *mBtnClose = nullptr, *mBtnCopper = nullptr, *mBtnGold = nullptr;
    Sprite *mSpriteCopper = nullptr, *mSpriteGold = nullptr;
};

// The text of a potion, with the stage's value.
std::string potionDetail();

} // namespace velmora
