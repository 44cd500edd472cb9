// The stages of one map, newest at the top. A tap on a row runs the checks before a stage and picks it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/tables/records/Stages.h"

namespace engine {
class ListView;
}

namespace velmora {

class TableStage : public Layer {
public:
    static constexpr Size kRowSize{623, 115};

    TableStage(TowerMode mode, int mapId);

    int numberOfCellsInTableView() const { return mCount; }
    static Size cellSizeForTable() { return kRowSize; }
    // A new cell, holding its row under `CellStage::kRowTag`.
    static Ref<Node> tableCellAtIndex();
    void tableCellTouched(Node& row, int index);
    // The alerts' way to the bag.
    void _jumpToPacket();

    ListView* getTable() const { return mTable; }

private:
    ListView* mTable = nullptr;
    TowerMode mMode;
    int mMapId;
    int mCount;
};

} // namespace velmora
