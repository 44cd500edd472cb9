/*
 * Decodes each picture once, on a worker or on the thread that wants its pixels, whichever claims
 * it first. Finishing publishes the image and wakes those who wait; the decoding then joins a
 * list, oldest first, that is trimmed to the budget. Both lists hold weak pointers, so a picture
 * its owner drops is skipped. Where both mutexes are held, the decoder's is taken before the
 * decoding's, and that order must stay.
 */
#include "engine/render/Decoder.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Image> Decoding::await() {
    std::unique_lock lock(mMutex);
    mDone.wait(lock, [this] { return mState == State::Done; });
    return mImage;
}

bool Decoding::isDone() {
    const std::scoped_lock lock(mMutex);
    return mState == State::Done;
}

// The state changes under the lock, so only one caller gets the bytes. An empty file still yields
// a value, unlike work already claimed.
std::optional<std::string> Decoding::claim() {
    const std::scoped_lock lock(mMutex);
    if (mState != State::Queued) return std::nullopt;
    mState = State::Decoding;
    return std::exchange(mBytes, {});
}

void Decoding::finish(std::optional<Image> image) {
    {
        const std::scoped_lock lock(mMutex);
        if (image) mImage = std::make_shared<const Image>(std::move(*image));
        // Failure counts as done too, with a null image; otherwise waiters would sleep forever.
        mState = State::Done;
    }
    mDone.notify_all();
}

std::size_t Decoding::heldBytes() {
    const std::scoped_lock lock(mMutex);
    return mImage ? sizeof(Pixel) * mImage->width() * mImage->height() : 0;
}

// Drops only this reference, so whoever holds the image keeps it. The state stays done and the
// bytes are gone: later requests get null.
void Decoding::letGo() {
    const std::scoped_lock lock(mMutex);
    mImage.reset();
}

Decoder::~Decoder() {
    {
        const std::scoped_lock lock(mMutex);
        // Set under the lock, so no worker can miss it between testing and sleeping. Pictures
        // still queued are left undecoded.
        mStopping = true;
    }
    mWork.notify_all();
    for (std::thread& worker : mWorkers) worker.join();
}

std::shared_ptr<Decoding> Decoder::decode(std::string bytes) {
    auto decoding = std::make_shared<Decoding>(std::move(bytes));
    {
        const std::scoped_lock lock(mMutex);
        if (mWorkers.empty()) {
            Image::prepareDecoders();
            // Leaves a core for the caller: eight cores give three workers, and two, or an unknown
            // count of zero, give one.
            const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
            for (unsigned i = 0; i < count; ++i) mWorkers.emplace_back(&Decoder::work, this);
        }
        mQueue.push_back(decoding);
    }
    mWork.notify_one();
    return decoding;
}

std::shared_ptr<Decoding> Decoder::keep(std::shared_ptr<const Image> image) {
    auto decoding = std::make_shared<Decoding>(std::move(image));
    remember(decoding);
    return decoding;
}

std::shared_ptr<const Image> Decoder::pixels(const std::shared_ptr<Decoding>& decoding) {
    if (const auto bytes = decoding->claim()) decoding->finish(Image::decode(*bytes));
    // The image is held before the decoding is remembered, since trimming may let it go at once.
    auto image = decoding->await();
    if (image) remember(decoding);
    return image;
}

void Decoder::remember(const std::shared_ptr<Decoding>& decoding) {
    {
        const std::scoped_lock lock(mMutex);
        // Removing the old entry first keeps each decoding listed once, so its bytes are not
        // counted twice.
        std::erase_if(mKept, [&](const auto& entry) {
            const auto other = entry.lock();
            return !other || other == decoding;
        });
        mKept.push_back(decoding);
    }
    // Called after unlocking, because it takes the same mutex, which is not recursive.
    keepWithinBudget();
}

bool Decoder::isReady(const std::shared_ptr<Decoding>& decoding) {
    return decoding->isDone();
}

void Decoder::setBudget(std::size_t bytes) {
    {
        const std::scoped_lock lock(mMutex);
        mBudget = bytes;
    }
    keepWithinBudget();
}

std::size_t Decoder::heldBytes() {
    const std::scoped_lock lock(mMutex);
    std::size_t total = 0;
    for (const auto& entry : mKept)
        if (const auto decoding = entry.lock()) total += decoding->heldBytes();
    return total;
}

void Decoder::work() {
    for (;;) {
        std::shared_ptr<Decoding> decoding;
        {
            std::unique_lock lock(mMutex);
            mWork.wait(lock, [this] { return mStopping || !mQueue.empty(); });
            if (mStopping) {
                Image::releaseDecoderThread();
                return;
            }
            decoding = mQueue.front().lock();
            mQueue.pop_front();
        }
        // Its texture may be gone already, or drawing it may have come first.
        const auto bytes = decoding ? decoding->claim() : std::nullopt;
        if (!bytes) continue;
        decoding->finish(Image::decode(*bytes));
        remember(decoding);
    }
}

// The oldest go first: the pictures of a screen that has just opened are drawn soon, those of a control that waits
// for a touch perhaps never, and those of a screen left long ago are not drawn at another level.
void Decoder::keepWithinBudget() {
    const std::scoped_lock lock(mMutex);
    std::vector<std::pair<std::shared_ptr<Decoding>, std::size_t>> held;
    std::size_t total = 0;
    for (const auto& entry : mKept)
        if (auto decoding = entry.lock())
            if (const std::size_t bytes = decoding->heldBytes()) {
                held.emplace_back(std::move(decoding), bytes);
                total += bytes;
            }
    mKept.clear();
    // With a budget of 48 and sizes 20, 20 and 20, the total of 60 loses the oldest and the other
    // two stay at 40. Entries without pixels have already dropped out.
    for (auto& [decoding, bytes] : held) {
        if (total > mBudget) {
            decoding->letGo();
            total -= bytes;
        } else {
            mKept.push_back(decoding);
        }
    }
}

} // namespace engine
