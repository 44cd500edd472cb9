/*
 * Sends requests through the shared HttpClient, either over a real connection to a Peer on this
 * machine or to a function set as the transport. An answer is fetched on a worker, waitForAnswers
 * blocks until it is there, and the callback runs on the test's thread when Director::update or
 * deliverAnswers hands it over. The transport is a setting of the shared client, so tests with
 * real connections need `transfer` in place.
 */
#include "engine/http/HttpClient.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/http/Transfer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Takes one connection on a free port, reads up to `awaited`, and sends `answer`; then hangs up or stays silent.
class Peer {
public:
    Peer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mSocket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address was bound with port 0, for which the system picks a free port; this asks
        // which one it was.
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~Peer() { close(mSocket); }

    void serve(std::string awaited, std::string answer, bool hangsUp, std::chrono::milliseconds pausePerLine = {}) {
        // Listening begins before the thread does, so a client may connect as soon as `serve`
        // returns, even if `accept` has not been reached.
        listen(mSocket, 1);
        mThread = std::jthread([=, this] {
            const int connection = accept(mSocket, nullptr, nullptr);
            std::string heard;
            char byte;
            while (!heard.ends_with(awaited) && read(connection, &byte, 1) == 1) heard += byte;
            // Sent byte by byte, so that the pause can fall after each line. MSG_NOSIGNAL turns a
            // send to a client that has gone into an error instead of a signal that would end the
            // test program.
            for (const char next : answer) {
                ::send(connection, &next, 1, MSG_NOSIGNAL);
                if (next == '\n') std::this_thread::sleep_for(pausePerLine);
            }
            while (!hangsUp && read(connection, &byte, 1) == 1) continue;
            // A peer that does not hang up gets here once the client closes its side or the read
            // fails; until then the client meets silence and not an end.
            close(connection);
        });
    }

    std::string url;

private:
    int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    // Declared last and so destroyed first: its destructor joins the thread while mSocket, which
    // the thread reads, still exists.
    std::jthread mThread;
};

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    HttpClient& client = HttpClient::shared();
    // The callback writes to a local of this function, so it has to run before the return; the
    // update below sees to that.
    client.send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
    client.waitForAnswers();
    // The answer has arrived but waits for delivery: the callback has not run, and the client does
    // not count as idle.
    EXPECT_FALSE(response || client.isIdle()) << "only a frame delivers";
    Director::shared().update(0);
    EXPECT_TRUE(client.isIdle());
    // Throws if the callback did not run, which fails the test.
    return response.value();
}

TEST(HttpClient, CarriesBinaryBodiesBothWays) {
    Peer peer;
    // The `s` suffix keeps the bytes after the zero. The peer answers once it has heard this very
    // body, so one that was cut or escaped on the way would get no answer.
    peer.serve("a \0%b"s, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx\0y"s, true);
    const HttpResponse response = fetch({HttpRequest::Method::Post, peer.url, "a \0%b"s, "mine"});
    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.body, "x\0y"s);
    EXPECT_EQ(response.tag, "mine");
}

TEST(HttpClient, AnAnswerThatIsCutOffOrStallsIsNoAnswer) {
    HttpClient::shared().setTimeoutForRead(0.2);
    for (const bool hangsUp : {true, false}) {
        Peer peer;
        // Ten bytes are promised and four are sent. The peer then closes, or stays silent beyond
        // the 0.2 s timeout; either way the part that came is dropped.
        peer.serve("\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", hangsUp);
        const HttpResponse response = fetch({.url = peer.url});
        EXPECT_EQ(response.status, HttpResponse::kNoAnswer);
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpClient, ASlowAnswerThatKeepsComingIsWaitedFor) {
    // With 33 lines at 40 ms each the answer takes about 1.3 s, longer than this timeout, which
    // must therefore measure silence and not the whole transfer.
    HttpClient::shared().setTimeoutForRead(1);
    std::string answer = "HTTP/1.1 200 OK\r\n";
    for (int line = 0; line < 30; ++line) answer += "Patience: more\r\n";
    Peer peer;
    peer.serve("\r\n\r\n", answer + "Content-Length: 4\r\n\r\nlate", true, std::chrono::milliseconds(40));
    EXPECT_EQ(fetch({.url = peer.url}).body, "late");
}

TEST(HttpClient, AnswersKeepTheirCallbacksWhenACallbackDelivers) {
    HttpClient& client = HttpClient::shared();
    // Each answer carries its request's url as the body, which shows whether it reached the right
    // callback.
    client.setTransport([](const HttpRequest& request, auto, auto) { return HttpResponse{200, request.url}; });
    std::string second, third;
    client.send({.url = "first"}, [&] {
        client.send({.url = "third"}, [&](const HttpResponse& answer) { third = answer.body; });
        client.waitForAnswers();
        // Delivers from inside a delivery, while the answer to "second" may still be waiting its
        // turn in the outer one.
        client.deliverAnswers();
    });
    client.send({.url = "second"}, [&](const HttpResponse& answer) { second = answer.body; });
    client.waitForAnswers();
    client.deliverAnswers();
    EXPECT_EQ(second, "second");
    EXPECT_EQ(third, "third");
}

// The worker reads a JSON answer, so that the thread that takes it has only to use it.
TEST(HttpClient, AJsonAnswerComesRead) {
    HttpClient& client = HttpClient::shared();
    client.setTransport([](const HttpRequest& request, auto, auto) {
        return HttpResponse{request.url == "refused" ? 500 : 200, request.body};
    });
    const struct {
        const char* url;
        std::string body;
        bool readsJson;
        std::optional<Json> read;
    } cases[] = {
        {"ok", R"({"list":[1,2]})", true, Json{{"list", Json::array({1, 2})}}},
        {"ok", "not JSON", true, std::nullopt},
        {"refused", R"({"list":[]})", true, std::nullopt},
        {"ok", R"({"list":[]})", false, std::nullopt},
    };
    // The JSON is there when it was asked for, the status is a success and the body parses. The
    // body itself comes through in each case.
    for (const auto& [url, body, readsJson, read] : cases) {
        const HttpResponse response = fetch({.url = url, .body = body, .readsJson = readsJson});
        EXPECT_EQ(response.json, read) << body;
        EXPECT_EQ(response.body, body);
    }
    client.setTransport(transfer);
}

// What the answer's taker makes of a JSON answer is made on the worker too, and the answer taken is freed there: a
// long list costs the thread that takes it neither its reading nor its freeing.
TEST(HttpClient, AnAnswerIsReadAheadAndFreedOnTheWorker) {
    // What the worker made of the list, which tells on which thread it was freed.
    struct ReadList {
        int size;
        std::atomic<std::thread::id>* freedOn;
        ~ReadList() { freedOn->store(std::this_thread::get_id()); }
    };
    HttpClient& client = HttpClient::shared();
    client.setTransport([](const HttpRequest& request, auto, auto) { return HttpResponse{200, request.body}; });
    // A default thread id equals that of no running thread, so `none` stands for "has not
    // happened".
    const std::thread::id here = std::this_thread::get_id(), none;
    for (const bool isJson : {true, false}) {
        SCOPED_TRACE(isJson);
        std::atomic<std::thread::id> readOn, freedOn;
        std::optional<int> taken;
        const auto readAhead = [&](const Json& json) -> std::any {
            readOn = std::this_thread::get_id();
            // Held by a shared pointer, since std::any copies what it holds and the destructor of
            // a copied ReadList would report a freeing too early.
            return std::make_shared<const ReadList>(json["list"].size(), &freedOn);
        };
        client.send({.body = isJson ? R"({"list":[1,2]})" : "not JSON", .readsJson = true, .readAhead = readAhead},
                    [&](const HttpResponse& answer) {
                        // The pointer form of any_cast gives null for an empty `any`, so without
                        // JSON `taken` stays unset.
                        if (const auto* read = std::any_cast<std::shared_ptr<const ReadList>>(&answer.readAhead))
                            taken = (*read)->size;
                    });
        client.waitForAnswers();
        Director::shared().update(0);
        EXPECT_EQ(taken, isJson ? std::optional(2) : std::nullopt);
        EXPECT_EQ(readOn.load() != none, isJson);
        EXPECT_NE(readOn.load(), here);
        // The freeing follows the delivery on another thread, so it is given up to 5 s. The list
        // writes to `freedOn`, a local of this round, and must be gone before the round ends.
        for (int wait = 0; isJson && freedOn.load() == none && wait < 500; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(freedOn.load() != none, isJson);
        EXPECT_NE(freedOn.load(), here);
    }
    client.setTransport(transfer);
}

// A read-ahead that throws costs its answer only the read-ahead: the taker has the JSON, and the worker goes on.
TEST(HttpClient, AReadAheadThatThrowsLeavesTheJsonToTheTaker) {
    HttpClient& client = HttpClient::shared();
    client.setTransport([](const HttpRequest& request, auto, auto) { return HttpResponse{200, request.body}; });
    std::vector<std::string> taken;
    for (const bool throws : {true, false}) {
        const auto readAhead = [throws](const Json& json) -> std::any {
            if (throws) throw std::runtime_error("unreadable");
            return json["list"].size();
        };
        client.send({.body = R"({"list":[1,2]})", .readsJson = true, .readAhead = readAhead},
                    [&](const HttpResponse& answer) {
                        taken.push_back((answer.json ? answer.json->toString() : "no JSON") +
                                        (answer.readAhead.has_value() ? ", read ahead" : ", not read ahead"));
                    });
    }
    // Both requests are under way before the wait, so the second answer also shows that the worker
    // outlived the exception of the first.
    client.waitForAnswers();
    Director::shared().update(0);
    EXPECT_THAT(taken, testing::ElementsAre(R"({"list":[1,2]}, not read ahead)", R"({"list":[1,2]}, read ahead)"));
    client.setTransport(transfer);
}

TEST(HttpClient, ARefusedConnectionAndALocalFileAreNoAnswer) {
    // Bound but not listening, as `serve` is not called, so a connection to its port is refused.
    const Peer deaf;
    for (const std::string& url : {deaf.url, "file:///proc/self/status"s}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, HttpResponse::kNoAnswer);
        EXPECT_NE(response.error, "");
    }
}

TEST(HttpClient, AnOwnerThatIsGoneHearsNothingAndTheNextGetsItsOwnAnswer) {
    HttpClient& client = HttpClient::shared();
    client.setTransport([](const HttpRequest& request, auto, auto) { return HttpResponse{200, request.url}; });
    {
        const Lifetime owner;
        client.send({.url = "first"}, {&owner, [] { ADD_FAILURE(); }});
    }
    // This fetch's update also delivers the first answer, whose owner is gone; its callback would
    // report the failure here.
    EXPECT_EQ(fetch({.url = "second"}).body, "second");
}

} // namespace
} // namespace engine
