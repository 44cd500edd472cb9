/*
 * Hands out the indexes of one batch, under a single mutex, to the caller and up to three helper
 * threads, which start with the first batch and sleep between batches. run returns only once
 * mFinished reaches mCount, so the caller's job object outlives its use by the helpers.
 */
#include "engine/base/Workers.h"

#include <algorithm>

namespace engine {

Workers::~Workers() {
    {
        // Without the lock, a helper just about to wait could miss the wake-up and never be
        // joined.
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mWork.notify_all();
    for (std::thread& helper : mHelpers) helper.join();
}

bool Workers::take(std::size_t& index) const {
    if (!mJob || mNext >= mCount) return false;
    index = mNext++;
    return true;
}

void Workers::run(std::size_t count, const Job& job) {
    if (count == 0) return;
    std::unique_lock lock(mMutex);
    if (mHelpers.empty()) {
        // 8 hardware threads give 3 helpers; an unknown number, reported as 0, gives none.
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostHelpers + 1) - 1;
        for (unsigned lane = 1; lane <= helpers; ++lane) mHelpers.emplace_back(&Workers::help, this, lane);
    }
    mJob = &job;
    mCount = count;
    mNext = mFinished = 0;
    if (count > 1) mWork.notify_all();
    for (std::size_t index = 0; take(index);) {
        lock.unlock();
        job(index, 0);
        lock.lock();
        ++mFinished;
    }
    mDone.wait(lock, [this] { return mFinished == mCount; });
    mJob = nullptr;
}

void Workers::help(unsigned lane) {
    std::unique_lock lock(mMutex);
    for (;;) {
        std::size_t index = 0;
        // The wait condition itself calls take, so a helper wakes with its index already claimed.
        mWork.wait(lock, [&] { return mStopping || take(index); });
        if (mStopping) return;
        const Job& job = *mJob;
        lock.unlock();
        job(index, lane);
        lock.lock();
        if (++mFinished == mCount) mDone.notify_one();
    }
}

} // namespace engine
