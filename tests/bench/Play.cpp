/*
 * Steps a game frame by frame on a clock that the caller advances, times those frames, and runs
 * this program again as a child process. An opening first settles the screen's requests, then
 * notes the pictures held, and only then starts its clocks around the opening and one timed frame.
 * Paced frames go through the same timed frame, so both kinds do the same work.
 */
#include "tests/bench/Play.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "game/include/velmora_inspect.h"
#include "host/drive/Sweep.h"

extern char** environ;

namespace bench {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the element at rank part × (n − 1), rounded down, without interpolating: the median of
// five values is index 2, that of four is index 1. `part` must lie between 0 and 1. The vector is
// a copy, because nth_element reorders it.
double percentile(std::vector<double> values, double part) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(part * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

host::GameSetup freshGame(const std::string& serverAddress, const std::filesystem::path& folder) {
    return {.device = {.language = "en", .width = kWidth, .height = kHeight, .serverAddress = serverAddress},
            .data = folder,
            .seed = 1,
            .now = static_cast<double>(kStartTime)};
}

// Answers are awaited and delivered before the clock starts, so their cost stays out of both
// figures. Game time moves by one fixed step, however long the frame really takes.
TimedFrame timedFrame(host::Game& game) {
    velmora_inspect_await_answers();
    game.services.deliver([](const std::string& json) { velmora_call(json.c_str()); });
    velmora_inspect_await_answers();
    game.setNow(game.now() + 1.0 / host::Game::kFramesPerSecond);
    engine::Renderer& renderer = engine::Renderer::shared();
    const auto start = Clock::now();
    velmora_update();
    renderer.buildFrame();
    const double built = millisecondsSince(start);
    renderer.submitFrame();
    game.surface().finish();
    return {built * 1000, millisecondsSince(start) * 1000};
}

namespace {

double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

void hostFrame(host::Game& game) {
    static constexpr auto kRefresh = std::chrono::microseconds(1'000'000 / host::Game::kFramesPerSecond);
    // Starts at the clock's epoch, so the first call does not sleep. It is taken again before the
    // frame is drawn, so the frame's own cost counts towards the next interval, and a late frame
    // is not caught up.
    static Clock::time_point last;
    std::this_thread::sleep_until(last + kRefresh);
    last = Clock::now();
    timedFrame(game);
}

std::vector<std::string> picturesHeld() {
    std::vector<std::string> files = engine::TextureCache::shared().files();
    // Sorted because set_difference here and the binary search in the screens' benchmark rely on
    // it.
    std::ranges::sort(files);
    return files;
}

Opening openTimed(host::Game& game, const std::string& name, const std::function<void()>& beforeOpening, bool asAHost) {
    for (const bool more : {false, true}) {
        game.ask("prepare", {{"name", name}, {"more", more}});
        if (asAHost)
            game.settle([&game] { hostFrame(game); });
        else
            game.settle();
    }
    // Runs once the requests are settled and before the clocks start, so its own cost is not
    // counted.
    if (beforeOpening) beforeOpening();
    const std::vector<std::string> before = picturesHeld();
    const auto start = Clock::now();
    // Counts the calling thread alone; work done on other threads shows only in the wall-clock
    // figure.
    const double cpuStart = threadCpuMilliseconds();
    game.ask("open", {{"name", name}});
    timedFrame(game);
    // Both clocks are read before the pictures are listed again, which keeps the listing out of
    // the figures.
    Opening spent{millisecondsSince(start), threadCpuMilliseconds() - cpuStart};
    std::ranges::set_difference(picturesHeld(), before, std::back_inserter(spent.picturesRead));
    // What the driver records for its scripts would grow with every change, and is none of the game's memory.
    game.requests.take();
    game.calls.take();
    game.downloads.clear();
    return spent;
}

void backToMap(host::Game& game) {
    game.ask("closeDialogs");
    if (game.ask("status")["state"] != engine::Json(kWorldMap)) host::openScreen(game, kWorldMap);
    game.run(0.5);
}

std::string deviceOf(host::Game& game) {
    std::string device;
    game.services.introduce([&](const std::string& call) {
        // A call that does not parse becomes an empty value and is passed over; with no id told,
        // the result is an empty string.
        const engine::Json told = engine::Json::parse(call).value_or(engine::Json());
        if (told.has("deviceId")) device = told["deviceId"].asString();
    });
    return device;
}

// Reads the renderer's counters as they stand, so call it right after the frame it is given. Times
// are all kept for the percentiles, the other two only as peaks.
void Frames::add(const TimedFrame& frame) {
    us.push_back(frame.us);
    wholeUs.push_back(frame.wholeUs);
    drawCalls = std::max(drawCalls, engine::Renderer::shared().getDrawCalls());
    textureBytes = std::max(textureBytes, engine::Renderer::shared().getTextureBytes());
}

Child spawnSelf(const std::vector<std::string>& arguments, bool withInput) {
    int pipe[2], inputPipe[2] = {-1, -1};
    // Closed on exec, so that no other child holds a copy of this one's ends and keeps it from seeing its input end.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {};
    if (withInput && ::pipe2(inputPipe, O_CLOEXEC) != 0) {
        close(pipe[0]);
        close(pipe[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps its standard
    // output while the original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    if (withInput) {
        posix_spawn_file_actions_adddup2(&actions, inputPipe[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, inputPipe[1]);
    }
    std::string self = "/proc/self/exe";
    // Copied because argv needs writable strings; the list must not change once pointers into it
    // are taken.
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{self.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, reading `output` would never reach the end of the
    // file.
    close(pipe[1]);
    if (withInput) close(inputPipe[0]);
    if (spawned != 0) {
        close(pipe[0]);
        if (withInput) close(inputPipe[1]);
        return {};
    }
    return {.pid = child, .output = pipe[0], .input = inputPipe[1]};
}

// Closes the input first, so that a child reading to its end can finish, and the output too, so
// that one still writing cannot block on a full pipe. Anything unread is lost, so read `output`
// beforehand. A second call finds no child and returns false.
bool Child::wait() {
    if (input >= 0) close(std::exchange(input, -1));
    if (output >= 0) close(std::exchange(output, -1));
    int status = 0;
    const bool exited = isRunning() && waitpid(std::exchange(pid, 0), &status, 0) > 0;
    return exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace bench
