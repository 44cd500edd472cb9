// A request and its answer, as plain values.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body; // sent as it stands
    std::string tag;  // for the sender's own use
    // The answer is JSON: the client's worker reads it, so that the thread that takes the answer has only to use it.
    bool readsJson = false;
};

struct HttpResponse {
    static constexpr int kNoAnswer = 0, kOk = 200;

    int status = kNoAnswer; // also when the answer was cut off
    std::string body;
    std::string error;        // why there is no answer
    std::string tag;          // the request's
    std::optional<Json> json; // the body read, for a request that `readsJson`, when it is JSON

    bool isOk() const { return status == kOk; }
};

struct HttpTimeouts {
    double connectSeconds = 30;
    double readSeconds = 60; // the longest silence, not the length of the transfer
};

} // namespace engine
