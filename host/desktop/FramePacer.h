// Holds the loop to 60 frames a second on displays that are faster than that, or that have no beat to wait for.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace host {

class FramePacer {
public:
    // Returns at once when the frame has used up its time, as it has after waiting for a 60 Hz display.
    void waitForNextFrame() {
        // A late frame is not made up for by hurrying the next ones.
        mDue = std::max(mDue + kFrame, Clock::now());
        std::this_thread::sleep_until(mDue);
    }

private:
    using Clock = std::chrono::steady_clock;
    // A shade under 1/60 s, so that such a display sets the pace and the two never beat against each other.
    static constexpr std::chrono::microseconds kFrame{16'600};

    Clock::time_point mDue = Clock::now();
};

} // namespace host
