/*
 * Carries HTTP requests to the gateway and its answers back. A pre-routing check turns away
 * unsuitable requests, then one GET and one POST handler take every path and finish in `send`,
 * which applies the delay, the status and a possible break in the body. `listen` must bind first,
 * because the world's address includes a port that may be known only then.
 */
#include "server/gateway/Listener.h"

#include "server/gateway/Gateway.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t kLargestBody = 256 * 1024;
constexpr std::size_t kLongestPath = 200;

void send(const Response& answer, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    response.status = answer.status;
    if (!answer.cutOff) return response.set_content(answer.body, answer.type);
    // The declared size is the whole body, but only the first half is written: 50 bytes of 100.
    // Returning false then ends the transfer. The lambda owns a copy of the body because it runs
    // after `send` has returned.
    response.set_content_provider(answer.body.size(), answer.type,
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

void listen(Gateway& gateway, const std::string& host, int port) {
    httplib::Server http;
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);
    http.set_payload_max_length(kLargestBody);
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Routes are regular expressions, which recurse on every character of the path.
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        using Result = httplib::Server::HandlerResponse;
        if (request.path.size() <= kLongestPath && !request.is_multipart_form_data()) return Result::Unhandled;
        response.status = kBadRequest;
        return Result::Handled;
    });
    http.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        send(gateway.get(request.path), response);
    });
    http.Post(".*", [&](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
        std::string body;
        // Returning false stops the reading, so the body cannot grow far past the limit. Exactly
        // 262144 bytes still pass; a failed read is answered with 413 and never reaches the
        // gateway.
        const bool whole =
            read([&](const char* data, std::size_t size) { return body.append(data, size).size() <= kLargestBody; });
        send(whole ? gateway.post(request.path, body) : Response{kTooLarge}, response);
    });

    const int bound = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    gateway.world().address = fmt::format("{}:{}", host, bound);
    fmt::print("listening on {}\n", gateway.world().address);
    // Output to a pipe is buffered, and the next call blocks for as long as the server runs.
    std::fflush(stdout);
    if (!http.listen_after_bind()) throw std::runtime_error("the listening socket failed");
}

} // namespace server
