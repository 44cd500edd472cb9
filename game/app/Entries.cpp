// The C interface: each entry converts its arguments and forwards them.
#include "game/include/velmora.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/World.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/app/Application.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"

using namespace velmora;

namespace {

// How far the host has come. Calls out of turn are ignored.
struct Session : Singleton<Session> {
    bool configured = false, launched = false, hasSurface = false, inBackground = false;
};

// Gates time, touches, the back key and the way into the background; drawing depends on the
// surface instead.
bool isRunning() {
    return Session::shared().launched && !Session::shared().inBackground;
}

void connectCallbacks(const VelmoraConfig& config) {
    // The lambdas here hold a copy of the configuration struct, so the host may drop the struct
    // after the start, but the function and host pointers in it must stay valid.
    if (config.clock) World::shared().setClock([config] { return config.clock(config.host); });
    if (config.call)
        HostLink::shared().setOutward([config](const std::string& text) {
            // A null answer becomes an empty string, since a std::string can't be built from a
            // null pointer.
            const char* answer = config.call(config.host, text.c_str());
            return std::string(answer ? answer : "");
        });
    if (config.show_keyboard)
        Keyboard::shared().setHostHook([config](bool shown) { config.show_keyboard(config.host, shown); });
}

bool refuse(std::string_view reason) {
    log::warning("cannot start: {}", reason);
    return false;
}

bool openStorage(const VelmoraConfig& config) {
    if (!config.writable_directory) return refuse("no writable directory was given");
    Files& files = Files::shared();
    if (config.assets_directory) files.setAssetsRoot(config.assets_directory);
    files.setWritableDirectory(config.writable_directory);
    for (const Files::Path& folder : {files.getAssetsRoot(), files.getWritableDirectory()})
        if (std::error_code error; !is_directory(folder, error)) return refuse(folder.string() + " is no directory");
    return true;
}

// A side of 0 would reach a division in setDesignResolution, so the smallest frame is 1 by 1: 0 by
// 480 becomes 1 by 480.
Size toSize(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

int velmora_init(const VelmoraConfig* config) {
    if (!config || Session::shared().configured) return refuse("one configuration is needed, once");
    // The sink comes before the later checks so that their refusals reach the host's log. It
    // copies the message because a string_view need not end in a zero byte.
    if (config->log)
        log::setSink([write = config->log, host = config->host](log::Level level, std::string_view message) {
            write(host, static_cast<VelmoraLogLevel>(level), std::string(message).c_str());
        });
    const auto settings = Json::parse(config->settings ? config->settings : "{}");
    if (!settings || !settings->isObject()) return refuse("the settings are no JSON object");
    if (!openStorage(*config)) return false;

    HostLink::shared().setSettings(*settings);
    connectCallbacks(*config);
    World& world = World::shared();
    world.setZoneOffset(config->zone_offset);
    // Needs the host's clock, which connectCallbacks has just set, because a seed of 0 is replaced
    // by the current time.
    world.seed(config->seed ? config->seed : world.now());
    if (!config->silent) Audio::shared().openDevice();
    Application::shared(); // it listens to the host from here on
    // Set last, so that after a refused configuration the host can try again.
    return Session::shared().configured = true;
}

void velmora_shutdown() {
    if (Session::shared().configured) Settings::shared().flush();
    // The scene goes while the singletons still exist, because nodes use them on the way out:
    // TextInput::onExit detaches from the Keyboard.
    Director::shared().runScene(nullptr);
    resetSingletons();
    log::setSink(nullptr);
}

void velmora_surface_created(int width, int height) {
    Session& session = Session::shared();
    if (!session.configured) return;
    Director::shared().setFrameSize(toSize(width, height));
    session.hasSurface = true;
    // The first surface launches the game; a later one finds launched already true and goes on to
    // renew what depends on the graphics context and the frame size. The frame size is set above
    // because launch computes the design size from it.
    if (!std::exchange(session.launched, true)) return Application::shared().launch();
    Renderer::shared().contextLost();
    Application::shared().fitToFrame();
    post("event_come_to_foreground"); // the pictures come back by themselves; this is for those who keep their own
}

void velmora_surface_resized(int width, int height) {
    Director::shared().setFrameSize(toSize(width, height));
    if (Session::shared().launched) Application::shared().fitToFrame();
}

void velmora_surface_lost() {
    Session::shared().hasSurface = false;
    Renderer::shared().contextLost();
}

void velmora_update() {
    if (isRunning()) Director::shared().updateByClock();
}

void velmora_draw() {
    if (Session::shared().hasSurface) Renderer::shared().drawFrame();
}

void velmora_touch(VelmoraTouch phase, float x, float y) {
    if (!isRunning()) return;
    TouchDispatcher& touches = TouchDispatcher::shared();
    const Vec2 world = Director::shared().pixelToWorld({x, y});
    switch (phase) {
    case VELMORA_TOUCH_BEGAN: return touches.began(world);
    case VELMORA_TOUCH_MOVED: return touches.moved(world);
    case VELMORA_TOUCH_ENDED: return touches.ended(world);
    case VELMORA_TOUCH_CANCELLED: return touches.cancelled();
    }
}

void velmora_back_key() {
    if (isRunning()) Keyboard::shared().pressBack();
}

void velmora_insert_text(const char* text) {
    if (text) Keyboard::shared().insertText(text);
}

void velmora_delete_backward() {
    Keyboard::shared().deleteBackward();
}

void velmora_keyboard_shown(float height) {
    Rect area = Director::shared().getVisibleRect();
    // The covered area is the visible rectangle with the keyboard's height, turned from pixels
    // into world units: 600 pixels at 2 per unit make 300.
    area.height = height / Director::shared().getPixelsPerUnit();
    Keyboard::shared().willShow(area);
}

void velmora_keyboard_hidden() {
    Keyboard::shared().willHide();
}

void velmora_enter_background() {
    if (!isRunning()) return;
    Session::shared().inBackground = true;
    // From here on velmora_touch ignores the host, so the lifting of a finger still down would go
    // unnoticed.
    TouchDispatcher::shared().cancelled();
    Application::shared().enterBackground();
    Settings::shared().flush(); // a program in the background may be ended without notice
}

void velmora_enter_foreground() {
    // Acts only if the game had gone to the background, so a foreground call at the start, or a
    // repeated one, does nothing.
    if (std::exchange(Session::shared().inBackground, false)) Application::shared().enterForeground();
}

void velmora_call(const char* json) {
    if (json) HostLink::shared().receive(json);
}
