/*
 * Lists the captions reached so far and opens one at a touch. CaptionListDialog builds a
 * TableCaption on loading, whose list asks it for the row count, for blank rows and for their
 * contents. Rows count from 0 and maps from 1, so both filling and touching add 1.
 */
#include "game/view/map/CaptionListDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/map/CaptionDialog.h"
#include "game/view/map/MapRules.h"

namespace velmora {

LAYOUT_CLASS(CellCaption);
LAYOUT_CLASS(CaptionListDialog);

// Progress 507 opens maps 1 to 5, since the division drops the stage, so 24 captions give 5 rows
// and 3 captions give 3.
int captionCount(int progress, int captions) {
    return std::min(worldmap::unlockedMaps(progress), captions);
}

Ref<CellCaption> CellCaption::create() {
    return layout::create<CellCaption>();
}

void CellCaption::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mBg", mBg);
}

void CellCaption::setInfo(int map) {
    mBg->setTexture(fmt::format("juqing_{:02d}.jpg", map)); // at the size that the layout gives it
    mName->setString(captionTitle(map));
}

TableCaption::TableCaption() {
    setTouchEnabled(true);
    const Ref<ListView> table = ListView::create(kTableSize);
    table->setPosition(kTableAt);
    table->setSource({
        .count = [this] { return numberOfCellsInTableView(); },
        .rowSize = [](int) { return cellSizeForTable(); },
        .makeRow = &TableCaption::tableCellAtIndex,
        .fillRow = {this,
                    [](Node& cell, int row) {
                        // The tag finds the cell that tableCellAtIndex put into the row; another
                        // type under that tag would make the cast throw.
                        dynamic_cast<CellCaption&>(*cell.getChildByTag(CellCaption::kRowTag)).setInfo(row + 1);
                    }},
        .touched = {this, &TableCaption::tableCellTouched},
    });
    mTable = addChild(table);
    mTable->reloadData();
}

// Takes no index: the row stays without a map until fillRow calls setInfo on its cell.
Ref<Node> TableCaption::tableCellAtIndex() {
    Ref<Node> cell = Node::create();
    cell->setContentSize(kRowSize);
    cell->addChild(CellCaption::create(), {}, CellCaption::kRowTag);
    return cell;
}

int TableCaption::numberOfCellsInTableView() const {
    return captionCount(DungeonsProxy::shared().dungeonMax, StaticDungeon::shared().opennode);
}

void TableCaption::tableCellTouched(Node&, int index) {
    Framework::shared().popup("CaptionDialog", index + 1);
}

void CaptionListDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &CaptionListDialog::onBtnClose);
}

void CaptionListDialog::onLoaded() {
    // A second load replaces the list instead of stacking another over it.
    if (mTable) mTable->removeFromParent();
    mTable = addChild(make<TableCaption>());
    mTable->setPosition({0, 0});
}

} // namespace velmora
