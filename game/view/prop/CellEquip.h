// One row of an equipment list: the piece's icon, name, evolve count, level, main value, enhancement bar, lock,
// gems and, in select mode, a tick box for the pieces that may be ticked.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CheckBox;
class EquipIcon;

// The darkest quality colours sink into a dark ground: a name in one of them gets a pale rim.
std::optional<Color> nameRim(Color color);

class CellEquip : public Layer {
public:
    static constexpr int kRowTag = 102; // of the row within its table cell
    static constexpr Vec2 kCheckAt{547, 61};

    static Ref<CellEquip> create();

    void bind(layout::Binder& b);
    void onLoaded();

    // A null piece leaves the row empty.
    void setInfo(const EquipInfo* piece, bool selectMode, Callback<CellEquip&> onTick);
    void setSelectMode(bool on);
    void setAllSelectable(bool on) { mAllSelectable = on; }
    // Whether the box may be offered beyond what select mode allows: false hides it on an unticked row.
    void setOffered(bool offered);
    void setChecked(bool checked);
    bool isChecked() const;
    void refreshProtect();
    void refreshGems();

    int getPieceId() const { return mPiece.id; }
    const EquipInfo& getPiece() const { return mPiece; }
    CheckBox* getCheckBox() const { return mCheckBox; }

    Sprite *mBg = nullptr, *mPropertyTitle = nullptr;
    EquipIcon* mEquipIcon = nullptr;
    Label *mName = nullptr, *mEvolveCount = nullptr, *mLevel = nullptr, *mBaseProperty = nullptr,
          *mBaseCompareValue = nullptr, *mEnhanceValue = nullptr;
    Node *mNodeStar = nullptr, *mProtect = nullptr;

private:
    void _checkBoxClick(CheckBox& box);
    void _showBox();

    EquipInfo mPiece; // a copy, so that a row never points into a list that has changed
    bool mHasPiece = false;
    bool mSelectMode = false, mAllSelectable = false, mOffered = true;
    CheckBox* mCheckBox = nullptr;
    ProgressBar* mBar = nullptr;
    std::vector<Node*> mGems;
    Callback<CellEquip&> mOnTick;
};

} // namespace velmora
