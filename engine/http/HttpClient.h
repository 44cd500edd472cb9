// Runs requests one after another on a worker thread. Answers arrive at the start of a frame, never inside `send`.
#pragma once

#include <deque>
#include <memory>
#include <stop_token>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "engine/http/HttpMessage.h"

namespace engine {

class HttpClient : public Singleton<HttpClient>, public Lifetime {
public:
    // Runs on the worker thread.
    using Transport = std::function<HttpResponse(const HttpRequest&, const HttpTimeouts&, std::stop_token)>;

    HttpClient();
    ~HttpClient() override;

    void send(HttpRequest request, Callback<const HttpResponse&> onAnswer);

    // These hold for the requests sent from now on.
    void setTimeoutForConnect(double seconds) { mTimeouts.connectSeconds = seconds; }
    void setTimeoutForRead(double seconds) { mTimeouts.readSeconds = seconds; }
    void setTransport(Transport transport) { mTransport = std::move(transport); }

    // Every request has been answered, and its callback called.
    bool isIdle() const { return mCallbacks.empty(); }
    // Blocks until every transfer has ended, so that the next frame delivers them all whatever the network's speed.
    void waitForAnswers();
    // Calls back for the transfers that have ended. Every frame does so.
    void deliverAnswers();
    // While answers are held, requests still go out.
    void setHoldsAnswers(bool holds) { mHoldsAnswers = holds; }
    // Sees each request as it is sent.
    void setObserver(Callback<const HttpRequest&> observer) { mObserver = std::move(observer); }

private:
    class Worker;

    std::unique_ptr<Worker> mWorker;
    std::deque<Callback<const HttpResponse&>> mCallbacks;
    Callback<const HttpRequest&> mObserver;
    Transport mTransport;
    HttpTimeouts mTimeouts;
    bool mHoldsAnswers = false;
};

} // namespace engine
