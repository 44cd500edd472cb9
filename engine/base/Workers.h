// Runs a batch of jobs side by side, on a few threads of its own and on the caller's, which takes part and returns once
// every job of the batch is done: for work that a frame waits for and that splits into pieces, such as the new glyphs
// of a label.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

class Workers : public Singleton<Workers> {
public:
    static constexpr unsigned kMostHelpers = 3;
    // Lane 0 is the caller's thread, and each helper has a lane of its own.
    static constexpr unsigned kLanes = kMostHelpers + 1;
    // A lane runs one job at a time, so what a job keeps for its lane (a font face) needs no lock.
    using Job = std::function<void(std::size_t index, unsigned lane)>;

    ~Workers();

    // Runs `job` for every index below `count`. One caller at a time.
    void run(std::size_t count, const Job& job);

private:
    void help(unsigned lane);
    // Takes the next job of the batch, if any is left; with the lock held.
    bool take(std::size_t& index) const;

    std::mutex mMutex;
    std::condition_variable mWork, mDone;
    std::vector<std::thread> mHelpers;
    const Job* mJob = nullptr;
    mutable std::size_t mNext = 0;
    std::size_t mCount = 0, mFinished = 0;
    bool mStopping = false;
};

} // namespace engine
