/*
 * Performs one exchange on a fresh libcurl handle and blocks until it ends. The callbacks share
 * one `Progress` on the stack of `transfer`: it gathers the body and notes when there was last a
 * sign of life, from which `shouldGiveUp` measures the silence. A failed exchange returns an error
 * text and leaves the status at `kNoAnswer`.
 */
#include "engine/http/Transfer.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// 64 MiB, or 67,108,864 bytes. A body that would grow past it fails the transfer instead of being
// cut short.
constexpr std::size_t kLargestBody = 64 << 20;
constexpr long kMostRedirects = 5;

struct Progress {
    const HttpTimeouts& timeouts;
    std::stop_token stop;
    std::string body;
    // Empty until then, so that the read timeout does not run during the name lookup and the
    // connecting, which have their own limit.
    std::optional<Clock::time_point> lastHeard; // from the connection on
    curl_off_t sent = 0;
};

int onConnected(Progress* progress, char*, char*, int, int) {
    progress->lastHeard = Clock::now();
    return CURL_PREREQFUNC_OK;
}

// libcurl takes a count other than `size` for a failure, so returning 0 ends the transfer with a
// write error.
std::size_t onData(char* data, std::size_t, std::size_t size, Progress* progress) {
    if (progress->body.size() + size > kLargestBody) return 0;
    progress->body.append(data, size);
    progress->lastHeard = Clock::now();
    return size;
}

std::size_t onHeader(char*, std::size_t, std::size_t size, Progress* progress) {
    progress->lastHeard = Clock::now();
    return size;
}

// libcurl calls this throughout the transfer, even when nothing moves, and a result other than 0
// aborts it. `sent` is a running total: when it grows, say from 1000 to 5000, the silence starts
// afresh, so a long upload does not time out while it advances.
int shouldGiveUp(Progress* progress, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    if (std::exchange(progress->sent, sent) < sent) progress->lastHeard = Clock::now();
    const std::chrono::duration<double> limit(progress->timeouts.readSeconds);
    return progress->stop.stop_requested() || (progress->lastHeard && Clock::now() - *progress->lastHeard > limit);
}

} // namespace

HttpResponse transfer(const HttpRequest& request, const HttpTimeouts& timeouts, std::stop_token stop) {
    HttpResponse response;
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    // `curl_easy_setopt` is variadic and converts nothing, so each value must already have the
    // exact type that its option expects, hence `1L` and the casts.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };

    // The options below keep pointers to this and to the request's strings, so both must live
    // until the transfer has ended.
    Progress progress{timeouts, std::move(stop)};
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectSeconds * 1000));
    set(CURLOPT_PREREQFUNCTION, onConnected);
    set(CURLOPT_PREREQDATA, &progress);
    set(CURLOPT_HEADERFUNCTION, onHeader);
    set(CURLOPT_HEADERDATA, &progress);
    set(CURLOPT_WRITEFUNCTION, onData);
    set(CURLOPT_WRITEDATA, &progress);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, shouldGiveUp);
    set(CURLOPT_XFERINFODATA, &progress);
    // The body is sent from where it lies, and its explicit size lets it contain zero bytes.
    // Redirects are followed for GET only; a POST gets the redirect itself as its answer.
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
    }

    // What had arrived of the body before a failure is dropped.
    if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
        response.error = result == CURLE_ABORTED_BY_CALLBACK ? "No answer in time" : curl_easy_strerror(result);
        return response;
    }
    // An HTTP error such as 404 gets here as well, with its body; the caller tells it apart by the
    // status.
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(progress.body);
    return response;
}

} // namespace engine
