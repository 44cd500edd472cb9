// A request and its answer, as plain values.
#pragma once

#include <any>
#include <functional>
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
    // With `readsJson`: what the answer's taker would make of the JSON read, made on the worker as well, so that a
    // long list reaches that thread as values ready to use. It must touch plain values only, no state of the game. One
    // that throws leaves the answer without its read-ahead.
    std::function<std::any(const Json&)> readAhead;
};

struct HttpResponse {
    static constexpr int kNoAnswer = 0, kOk = 200;

    int status = kNoAnswer; // also when the answer was cut off
    std::string body;
    std::string error;        // why there is no answer
    std::string tag;          // the request's
    std::optional<Json> json; // the body read, for a request that `readsJson`, when it is JSON
    // What the request's `readAhead` made of `json`. The taker may move it out, and leave in it what it replaced: the
    // whole answer is freed on the worker once it has been taken, so that a long one costs the taker nothing to drop.
    mutable std::any readAhead;

    bool isOk() const { return status == kOk; }
};

struct HttpTimeouts {
    double connectSeconds = 30;
    double readSeconds = 60; // the longest silence, not the length of the transfer
};

} // namespace engine
