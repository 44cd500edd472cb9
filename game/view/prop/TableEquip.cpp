/*
 * Shows a fixed list of piece ids in a ListView and keeps the ticked ids in mSelected. Rows are
 * reused while scrolling, so the selection lives here and not in the rows; _fillCell puts the
 * tick, the mode and the limit back on a row for its new piece. Changes of mode or limit are
 * pushed at once to the rows in view, and the others take them when they are filled.
 */
#include "game/view/prop/TableEquip.h"

#include <algorithm>

#include "engine/ui/ListView.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/prop/CellEquip.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

TableEquip::TableEquip(std::vector<int> pieceIds, Callback<CellEquip&> onTick, Size size, bool detailMode)
    : mPieceIds(std::move(pieceIds)), mOnTick(std::move(onTick)), mDetailMode(detailMode) {
    setContentSize(size);
    const Ref<ListView> table = ListView::create(size);
    table->setSource({
        .count = [this] { return static_cast<int>(mPieceIds.size()); },
        .rowSize = [](int) { return kRowSize; },
        .makeRow = &TableEquip::_makeCell,
        .fillRow = {this, &TableEquip::_fillCell},
        .touched = {this, &TableEquip::_tapped},
    });
    mTable = addChild(table);
    mTable->reloadData();
}

Ref<Node> TableEquip::_makeCell() {
    Ref<Node> cell = Node::create();
    cell->setContentSize(kRowSize);
    // _fillCell and getCells find the row inside its cell by this tag.
    cell->addChild(CellEquip::create(), {}, CellEquip::kRowTag);
    return cell;
}

// Null for an index outside the list or an id that the bag no longer knows; _tapped then does
// nothing, while _fillCell hands the null to the row.
const EquipInfo* TableEquip::_pieceAt(int index) const {
    if (index < 0 || index >= std::ssize(mPieceIds)) return nullptr;
    return EquipProxy::shared().getEquip(mPieceIds[index]);
}

void TableEquip::_fillCell(Node& cell, int index) {
    auto& row = static_cast<CellEquip&>(*cell.getChildByTag(CellEquip::kRowTag));
    // The header's setter only stores this flag, so a change reaches a row when it is next filled.
    row.setAllSelectable(mAllSelectable);
    row.setInfo(_pieceAt(index), mSelectMode, {this, &TableEquip::_checkClick});
    // A reused row shows the tick of its new piece, ticked or not.
    row.setChecked(mSelectMode && _hasSelect(row.getPieceId()));
    // _applyLimit reaches only the rows in view, so a row that scrolls in later gets the limit
    // here.
    if (mTickLimit != kNoLimit) row.setOffered(std::ssize(mSelected) < mTickLimit);
}

void TableEquip::_tapped(Node&, int index) {
    const EquipInfo* piece = _pieceAt(index);
    if (!piece) return;
    playClick();
    // Kept so that refreshCurCell can redraw this row after the dialog has changed the piece.
    mCurIndex = index;
    Framework::shared().popup(mDetailMode ? "EquipDetailDialog" : "AwardEquipDialog", *piece);
}

void TableEquip::_checkClick(CellEquip& row) {
    QNPlayerGuide::shared().nextStepFrom(*row.getCheckBox());
    const int id = row.getPieceId();
    // Erasing before adding keeps each id in the list once at most, and puts a piece ticked again
    // at the end of the order.
    std::erase(mSelected, id);
    if (row.isChecked()) mSelected.push_back(id);
    _applyLimit();
    // Called last, so the owner sees the selection and the limit already up to date.
    mOnTick(row);
}

void TableEquip::_applyLimit() {
    if (mTickLimit == kNoLimit) return;
    // With a limit of 3, two ticks still offer the boxes and the third withdraws the offer;
    // unticking one brings it back.
    const bool offered = std::ssize(mSelected) < mTickLimit;
    for (CellEquip* row : getCells()) row->setOffered(offered);
}

void TableEquip::setSelectMode(bool on) {
    mSelectMode = on;
    // The ticks are dropped without a call to mOnTick, so an owner that shows a total has to
    // refresh it itself.
    if (!on) mSelected.clear();
    for (CellEquip* row : getCells()) row->setSelectMode(on);
}

void TableEquip::setTickLimit(int limit) {
    mTickLimit = limit;
    _applyLimit();
}

void TableEquip::setTouchPriority(int priority) {
    mTable->setTouchPriority(priority);
    for (CellEquip* row : getCells()) row->getCheckBox()->setTouchPriority(priority - 1);
}

bool TableEquip::_hasSelect(int id) const {
    return std::ranges::find(mSelected, id) != mSelected.end();
}

int TableEquip::getSellPrize() const {
    // Summed in 64 bits and capped: two pieces of 1,500,000,000 give 2,147,483,647 and do not wrap
    // round. Ids that no longer name a piece add nothing.
    std::int64_t total = 0;
    for (int id : mSelected)
        if (const EquipInfo* piece = EquipProxy::shared().getEquip(id)) total += piece->getSellPrize();
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

bool TableEquip::dropUnsellable() {
    if (mAllSelectable) return false;
    // Pieces that have left the bag go along with those that cannot be sold. Neither mOnTick nor
    // the rows are told, so the caller acts on the result.
    const auto gone = std::erase_if(mSelected, [](int id) {
        const EquipInfo* piece = EquipProxy::shared().getEquip(id);
        return !piece || !piece->canSell();
    });
    return gone > 0;
}

void TableEquip::refreshCurCell() {
    if (mCurIndex < 0) return;
    mTable->updateRow(mCurIndex);
}

void TableEquip::reload() {
    // The scroll position stays. The ids are fixed at construction, so this only reads the same
    // pieces again; another set of pieces needs a new table.
    mTable->reloadData(ListView::Offset::Keep);
}

std::vector<CellEquip*> TableEquip::getCells() const {
    std::vector<CellEquip*> cells;
    for (const auto& [index, cell] : mTable->getRows())
        cells.push_back(static_cast<CellEquip*>(cell->getChildByTag(CellEquip::kRowTag)));
    return cells;
}

} // namespace velmora
