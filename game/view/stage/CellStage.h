// One row of a map's stage list, and of the mop-up dialog: the stage's picture and name, what a run costs and brings,
// its marks (boss stage, newest stage, raid boss, doubled rewards) and the mop-up button of a cleared stage.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/tables/records/Stages.h"

namespace engine {
class Button;
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CellStage : public Layer {
public:
    static constexpr int kRowTag = 102; // of the row within its table cell
    static Ref<CellStage> create();

    void bind(layout::Binder& b);
    void setInfo(TowerMode mode, int stageId);
    void showMopupBtn(bool shown);
    void onBtnMopUp();

    int getStageId() const { return mStageId; }

    Node* mNodeBg = nullptr;
    Label *mName = nullptr, *mName1 = nullptr, *mEnergyCost = nullptr, *mEnergyCost1 = nullptr, *mExp = nullptr,
          *mExp1 = nullptr, *mCoin = nullptr, *mCoin1 = nullptr, *mTp = nullptr, *mTp1 = nullptr;
    Sprite *mClear = nullptr, *mGoblinBg = nullptr, *mGoblin = nullptr, *mBonus = nullptr;
    Button *mBtnMopUp = nullptr, *mBtnBg = nullptr;

private:
    void _markClear(int stageId, int progress);
    void _markBonus(int stageId);

    int mStageId = 0;
};

} // namespace velmora
