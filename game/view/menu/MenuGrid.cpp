/*
 * Turns a number of entries into rows and a cell height, and a reading index into a place.
 */
#include "game/view/menu/MenuGrid.h"

namespace velmora {

MenuGrid MenuGrid::of(int shown, float extraHeight) {
    // Rounds up: 18 entries make 5 rows; none make 0, which must not divide the extra height.
    const int rows = (shown + kColumns - 1) / kColumns;
    return {rows, rows > 0 ? kCellHeight + extraHeight / static_cast<float>(rows) : kCellHeight};
}

Vec2 MenuGrid::captionAt(int index) const {
    const int column = index % kColumns, rowFromTop = index / kColumns;
    return {kFirstCaptionX + kCellWidth * static_cast<float>(column),
            static_cast<float>(rows - 1 - rowFromTop) * cellHeight};
}

} // namespace velmora
