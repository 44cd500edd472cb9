/*
 * Runs the library through its C interface frame by frame, with a clock that counts frames from a
 * start the caller can set. The library calls back with the Game itself as its host pointer: host
 * calls are recorded and answered by `services`, requests are recorded as commands or downloads,
 * and messages are printed or kept. `runFrame` is the step on which `run` and `settle` are built.
 * `control` and `onRequest` first bring an owned server's clock up to the game's, so the two agree
 * whenever the server is asked something.
 */
#include "host/drive/Game.h"

#include "engine/http/Transfer.h"
#include "game/include/velmora_inspect.h"

namespace host {

namespace {

constexpr int kFewestSettleFrames = 3, kMostSettleFrames = 3 * Game::kFramesPerSecond;

Game& gameOf(void* host) {
    return *static_cast<Game*>(host);
}

void callLibrary(const std::string& json) {
    velmora_call(json.c_str());
}

engine::HttpResponse postControl(const std::string& address, const Json& request) {
    return engine::transfer({engine::HttpRequest::Method::Post, "http://" + address + "/control", request.toString()});
}

} // namespace

// `services` is declared before `mSetup`, so it reads `setup` before the move empties it. Keep
// that order of members.
Game::Game(GameSetup setup) : services(setup.device, setup.data, setup.installSeed), mSetup(std::move(setup)) {
    const std::string settings = services.settings();
    const VelmoraConfig config{
        .writable_directory = mSetup.data.c_str(),
        .settings = settings.c_str(),
        .seed = mSetup.seed,
        .silent = true,
        .host = this,
        .clock = [](void* host) { return gameOf(host).now(); },
        .call = [](void* host, const char* json) { return gameOf(host).onCall(json); },
        .log = [](void* host, VelmoraLogLevel level, const char* message) { gameOf(host).onLog(level, message); }};
    // A throw here leaves the destructor unrun, so `velmora_shutdown` is called only after a start
    // that succeeded.
    if (!velmora_init(&config)) throw std::runtime_error("the library did not start");
    velmora_inspect_attach([](void* host, const char* url, const char* body) { gameOf(host).onRequest(url, body); },
                           this);
    services.introduce(callLibrary);
    velmora_surface_created(mSetup.device.width, mSetup.device.height);
    runFrame();
}

Game::~Game() {
    velmora_shutdown();
}

// `now()` adds the counted frames to the start, so the count begins again here. After 120 frames
// from 1000 the clock reads 1002; `setNow(5000)` must then give 5000 and not 5002.
void Game::setNow(double now) {
    mSetup.now = now;
    mFrames = 0;
}

// The frame is counted before the answers are delivered, so callbacks made during it already see
// its time.
void Game::runFrame() {
    velmora_inspect_await_answers();
    ++mFrames;
    services.deliver(callLibrary);
    velmora_inspect_await_answers(); // an answer of the host may have sent a request
    velmora_update();
}

void Game::run(double seconds) {
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) runFrame();
}

// The first three frames run without asking for the status, which gives work just begun a chance
// to show as waiting. After them it stops at the first idle status, or at 180 frames.
void Game::settle(const std::function<void()>& frame) {
    for (int count = 0; count < kFewestSettleFrames || (count < kMostSettleFrames && isWaiting(ask("status"))); ++count)
        frame ? frame() : runFrame();
}

// `mHolds` also makes `isWaiting` disregard the library's own waiting; otherwise `settle` would
// run to its limit while answers are held.
void Game::holdAnswers(bool holds) {
    ask("hold", {{"on", mHolds = holds}});
}

Json Game::ask(const char* query, const Json& arguments) const {
    Json answer = Json::parse(velmora_inspect(query, arguments.toString().c_str())).value_or(Json());
    if (answer.has("error")) throw CommandError("{}", answer["error"].asString());
    return answer;
}

Json Game::control(const Json& request) {
    syncServerClock();
    velmora_inspect_await_answers();
    const engine::HttpResponse response = postControl(mSetup.device.serverAddress, request);
    Json reply = Json::parse(response.body).value_or(Json());
    if (!response.isOk() || reply.has("error"))
        throw CommandError("the server refused (status {}): {}{}", response.status, response.error, response.body);
    if (request.has("now")) setNow(request["now"].asDouble());
    return reply;
}

HeadlessSurface& Game::surface() {
    if (!mSurface) mSurface = std::make_unique<HeadlessSurface>(mSetup.device.width, mSetup.device.height);
    return *mSurface;
}

void Game::loseContext() {
    if (mSurface) mSurface->loseContext();
    velmora_surface_lost();
    velmora_surface_created(mSetup.device.width, mSetup.device.height);
}

// The returned pointer is into `mAnswer`, so it holds only until the next call replaces that
// string.
const char* Game::onCall(const char* json) {
    const Json call = Json::parse(json).value_or(Json());
    calls.add(call["function"].asString(), call);
    mAnswer = services.answer(call);
    return mAnswer.c_str();
}

// A body without a command counts as a download, kept under the last part of its path:
// "/a/Box.xml?v=3" becomes "Box.xml".
void Game::onRequest(std::string_view url, std::string_view body) {
    syncServerClock();
    const Json command = envelopeOf(body)["data"][0];
    if (!command.isNull()) return requests.add(command["cmd"].asString(), command["params"]);
    url = url.substr(0, url.find('?'));
    downloads.emplace_back(url.substr(url.rfind('/') + 1));
}

void Game::onLog(VelmoraLogLevel level, const std::string& message) {
    if (level == VELMORA_LOG_WARNING) fmt::print(stderr, "warning: {}\n", message);
    if (level != VELMORA_LOG_CONTENT_ERROR || std::ranges::count(contentErrors, message)) return;
    fmt::print(stderr, "content error: {}\n", message);
    contentErrors.push_back(message);
}

// The server's clock matters only when it is asked something, so it is set just before that.
void Game::syncServerClock() {
    // Only whole seconds are sent, so the frames within one second cost a single post. The second
    // is noted before the post, so one that fails is not repeated until the second changes.
    const auto second = static_cast<std::int64_t>(now());
    if (!mSetup.ownsServer || std::exchange(mServerSecond, second) == second) return;
    velmora_inspect_await_answers();
    if (!postControl(mSetup.device.serverAddress, {{"now", second}}).isOk())
        fmt::print(stderr, "warning: the server's clock could not be set\n");
}

} // namespace host
