// Decodes pictures on worker threads from the moment they are asked for, so that the frame that first draws one
// finds its pixels ready, or waits for them rather than decoding a queue of pictures one after the other.
// The pixels stay after that drawing, so that a level of detail drawn later (a figure that grows as it strikes, a
// prize that shrinks as it flies off) is made from them rather than decoded again in its frame. All that is kept is
// held within a budget; past it, what was decoded or placed longest ago is let go, and decoded again if it is drawn
// once more.
// Nothing changes about when a picture shows, nor how.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/Image.h"

namespace engine {

// One picture's decoding, shared by its texture and a worker.
class Decoding {
public:
    explicit Decoding(std::string bytes) : mBytes(std::move(bytes)) {}
    explicit Decoding(std::shared_ptr<const Image> image) : mState(State::Done), mImage(std::move(image)) {}

private:
    friend class Decoder;
    enum class State { Queued, Decoding, Done };

    // The bytes to decode, for whoever claims the work first.
    std::optional<std::string> claim();
    void finish(std::optional<Image> image);
    // Waits for a worker that is decoding them.
    std::shared_ptr<const Image> await();
    bool isDone();
    std::size_t heldBytes();
    void letGo();

    std::mutex mMutex;
    std::condition_variable mDone;
    State mState = State::Queued;
    std::string mBytes;
    std::shared_ptr<const Image> mImage;
};

class Decoder : public Singleton<Decoder> {
public:
    // Decoded pixels: of the textures of a screen that has just opened, the frames of its animations and the pictures
    // of controls that wait for a touch, before they are drawn; and of what was drawn, for its other levels of detail.
    static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;
    static constexpr unsigned kMostWorkers = 3;

    ~Decoder();

    // Starts decoding the bytes of a picture file.
    std::shared_ptr<Decoding> decode(std::string file);
    // Keeps pixels decoded elsewhere, as the most recently drawn. The caller holds them while it uses them, since a
    // budget smaller than they are lets them go at once.
    std::shared_ptr<Decoding> keep(std::shared_ptr<const Image> image);
    // The pixels, for a frame that draws them: waits for a worker that is decoding them, or decodes them here if none
    // has begun. They become the most recently drawn. Null for a file that cannot be decoded, or pixels let go.
    std::shared_ptr<const Image> pixels(const std::shared_ptr<Decoding>& decoding);
    // Whether the pixels are there to take without waiting, or are past taking (a file that cannot be decoded).
    bool isReady(const std::shared_ptr<Decoding>& decoding);
    void setBudget(std::size_t bytes);
    // What is kept for the frames to come; the ones being decoded are not counted.
    std::size_t heldBytes();

private:
    void work();
    // Puts a decoding last in the order of letting go.
    void remember(const std::shared_ptr<Decoding>& decoding);
    void keepWithinBudget();

    std::mutex mMutex;
    std::condition_variable mWork;
    std::deque<std::weak_ptr<Decoding>> mQueue;
    // In the order they were done or last drawn, the oldest first.
    std::deque<std::weak_ptr<Decoding>> mKept;
    std::vector<std::thread> mWorkers;
    std::size_t mBudget = kDefaultBudget;
    bool mStopping = false;
};

} // namespace engine
