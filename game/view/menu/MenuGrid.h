// Where the More menu's shown entries stand: four to a row from the top left, the last row left-aligned, every cell
// growing by an equal share of the screen's extra height. Rows are counted from 0 at the bottom.
#pragma once

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"

namespace velmora {

struct MenuGrid {
    static constexpr int kColumns = 4;
    static constexpr float kCellWidth = 148, kCellHeight = 135, kFirstCaptionX = 98, kButtonAbove = 69;
    static constexpr float kWidth = 640;

    int rows = 0;
    float cellHeight = kCellHeight;

    // For `shown` entries on a screen `extraHeight` taller than the design.
    static MenuGrid of(int shown, float extraHeight);

    // The bottom middle of the caption of the entry at `index` in reading order.
    Vec2 captionAt(int index) const;
    Vec2 buttonAt(int index) const { return captionAt(index) + Vec2{0, kButtonAbove}; }
    Size contentSize() const { return {kWidth, rows * cellHeight}; }
};

} // namespace velmora
