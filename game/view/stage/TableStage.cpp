/*
 * Lists the open stages of one map and turns a tap into the choice of a stage. The row count is
 * worked out once from the player's progress, and the list asks back for its size and fills each
 * row by index. A tap passes the bag and energy checks in order; the first that fails ends it, and
 * otherwise the choice is written to the shared tower record and announced with SelStage.
 */
#include "game/view/stage/TableStage.h"

#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Checks.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/stage/CellStage.h"
#include "game/view/stage/StageRules.h"

namespace velmora {
namespace {

constexpr Size kTableSize{623, 658};
constexpr Vec2 kTableAt{8.5f, 120}; // above the tab bar
constexpr int kCrowdedBag = 24;
constexpr EquipType kChangeGuideDone = EquipType::None; // the hint has been given

} // namespace

// The count is fixed here, so later progress shows only in a newly built table; StateSelectScene
// replaces the table for that reason.
TableStage::TableStage(TowerMode mode, int mapId)
    : mMode(mode), mMapId(mapId), mCount(stagelist::rowCount(DungeonsProxy::shared().dungeonMax, mapId)) {
    const Ref<ListView> table = ListView::create(kTableSize);
    VisibleRect::contentSize(table.get());
    table->setPosition(kTableAt);
    table->setSource({
        .count = [this] { return mCount; },
        .rowSize = [](int) { return cellSizeForTable(); },
        .makeRow = &TableStage::tableCellAtIndex,
        .fillRow = {this,
                    [this](Node& cell, int row) {
                        auto& stage = dynamic_cast<CellStage&>(*cell.getChildByTag(CellStage::kRowTag));
                        // With map 3 and four open stages, row 0 shows 304 and row 3 shows 301.
                        stage.setInfo(mMode, stagelist::stageAtRow(mMapId, mCount, row));
                    }},
        .touched = {this, &TableStage::tableCellTouched},
    });
    mTable = addChild(table);
    mTable->reloadData();
}

Ref<Node> TableStage::tableCellAtIndex() {
    Ref<Node> cell = Node::create();
    cell->setContentSize(kRowSize);
    cell->addChild(CellStage::create(), {}, CellStage::kRowTag);
    return cell;
}

void TableStage::tableCellTouched(Node& row, int) {
    playClick();
    UserProxy& user = UserProxy::shared();
    EquipProxy& equips = EquipProxy::shared();
    // The hint comes before the check for a full bag, and it ends the tap even though the bag may
    // still have room.
    if (user.canLesson(LessonId::kBag) && equips.getCount() > kCrowdedBag &&
        equips.getChangeGuideType() != kChangeGuideDone) {
        user.lessonPart = LessonId::kBag;
        return showAlert(
            {.text = tr("ChangeGuide"), .onlyOneButton = true, .onOk = {this, &TableStage::_jumpToPacket}});
    }
    // A bag holding exactly its maximum still passes; only a count above it stops the tap.
    if (equips.getCount() > equips.maxCount)
        return showAlert({.text = tr("BagFull"), .onOk = {this, &TableStage::_jumpToPacket}});
    if (!gCheckEnergy(DungeonsProxy::shared().getCurNodeInfo().energy)) return;

    const auto& stage = dynamic_cast<const CellStage&>(*row.getChildByTag(CellStage::kRowTag));
    TowerInfo& tower = DungeonsProxy::shared().tower;
    // The record is shared, so what an earlier run left in it is cleared before the new choice is
    // filled in.
    tower.clear();
    tower.node = mMapId;
    tower.mode = mMode;
    tower.stageId = stage.getStageId();
    // This comes last because StateSelectScene answers by removing this table from its container,
    // and the tower record must be complete by then.
    post("SelStage");
}

// The dialog closes before the state changes, so that the bag's controls do not inherit its touch layer.
void TableStage::_jumpToPacket() {
    MainMenu::msCurBtn = static_cast<int>(MainTab::Equip);
    PacketScene::msCurTab = PacketTab::Equip;
    Framework::shared().changeState("PacketScene");
}

} // namespace velmora
