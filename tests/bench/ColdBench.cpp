// Every screen cold: a fresh game in a process of its own, which logs in, reaches the world map and opens that one
// screen, so that no screen before it has decoded, placed or built anything for it. The world map's own row is the
// time from the frame that takes the login's reply to the end of the map's first drawn frame, every frame drawn as a
// host draws them.
#include "tests/bench/Cold.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/storage/TemporaryFolder.h"
#include "host/drive/Player.h"
#include "host/drive/Script.h"
#include "host/services/ServerProcess.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Play.h"

namespace bench {
namespace {

using engine::Json;

constexpr int kMostLoginFrames = 60 * 60;
constexpr int kTapEvery = 30; // frames between the taps of the way in, while nothing is waiting

// The screens' own server, apart from the one whose clock the aging account moves on by a year.
host::ServerProcess& coldServer() {
    static const engine::TemporaryFolder folder;
    static host::ServerProcess server({"--controls", "--data", (folder.path() / "server").string(), "--seed", "1",
                                       "--at", std::to_string(kStartTime), "--player", "veteran"});
    return server;
}

// From the login screen up to the first drawn frame of the world map, each frame drawn; the milliseconds from the
// start of the frame before the map's, which took the login's reply, to the end of the map's.
double logInDrawingEachFrame(host::Game& game) {
    Clock::time_point previous = Clock::now();
    for (int frame = 0; frame < kMostLoginFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        timedFrame(game);
        const Json status = game.ask("status");
        if (status["state"] == Json(kWorldMap)) return millisecondsSince(previous);
        previous = start;
        if (frame % kTapEvery != kTapEvery - 1 || game.isWaiting(status)) continue;
        const std::string top = host::topScreen(status);
        const char* way = top == kLogin ? "onBtnEnter" : top == "DlgNotice" ? "onBtnClose" : nullptr;
        try {
            if (way) host::tapTarget(game, {{"name", way}});
        } catch (const host::CommandError&) {
            // not ready yet
        }
    }
    throw std::runtime_error("the world map was not reached");
}

} // namespace

int runColdScreen(const char* name, const char* serverAddress) {
    const engine::TemporaryFolder folder;
    auto game = std::make_unique<host::Game>(freshGame(serverAddress, folder.path()));
    game->surface();
    const double login = logInDrawingEachFrame(*game);
    host::enterGame(*game); // past the welcome dialogs
    const bool map = std::string_view(name) == kWorldMap;
    double first = login;
    if (!map) {
        for (int frame = 0; frame < host::Game::kFramesPerSecond / 2; ++frame) hostFrame(*game);
        first = openTimed(*game, name, {}, true).ms;
    }
    Frames frames;
    for (int frame = 0; frame < kTimedFrames; ++frame) frames.add(timedFrame(*game));
    const std::string line = fmt::format("{} {} {} {} {}\n", login, first, percentile(frames.us, 0.99),
                                         frames.drawCalls, static_cast<double>(frames.textureBytes) / kMiB);
    game.reset();
    return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? EXIT_SUCCESS
                                                                                               : EXIT_FAILURE;
}

void measureColdScreen(benchmark::State& state, const std::string& name) {
    const std::string where = "cold/" + name, address = coldServer().address();
    for (auto _ : state) {
        Child child = spawnSelf({kColdScreenFlag, name, address});
        std::string answer;
        char buffer[256];
        for (ssize_t got = 0; child.isRunning() && (got = read(child.output, buffer, sizeof buffer)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
        double login = 0, first = 0, p99 = 0, textures = 0;
        int drawCalls = 0;
        const bool parsed =
            std::sscanf(answer.c_str(), "%lf %lf %lf %d %lf", &login, &first, &p99, &drawCalls, &textures) == 5;
        if (!child.wait() || !parsed) return state.SkipWithError("the cold game did not open its screen");
        state.counters["login_reply_to_map_ms"] = login;
        state.counters["first_open_ms"] = first;
        state.counters["frame_us_p99"] = p99;
        state.counters["draw_calls"] = drawCalls;
        state.counters["texture_MiB"] = textures;
        Figures& figures = Figures::shared();
        figures.note("cold first opening", first, where);
        figures.note("cold frame_us p99", p99, where);
        if (name == kWorldMap) figures.note("world map after the login's reply", login, where);
    }
}

} // namespace bench
