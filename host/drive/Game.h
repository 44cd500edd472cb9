// One run of the library, on a virtual clock and with no display. Its server's clock follows.
#pragma once

#include <functional>
#include <memory>

#include "game/include/velmora.h"
#include "host/drive/Record.h"
#include "host/services/HeadlessSurface.h"
#include "host/services/Services.h"

namespace host {

struct GameSetup {
    Device device;
    std::filesystem::path data;
    std::filesystem::path shots; // where the sweep puts its pictures; empty for nowhere
    std::uint64_t seed = 0, installSeed = 0;
    double now = 0;
    bool ownsServer = false;
};

class Game {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Game(GameSetup setup);
    Game(const Game&) = delete;
    ~Game();

    const GameSetup& setup() const { return mSetup; }
    double now() const { return mSetup.now + static_cast<double>(mFrames) / kFramesPerSecond; }
    void setNow(double now);

    void runFrame();
    void run(double seconds);
    // Runs frames until no request and no answer of the host is waiting; a few at least, and a few seconds at most.
    // `frame` runs each in place of `runFrame`, for a caller that draws them.
    void settle(const std::function<void()>& frame = {});
    bool isWaiting(const Json& status) const { return (status["waiting"].asBool() && !mHolds) || services.hasQueued(); }
    void holdAnswers(bool holds);

    // Throws the query's error.
    Json ask(const char* query, const Json& arguments = {}) const;
    // Posts to the server's test controls.
    Json control(const Json& request);

    // The context is made when pixels are first needed.
    HeadlessSurface& surface();
    void loseContext();

    Services services;
    Record requests, calls;
    std::vector<std::string> downloads;
    std::vector<std::string> contentErrors; // those that the script has not expected

private:
    const char* onCall(const char* json);
    void onRequest(std::string_view url, std::string_view body);
    void onLog(VelmoraLogLevel level, const std::string& message);
    void syncServerClock();

    GameSetup mSetup;
    std::unique_ptr<HeadlessSurface> mSurface;
    std::string mAnswer;
    std::int64_t mFrames = 0, mServerSecond = 0;
    bool mHolds = false;
};

} // namespace host
