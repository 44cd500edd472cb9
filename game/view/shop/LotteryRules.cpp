#include "game/view/shop/LotteryRules.h"

#include "game/data/tables/NumberList.h"

namespace velmora::lottery {

Vec2 cellPosition(int index) {
    constexpr int kSide = 4; // steps along one side of the ring
    const int i = ((index % kCells) + kCells) % kCells;
    const int side = i / kSide, along = i % kSide;
    // From the top left corner: right along the top, down the right, left along the bottom, up the left.
    const int column = side == 0 ? along : side == 1 ? kSide : side == 2 ? kSide - along : 0;
    const int row = side == 0 ? 0 : side == 1 ? along : side == 2 ? kSide : kSide - along;
    return {kCentre.x + (static_cast<float>(column) - 2) * kCellStep,
            kCentre.y + (2 - static_cast<float>(row)) * kCellStep};
}

float stepInterval(int undrawn) {
    return 0.2f - 0.01f * static_cast<float>(undrawn);
}

int ticketCost(const NumberList& prices, int draws) {
    return prices.orLast(draws);
}

int nextCell(int from, const std::vector<bool>& drawn, int result) {
    const int n = static_cast<int>(drawn.size());
    for (int k = 1; k <= n; ++k) {
        const int cell = (((from + k) % n) + n) % n;
        if (!drawn[cell] || cell == result) return cell;
    }
    return -1;
}

void Spin::start() {
    mIdle = false;
    mElapsed = 0;
    mAccumulated = 0;
    mEnd = kLength;
}

void Spin::cancel() {
    mIdle = true;
}

Spin::Step Spin::advance(float seconds, float interval, const std::vector<bool>& drawn, int result) {
    Step step;
    if (mIdle) return step;
    mElapsed += seconds;
    mAccumulated += seconds;
    if (mAccumulated > interval) {
        const int next = nextCell(mHighlighted, drawn, result);
        if (next >= 0) {
            step.leaving = mHighlighted;
            step.entering = mHighlighted = next;
        }
        mAccumulated = 0;
    }
    // Until the server has answered, the spin runs on by whole seconds.
    if (mElapsed >= mEnd && result == -1) mEnd += kExtension;
    if (result >= 0 && mHighlighted == result && mEnd - mElapsed < kStopMargin) {
        mIdle = true;
        step.stopped = true;
    }
    return step;
}

} // namespace velmora::lottery
