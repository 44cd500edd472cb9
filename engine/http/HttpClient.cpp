#include "engine/http/HttpClient.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/http/Transfer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A read-ahead that fails leaves the answer as if none had been asked for: its taker reads the JSON on its own thread,
// where a failure surfaces as it would have without the read-ahead, and the worker goes on with the next request.
std::any readAhead(const HttpRequest& request, const Json& json) {
    try {
        return request.readAhead(json);
    } catch (...) {
        return {};
    }
}

} // namespace

// Only plain values cross to the thread; the callbacks stay with the client, in the same order.
class HttpClient::Worker {
public:
    struct Job {
        HttpRequest request;
        HttpTimeouts timeouts;
        Transport transport;
    };

    void add(Job job) {
        const std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(job));
        mChanged.notify_all();
    }

    void waitUntilDone() {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mJobs.empty(); });
    }

    std::size_t answerCount() {
        const std::lock_guard lock(mMutex);
        return mAnswers.size();
    }

    // Freed on this thread, out of the way of the frames.
    void drop(HttpResponse answer) {
        const std::lock_guard lock(mMutex);
        mSpent.push_back(std::move(answer));
        mChanged.notify_all();
    }

    std::optional<HttpResponse> takeAnswer() {
        const std::lock_guard lock(mMutex);
        if (mAnswers.empty()) return std::nullopt;
        HttpResponse answer = std::move(mAnswers.front());
        mAnswers.pop_front();
        return answer;
    }

private:
    void run(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        while (mChanged.wait(lock, stop, [&] { return !mJobs.empty() || !mSpent.empty(); }) && !stop.stop_requested()) {
            if (!mSpent.empty()) {
                std::deque<HttpResponse> spent = std::exchange(mSpent, {});
                lock.unlock();
                spent.clear();
                lock.lock();
                continue;
            }
            const Job job = std::move(mJobs.front());
            lock.unlock();
            HttpResponse answer = job.transport(job.request, job.timeouts, stop);
            answer.tag = job.request.tag;
            // A long list read here costs the game's frames nothing.
            if (job.request.readsJson && answer.isOk() && !answer.json) answer.json = Json::parse(answer.body);
            if (answer.json && job.request.readAhead) answer.readAhead = readAhead(job.request, *answer.json);
            lock.lock();
            mJobs.pop_front();
            mAnswers.push_back(std::move(answer));
            mChanged.notify_all();
        }
    }

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::deque<Job> mJobs; // the first is in progress
    std::deque<HttpResponse> mAnswers;
    std::deque<HttpResponse> mSpent; // taken, to be freed
    std::jthread mThread{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient::HttpClient() : mWorker(std::make_unique<Worker>()), mTransport(transfer) {
    Director::shared().addFrameHook({this, &HttpClient::deliverAnswers});
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback<const HttpResponse&> onAnswer) {
    mObserver(request);
    mCallbacks.push_back(std::move(onAnswer));
    mWorker->add({std::move(request), mTimeouts, mTransport});
}

void HttpClient::waitForAnswers() {
    if (!isIdle()) mWorker->waitUntilDone();
}

void HttpClient::deliverAnswers() {
    if (isIdle()) return;
    // One at a time, so that answers and callbacks stay paired when a callback holds or delivers the rest.
    for (std::size_t due = mWorker->answerCount(); due > 0 && !mHoldsAnswers; --due) {
        auto answer = mWorker->takeAnswer();
        if (!answer) return;
        const auto callback = std::move(mCallbacks.front());
        mCallbacks.pop_front();
        callback(*answer);
        mWorker->drop(*std::move(answer));
    }
}

} // namespace engine
