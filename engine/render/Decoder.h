// Decodes pictures on worker threads from the moment they are asked for, so that the frame that first draws one
// finds its pixels ready, or waits for them rather than decoding a queue of pictures one after the other.
// What is decoded and not yet drawn is kept within a budget; past it, the oldest is let go, and its picture is
// decoded again when it is drawn. Nothing changes about when a picture shows.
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

    // The pixels, once: waits for a worker that is decoding them, or decodes them here if none has begun. None for
    // a file that cannot be decoded, or pixels that were let go.
    std::optional<Image> take();

private:
    friend class Decoder;
    enum class State { Queued, Decoding, Done };

    // The bytes to decode, for whoever claims the work first.
    std::optional<std::string> claim();
    void finish(std::optional<Image> image);
    std::size_t heldBytes();
    void letGo();

    std::mutex mMutex;
    std::condition_variable mDone;
    State mState = State::Queued;
    std::string mBytes;
    std::optional<Image> mImage;
};

class Decoder : public Singleton<Decoder> {
public:
    // Decoded pixels that no frame has drawn yet; they belong to the textures of a screen that has just opened, the
    // frames of its animations and the pictures of controls that wait for a touch.
    static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;
    static constexpr unsigned kMostWorkers = 3;

    ~Decoder();

    // Starts decoding the bytes of a picture file.
    std::shared_ptr<Decoding> decode(std::string file);
    void setBudget(std::size_t bytes);
    // What is kept for the frames to come; the ones being decoded are not counted.
    std::size_t heldBytes();

private:
    void work();
    void keepWithinBudget();

    std::mutex mMutex;
    std::condition_variable mWork;
    std::deque<std::weak_ptr<Decoding>> mQueue;
    // In the order they were done.
    std::deque<std::weak_ptr<Decoding>> mDone;
    std::vector<std::thread> mWorkers;
    std::size_t mBudget = kDefaultBudget;
    bool mStopping = false;
};

} // namespace engine
