// The scrolling list of equipment pieces that the bag and the forge show. In select mode its rows offer tick boxes,
// and it keeps the ticked pieces in ticking order. A tap on a row opens the piece's detail.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class ListView;
}

namespace velmora {

class CellEquip;
struct EquipInfo;

class TableEquip : public Layer {
public:
    static constexpr Size kRowSize{611, 119};
    static constexpr int kNoLimit = 0;

    // The pieces are named by their ids and read from the bag whenever a row is filled. In detail mode a tap opens
    // the owner's view of the piece, otherwise the plain card.
    TableEquip(std::vector<int> pieceIds, Callback<CellEquip&> onTick, Size size, bool detailMode);

    void setSelectMode(bool on);
    bool getSelectMode() const { return mSelectMode; }
    // Every row offers its box, whatever the piece, and hides its lock.
    void setAllSelectable(bool on) { mAllSelectable = on; }
    // At most so many ticks: once reached, only the ticked rows keep their boxes.
    void setTickLimit(int limit);
    void setTouchPriority(int priority) override;

    const std::vector<int>& getPieceIds() const { return mPieceIds; }
    const std::vector<int>& getSelected() const { return mSelected; }
    bool _hasSelect(int id) const;
    int getSellPrize() const;
    // Unticks what may no longer be ticked, such as a piece that has since been locked; true if any went.
    bool dropUnsellable();
    // Fills the last tapped row again, if it still shows.
    void refreshCurCell();
    void reload();

    ListView* getTable() const { return mTable; }
    // The rows in view.
    std::vector<CellEquip*> getCells() const;

private:
    static Ref<Node> _makeCell();
    void _fillCell(Node& cell, int index);
    void _tapped(Node& cell, int index);
    void _checkClick(CellEquip& row);
    void _applyLimit();
    const EquipInfo* _pieceAt(int index) const;

    ListView* mTable = nullptr;
    std::vector<int> mPieceIds;
    std::vector<int> mSelected;
    Callback<CellEquip&> mOnTick;
    bool mDetailMode;
    bool mSelectMode = false, mAllSelectable = false;
    int mTickLimit = kNoLimit;
    int mCurIndex = -1;
};

} // namespace velmora
