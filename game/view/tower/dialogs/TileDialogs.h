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

// What every tile dialog shares: the touched tile as its parameter, and a close button with its click.
class TileDialog : public Dialog {
public:
    void onBtnClose();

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

// The text of a potion, with the stage's value.
std::string potionDetail();

} // namespace velmora
