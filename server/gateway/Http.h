// A request and its answer, apart from any socket.
#pragma once

#include <string>

namespace server {

struct Response {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    bool cutOff = false; ///< The connection breaks before the body is complete.
    int delayMs = 0;
};

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerFault = 500;
constexpr int kUnavailable = 503;

} // namespace server
