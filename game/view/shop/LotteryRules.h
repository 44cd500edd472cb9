// The lottery wheel's rules, apart from its view: where its cells stand, what a roll costs, and how the highlight runs
// round the ring until it stops on the cell that the server drew.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"

namespace velmora {

class NumberList;

namespace lottery {

inline constexpr int kCells = 16;
inline constexpr Vec2 kCentre{320, 388};
inline constexpr float kCellStep = 106;

// The middle of a cell: a square ring of five a side round the centre, clockwise from the top left, in list order.
Vec2 cellPosition(int index);
// 0.2 s less a hundredth for each prize left on the wheel.
float stepInterval(int undrawn);
// The tickets of the next draw: the price list by draws made, its last entry for every later draw.
int ticketCost(const NumberList& prices, int draws);
// The cell after `from` that the highlight moves to: drawn cells are passed over, unless one is the result.
// -1 when no cell is left to land on.
int nextCell(int from, const std::vector<bool>& drawn, int result);

// The spin: started by a roll, stepping while the server has not answered, and stopping on the result cell once the
// spin has run its time.
class Spin {
public:
    static constexpr float kLength = 2.0f, kExtension = 1.0f, kStopMargin = 0.5f;

    struct Step {
        int leaving = -1, entering = -1; // the cells whose pictures change; -1 when none
        bool stopped = false;            // the highlight has come to rest on the result
    };

    void start();
    // Ends a spin that will get no result.
    void cancel();
    Step advance(float seconds, float interval, const std::vector<bool>& drawn, int result);

    bool idle() const { return mIdle; }
    int highlighted() const { return mHighlighted; }
    float endTime() const { return mEnd; }
    float elapsed() const { return mElapsed; }

private:
    bool mIdle = true;
    float mElapsed = 0, mAccumulated = 0, mEnd = kLength;
    int mHighlighted = -1;
};

} // namespace lottery
} // namespace velmora
