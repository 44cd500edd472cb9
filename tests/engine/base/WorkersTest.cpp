#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

namespace engine {
namespace {

// Jobs that last long enough to overlap: every index runs once in each batch, on a lane that runs nothing else at the
// time, and the batch is over when `run` returns.
TEST(WorkersTest, EveryJobRunsOnceAndALaneRunsOneJobAtATime) {
    constexpr std::size_t kJobs = 200;
    for (int batch = 0; batch < 3; ++batch) {
        std::array<std::atomic<int>, kJobs> runs{};
        std::array<std::atomic<bool>, Workers::kLanes> busy{};
        std::atomic<int> overlaps = 0, badLanes = 0;
        Workers::shared().run(kJobs, [&](std::size_t index, unsigned lane) {
            if (lane >= Workers::kLanes) return ++badLanes, void();
            if (busy[lane].exchange(true)) ++overlaps;
            volatile double spin = 0;
            for (int i = 0; i < 20000; ++i) spin = spin + i;
            busy[lane] = false;
            ++runs[index];
        });
        for (std::size_t i = 0; i < kJobs; ++i) ASSERT_EQ(runs[i].load(), 1) << "job " << i << " of batch " << batch;
        EXPECT_EQ(overlaps.load(), 0);
        EXPECT_EQ(badLanes.load(), 0);
    }
    unsigned lane = Workers::kLanes;
    Workers::shared().run(1, [&](std::size_t, unsigned on) { lane = on; });
    EXPECT_EQ(lane, 0u) << "a single job runs on the caller's own lane";
}

} // namespace
} // namespace engine
