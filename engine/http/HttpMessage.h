// A request and its answer, as plain values.
#pragma once

#include <string>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body; // sent as it stands
    std::string tag;  // for the sender's own use
};

struct HttpResponse {
    static constexpr int kNoAnswer = 0, kOk = 200;

    int status = kNoAnswer; // also when the answer was cut off
    std::string body;
    std::string error; // why there is no answer
    std::string tag;   // the request's

    bool isOk() const { return status == kOk; }
};

struct HttpTimeouts {
    double connectSeconds = 30;
    double readSeconds = 60; // the longest silence, not the length of the transfer
};

} // namespace engine
