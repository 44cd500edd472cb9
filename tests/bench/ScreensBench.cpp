// Every screen of the registry, opened in a logged-in game as the sweep opens it: how long it takes to show, the first
// time and later, what its frames cost, how many draw calls and how much texture memory it takes. A screen joins by
// being registered. Then a thousand screen changes, the start of a fresh process, and a game in the background.
#include "tests/bench/Screens.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/layout/Layout.h"
#include "engine/render/Decoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/app/SceneManager.h"
#include "game/include/velmora_inspect.h"
#include "host/drive/Player.h"
#include "host/drive/Sweep.h"
#include "host/services/ServerProcess.h"
#include "tests/bench/Aging.h"
#include "tests/bench/Bag.h"
#include "tests/bench/Cold.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Play.h"
#include "tests/bench/RawQuads.h"

namespace bench {
namespace {

using engine::Json;
using host::Game;

constexpr int kChanges = 1000;
constexpr int kWarmUpChanges = 100; // enough for the pictures kept for a return to fill their budget
constexpr int kBagPieces = 500;
constexpr int kWayInFrames = 30; // half a second of the loader, at a display's pace

std::int64_t residentBytes() {
    std::int64_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// What the heap holds in use; unlike the resident size, neither its fragments nor the GL driver's own mappings.
std::int64_t heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

// The yardstick of the whole frame: three full-screen layers and 300 blended quads of 64 × 64 in raw GL, in a context
// of its own. Its frames are timed beside each screen's frames, not once before the game starts: a machine that slows
// down for a minute slows both sides of the ratio alike, where a yardstick timed minutes earlier would put it all on
// the screens measured then.
class RawFrame {
public:
    RawFrame() : mQuads(engine::Image::placeholder(kSide, kSide), kLayers + kQuads) {
        for (int i = 0; i < kLayers; ++i) mQuads.set(i, {0, 0, kWidth, kHeight});
        for (int i = 0; i < kQuads; ++i)
            mQuads.set(kLayers + i, engine::Rect{static_cast<float>(i * 7919 % (kWidth - kSide)),
                                                 static_cast<float>(i * 6007 % (kHeight - kSide)), kSide, kSide});
        mQuads.drawFrame();
        mSurface.finish();
    }

    // One frame to the last pixel, as the screens' whole frames are timed, in microseconds. Its context is current
    // afterwards.
    double timeFrame() const {
        mSurface.makeCurrent();
        const auto start = Clock::now();
        mQuads.drawFrame();
        mSurface.finish();
        return millisecondsSince(start) * 1000;
    }

private:
    static constexpr int kLayers = 3, kQuads = 300, kSide = 64;
    const host::HeadlessSurface mSurface{kWidth, kHeight}; // made current before the quads set it up
    RawQuads mQuads;
};

// One game for all screens, logged in as a veteran against a server of its own.
struct Session {
    static Session& shared() {
        static Session session;
        return session;
    }

    Session()
        : server({"--controls", "--data", (folder.path() / "server").string(), "--seed", "1", "--at",
                  std::to_string(kStartTime), "--player", "veteran"}),
          game(freshGame(server.address(), folder.path() / "client")) {
        game.surface();
        host::enterGame(game);
        // A host has drawn every frame of the way in, the world map's among them; the driver draws none. Without
        // this frame, the first screen measured would pay for the first frame that the process ever drew: the
        // drawing programs made, and the world map's pictures placed and its glyphs rasterised.
        timedFrame();
    }

    void backToMap() { bench::backToMap(game); }

    TimedFrame timedFrame() { return bench::timedFrame(game); }
    // Raw frames timed now, one after another, added to `us`; the game's context is current again after them.
    void timeRawFrames(int count, std::vector<double>& us) {
        for (int i = 0; i < count; ++i) us.push_back(raw.timeFrame());
        game.surface().makeCurrent();
    }
    double open(const std::string& name, const std::function<void()>& beforeOpening = {}, bool asAHost = false) {
        return openTimed(name, beforeOpening, asAHost).ms;
    }
    bench::Opening openTimed(const std::string& name, const std::function<void()>& beforeOpening = {},
                             bool asAHost = false) {
        return bench::openTimed(game, name, beforeOpening, asAHost);
    }

    // The pictures kept for a return fill their budget and are let go by turns, and so do the pixels decoded ahead
    // for pictures still to be drawn, so memory is counted without both.
    void settleOnMap() {
        backToMap();
        engine::TextureCache::shared().purge();
        engine::Decoder::shared().setBudget(0);
        engine::Decoder::shared().setBudget(engine::Decoder::kDefaultBudget);
        for (int frame = 0; frame < 3; ++frame) timedFrame();
    }

    const AgingStage& agingStage() {
        if (!aging) aging = makeAgingStage();
        return *aging;
    }

    AgingStage makeAgingStage() {
        return {.serverAddress = server.address(),
                .serverProcess = server.pid(),
                .device = deviceOf(game),
                .startTime = kStartTime,
                .installSeed = game.setup().installSeed,
                .openScreen =
                    [this](const std::string& name) {
                        backToMap();
                        open(name);
                        backToMap();
                        return bench::openTimed(game, name); // the later opening, which decodes no picture
                    },
                .settleOnMap = [this] { settleOnMap(); },
                .enterAgain =
                    [this] {
                        // The game tells the player that he has signed in elsewhere; the login screen is behind.
                        host::openScreen(game, kLogin);
                        game.run(1);
                        game.ask("closeDialogs");
                        host::enterGame(game);
                        // A host draws the loader's frames on the way in, which place what it readied for the world
                        // map; the driver draws none, so the screen measured next would pay for them.
                        for (int frame = 0; frame < kWayInFrames; ++frame) hostFrame(game);
                    }};
    }

    engine::TemporaryFolder folder;
    std::optional<AgingStage> aging;
    const RawFrame raw; // made before the game's surface, so that it draws its frames in a context of its own
    host::ServerProcess server;
    Game game;
};

void measureScreen(benchmark::State& state, const std::string& where, const std::string& name,
                   const std::function<void()>& beforeOpening) {
    Session& session = Session::shared();
    Frames frames;
    // The raw frames are timed just before the screen opens and just after its frames, so that both sides of the
    // ratio see the machine of the same seconds; and each time the world map's half second follows before anything of
    // the screen is timed. A raw frame in another context leaves the caches cold for the frame after it: drawn
    // between the screen's frames, it made the next one's `frame_us` some 5 % dearer.
    constexpr int kRawFramesEachSide = 50;
    std::vector<double> rawUs;
    double first = 0, later = 0;
    std::size_t readAgain = 0;
    for (auto _ : state) {
        session.timeRawFrames(kRawFramesEachSide, rawUs);
        session.backToMap();
        // A host draws its frames while a screen's requests are answered, and they place what the requests readied.
        // So for the later opening too: whatever those frames' purge lets go of what the screen left is read again,
        // as it would be in play, and what the requests readied again is placed in them.
        first = session.open(name, beforeOpening, true);
        for (int frame = 0; frame < kTimedFrames; ++frame) frames.add(session.timedFrame());
        const std::vector<std::string> had = bench::picturesHeld();
        session.timeRawFrames(kRawFramesEachSide, rawUs);
        session.backToMap();
        const bench::Opening again = session.openTimed(name, beforeOpening, true);
        later = again.ms;
        // What the first opening and its frames had and this one read anew: what the frames between let go. A
        // picture that only this opening shows (a fight's battlefield rolled anew) is not counted.
        readAgain = static_cast<std::size_t>(std::ranges::count_if(
            again.picturesRead, [&had](const std::string& file) { return std::ranges::binary_search(had, file); }));
    }
    const int drawCalls = frames.drawCalls;
    const std::size_t textureBytes = frames.textureBytes;
    const double raw = percentile(rawUs, 0.5);
    const double p99 = percentile(frames.us, 0.99), vsRaw = percentile(frames.wholeUs, 0.5) / raw;
    state.counters["frame_us_p99"] = p99;
    state.counters["whole_us_p50"] = percentile(frames.wholeUs, 0.5);
    state.counters["raw_us_p50"] = raw;
    state.counters["vs_raw"] = vsRaw;
    state.counters["draw_calls"] = drawCalls;
    state.counters["texture_MiB"] = static_cast<double>(textureBytes) / kMiB;
    state.counters["first_open_ms"] = first;
    state.counters["later_open_ms"] = later;
    state.counters["read_again"] = static_cast<double>(readAgain);
    Figures& figures = Figures::shared();
    figures.note("frame_us p99", p99, where);
    figures.note("draw calls", drawCalls, where);
    figures.note("whole frame against raw GL", vsRaw, where);
    figures.note("first opening", first, where);
    figures.note("later opening", later, where);
    figures.note("pictures read again in a later opening", static_cast<double>(readAgain), where);
    figures.note("textures", static_cast<double>(textureBytes) / kMiB, where);
}

// After a warm-up, a thousand changes between the registered states, each drawn; memory and live nodes
// are compared back on the world map.
void changeScreens(benchmark::State& state) {
    Session& session = Session::shared();
    std::vector<std::string> names;
    for (const std::string_view name : velmora::SceneManager::stateNames())
        if (name != kLogin && velmora::layout::isRegistered(name)) names.emplace_back(name);
    const auto change = [&](int index) {
        session.game.ask("closeDialogs");
        session.open(names[index % names.size()]);
        session.timedFrame();
    };
    const auto settleOnMap = [&] { session.settleOnMap(); };
    for (auto _ : state) {
        for (int i = 0; i < kWarmUpChanges; ++i) change(i);
        settleOnMap();
        const std::int64_t heap = heapBytes(), resident = residentBytes();
        const int nodes = engine::Node::liveCount();
        for (int i = 0; i < kChanges; ++i) change(i);
        settleOnMap();
        const auto growth = [](std::int64_t before, std::int64_t after) {
            return 100.0 * static_cast<double>(after - before) / static_cast<double>(before);
        };
        const double heapGrowth = growth(heap, heapBytes());
        const int newNodes = engine::Node::liveCount() - nodes;
        state.counters["heap_growth_percent"] = heapGrowth;
        state.counters["rss_growth_percent"] = growth(resident, residentBytes());
        state.counters["node_growth"] = newNodes;
        state.counters["heap_MiB"] = static_cast<double>(heap) / kMiB;
        state.counters["rss_MiB"] = static_cast<double>(resident) / kMiB;
        Figures::shared().note("heap growth over 1000 changes", heapGrowth, "screens/1000-changes");
        Figures::shared().note("live-node growth over 1000 changes", newNodes, "screens/1000-changes");
    }
}

// The host draws nothing in the background; what the library's own threads spend meanwhile.
void stayInBackground(benchmark::State& state) {
    constexpr auto kStay = std::chrono::seconds(5);
    Session& session = Session::shared();
    session.backToMap();
    for (auto _ : state) {
        velmora_enter_background();
        const std::clock_t cpu = std::clock();
        const auto start = Clock::now();
        std::this_thread::sleep_for(kStay);
        const double spent = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC * 1000;
        const double percent = 100 * spent / millisecondsSince(start);
        velmora_enter_foreground();
        session.game.settle();
        state.counters["cpu_percent"] = percent;
        Figures::shared().note("CPU in the background", percent, "background/cpu");
    }
}

// Runs this program again as a game on a fresh folder, up to its first drawn frame of the login screen.
void startProcess(benchmark::State& state) {
    const std::string address = Session::shared().server.address();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        Child child = spawnSelf({kFirstLoginFrameFlag, address});
        char done = 0;
        const bool reached = child.isRunning() && read(child.output, &done, 1) == 1;
        const double spent = millisecondsSince(start);
        child.wait();
        if (!reached) return state.SkipWithError("the game did not reach its login screen");
        times.push_back(spent);
    }
    const double median = percentile(times, 0.5);
    state.counters["first_login_frame_ms"] = median;
    Figures::shared().note("start to first login frame", median, "the median of " + std::to_string(times.size()));
}

} // namespace

int runToFirstLoginFrame(const char* serverAddress) {
    const engine::TemporaryFolder folder;
    Game game(freshGame(serverAddress, folder.path()));
    game.surface();
    constexpr int kMostFrames = 600;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        game.runFrame();
        if (game.ask("status")["state"] != Json(kLogin)) continue;
        velmora_draw();
        game.surface().finish();
        return write(STDOUT_FILENO, "\n", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return EXIT_FAILURE;
}

void registerScreenBenchmarks() {
    const auto add = [](const std::string& name, auto function) {
        return benchmark::RegisterBenchmark(name.c_str(), function)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    add("start/first-login-frame", startProcess)->Iterations(5);
    std::vector<std::string> names;
    for (const auto table : {velmora::SceneManager::stateNames(), velmora::SceneManager::dialogNames()})
        for (const std::string_view name : table)
            if (name != kLogin && velmora::layout::isRegistered(name)) names.emplace_back(name);
    const auto addScreen = [&](const std::string& name) {
        const std::string where = "screen/" + name;
        add(where, [where, name](benchmark::State& state) { measureScreen(state, where, name, {}); });
    };
    for (const std::string& name : names) addScreen(name);
    const std::string bag = "screen/PacketScene/" + std::to_string(kBagPieces) + "-pieces";
    add(bag, [bag](benchmark::State& state) { measureScreen(state, bag, "PacketScene", [] { fillBag(kBagPieces); }); });
    for (const std::string& name : names)
        add("cold/" + name, [name](benchmark::State& state) { measureColdScreen(state, name); });
    add("screens/1000-changes", changeScreens);
    add("background/cpu", stayInBackground);
    add("account/a-year-of-play", [](benchmark::State& state) { ageAnAccount(state, Session::shared().agingStage()); });
    for (const std::string& name : kAgedListScreens)
        add("account/a-year-old/" + name,
            [name](benchmark::State& state) { openAgedList(state, Session::shared().agingStage(), name); });
    // The login screen logs in anew, so it comes last.
    addScreen(kLogin);
}

} // namespace bench
