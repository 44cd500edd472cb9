/*
 * Runs one session of the game library. The constructor starts the library, hands it callbacks
 * into this object and gives it a surface. run() then loops through events, service deliveries,
 * update, draw and present until mEnding is set. SDL events go either to the window handling here
 * or to Input, while JSON calls from the library come back through answer(). The library can only
 * be called between velmora_init and velmora_shutdown, so the constructor and destructor frame
 * everything else.
 */
#include "host/desktop/Desktop.h"

#include <random>

#include "engine/storage/Disk.h"
#include "host/desktop/FramePacer.h"
#include "host/services/Links.h"

namespace host {
namespace {

void callLibrary(const std::string& json) {
    velmora_call(json.c_str());
}

Device withSize(Device device, SDL_Point pixels) {
    device.width = pixels.x;
    device.height = pixels.y;
    return device;
}

std::uint64_t randomSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

} // namespace

Desktop::Desktop(const Window& window, Device device, int zoneOffset, const std::filesystem::path& data)
    : mWindow(window), mLaunchSize(window.sizeInPixels()), mViewport{0, 0, mLaunchSize.x, mLaunchSize.y},
      mInput(window), mServices(withSize(std::move(device), mLaunchSize), data, randomSeed()),
      mWebView(engine::disk::defaultAssetsRoot()) {
    const std::filesystem::path files = data / "game";
    std::filesystem::create_directories(files);
    // Kept in a local, like files, because config holds bare pointers into both strings while
    // velmora_init runs.
    const std::string settings = mServices.settings();
    const VelmoraConfig config{
        .writable_directory = files.c_str(),
        .settings = settings.c_str(),
        .zone_offset = zoneOffset,
        .host = this,
        .call = [](void* self, const char* json) { return static_cast<Desktop*>(self)->answer(json); },
        .show_keyboard = [](void* self, int shown) { static_cast<Desktop*>(self)->mInput.setTyping(shown); },
    };
    if (!velmora_init(&config)) throw std::runtime_error("the game could not start");

    mInput.setTyping(false);
    // Calls into the library, so it has to follow velmora_init.
    mServices.introduce(callLibrary);
    velmora_surface_created(mLaunchSize.x, mLaunchSize.y);
}

Desktop::~Desktop() {
    velmora_enter_background(); // where a game on a phone does its last work
    velmora_shutdown();
}

Desktop::Ending Desktop::run() {
    FramePacer pacer;
    while (!mEnding) {
        // With nothing to draw, the loop sleeps until an event comes. A null argument leaves that
        // event queued for the poll below.
        if (mInBackground) SDL_WaitEvent(nullptr);
        for (SDL_Event event; !mEnding && SDL_PollEvent(&event);) handle(event);
        mServices.deliver(callLibrary);
        // Tested again because the events and deliveries just handled may have changed either
        // flag.
        if (mInBackground || mEnding) continue;

        velmora_update();
        velmora_draw();
        // Drawn after the game and before present(), so that the page lies on top of the same
        // frame.
        mWebView.draw(mWindow.sizeInPixels());
        mWindow.present();
        pacer.waitForNextFrame();
    }
    return *mEnding;
}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        mEnding = Ending::Quit;
    else if (event.type == SDL_WINDOWEVENT)
        onWindowEvent(event.window);
    else
        mInput.handle(event, mViewport);
}

void Desktop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return fitViewport();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return mServices.reportFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: mInput.cancelTouch(); return mServices.reportFocus(false);
    }
}

void Desktop::setInBackground(bool inBackground) {
    // The exchange stores the new state and returns the old one, so a minimise followed by a hide
    // enters the background once.
    if (std::exchange(mInBackground, inBackground) == inBackground) return;
    mInput.cancelTouch();
    if (inBackground)
        velmora_enter_background();
    else
        velmora_enter_foreground();
}

void Desktop::fitViewport() {
    const SDL_Point pixels = mWindow.sizeInPixels();
    mViewport = {0, 0, pixels.x, pixels.y};
    velmora_surface_resized(pixels.x, pixels.y);
}

const char* Desktop::answer(const char* json) {
    // Text that does not parse becomes an empty Json, which matches no function below but still
    // gets an answer from the services.
    const Json call = Json::parse(json).value_or(Json());
    const std::string function = call["function"].asString();
    // The ending is only noted here, since the library is still in the middle of this call; run()
    // leaves the loop at its next test.
    if (function == "exitApp") mEnding = Ending::Quit;
    if (function == "restart") mEnding = Ending::Restart;
    if (function == "openUrl") openInBrowser(call["url"].asString());
    if (function == "showWebView")
        mWebView.show(call["url"].asString(),
                      {call["x"].asInt(), call["y"].asInt(), call["width"].asInt(), call["height"].asInt()},
                      {call["winWidth"].asInt(), call["winHeight"].asInt()});
    if (function == "hideWebView") mWebView.hide();
    // Held in a member so that the returned pointer stays valid until the next call replaces it.
    mAnswer = mServices.answer(call);
    return mAnswer.c_str();
}

} // namespace host
