// The real program on a real socket.
#include "tests/server/ServerTest.h"

#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace server {
namespace {

// Runs the server as a child process on a data folder of its own. The folder outlives a stop and
// start, which lets a test see what a killed server had kept.
class ServerProcess : public testing::Test {
protected:
    ServerProcess() {
        std::filesystem::create_directories(mFolder);
        start();
    }
    ~ServerProcess() override {
        stop(SIGTERM);
        std::filesystem::remove_all(mFolder);
    }

    void start() {
        // The shell prints its own process id and then becomes the server through exec, so that id
        // is the server's. Without exec a signal would reach only the shell. Errors are appended
        // to a log in the data folder, so it survives restarts and is searched for secrets too.
        const std::string line =
            fmt::format("echo $$; exec '{0}/velmora-server' --player veteran --data '{1}' 2>>'{1}/log'",
                        programFolder().string(), mFolder.string());
        mOutput = popen(line.c_str(), "r");
        // This waits until the server announces its port, so no request is sent before then. The
        // port is read again on each start.
        ASSERT_EQ(std::fscanf(mOutput, "%d listening on 127.0.0.1:%hu", &mPid, &mPort), 2);
    }

    void stop(int signal) {
        // An id of 0 would signal the test's own process group.
        if (mPid > 0) kill(mPid, signal);
        // pclose waits for the process to end, so a new server never shares the folder with the
        // old one.
        pclose(mOutput);
    }

    std::string exchange(const std::string& request) const {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(mPort), {htonl(INADDR_LOOPBACK)}};
        std::string answer;
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // The server may die in mid-exchange; without MSG_NOSIGNAL the resulting SIGPIPE would
            // end the test program.
            send(connection, request.data(), request.size(), MSG_NOSIGNAL);
            std::array<char, 4096> chunk;
            // The answer ends when the server closes the connection or it breaks. A failed
            // connection gives an empty answer.
            for (ssize_t size; (size = recv(connection, chunk.data(), chunk.size(), 0)) > 0;)
                answer.append(chunk.data(), size);
        }
        close(connection);
        return answer;
    }

    std::string post(const std::string& path, const std::string& body) const {
        return exchange(fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body));
    }

    Json call(const std::string& command, const Json& params = {}) {
        const Json envelope{{"auth", mAuth},
                            {"gid", 10001},
                            {"pid", "d"},
                            {"data", Json::array({Json{{"cmd", command}, {"params", params}}})}};
        const std::string answer =
            post(fmt::format("/{}/www/json/gateway.php", command.starts_with("GameInit") ? "ZRACenter" : "s1"),
                 "params=" + envelope.dump());
        // The answer's JSON starts at the first brace. With none, find gives npos, which substr
        // would throw on; the minimum turns it into an empty text and so a null reply, which ends
        // the purchase loop below.
        const Json reply = Json::parse(answer.substr(std::min(answer.find('{'), answer.size()))).value_or(Json());
        const Json& data = reply["result"][0]["data"];
        // A reply may bring a new auth, which every later call must send.
        if (data.has("auth")) mAuth = data["auth"].asText();
        return data;
    }

    const std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / fmt::format("velmora-server-{}", getpid());
    std::FILE* mOutput = nullptr;
    int mPid = 0;
    std::uint16_t mPort = 0;
    std::string mAuth;
};

TEST_F(ServerProcess, AKillAtAnyMomentLosesAndDoublesNothing) {
    call("GameInitByPid");
    int bought = 0;
    for (const int milliseconds : {3, 40, 90}) {
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            kill(mPid, SIGKILL);
        });
        while (call("BuyCoin", {{"num", 1}}).has("coin")) ++bought;
        // The killer reads mPid, which start overwrites, so it must be done before the restart.
        killer.join();
        stop(SIGKILL);
        start();
        // If five purchases were answered before the kill, this one must be number 6: a lower
        // count means one was lost, a higher one that more were kept than answered. The auth from
        // before the kill is still used.
        EXPECT_EQ(call("BuyCoin", {{"num", 1}})["buyCoinTimes"], ++bought);
    }
}

TEST_F(ServerProcess, AnswersHostileRequestsWithAnError) {
    using testing::StartsWith;
    EXPECT_THAT(post("/s1/www/json/gateway.php", std::string(300'000, 'x')), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(post("/control", R"({"advance":1})"), StartsWith("HTTP/1.1 404"));
    for (const std::string& path :
         {std::string("/s1/config2/%2e%2e/server/x"), std::string(7000, '/'), std::string(" ")})
        EXPECT_THAT(exchange("GET " + path + " HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 4"));
    // The same process must still serve an ordinary call after all of these.
    EXPECT_TRUE(call("GameInitByPid").has("player"));
}

TEST_F(ServerProcess, WritesNoSecretDown) {
    const std::string key = call("GameInitByPid")["player"]["key"].asText();
    ASSERT_TRUE(call("BindMail", {{"mail", "a@b.c"}, {"password", "hunter2"}}).has("player"));
    call("GetSelfInfo");
    // The server is still running, so its files are searched as they stand in use, its log among
    // them.
    for (const auto& file : std::filesystem::directory_iterator(mFolder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        for (const std::string& secret : {key, mAuth.substr(4, 32), std::string("hunter2")})
            EXPECT_EQ(bytes.str().find(secret), std::string::npos) << file.path();
    }
}

} // namespace
} // namespace server
