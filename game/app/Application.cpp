/*
 * Brings the game up on the host's first surface and refits it when the frame changes. The
 * constructor registers for host calls and translation; launch then sets the search paths, loads
 * data, installs the handlers and ends by changing to the login state. launch and fitToFrame share
 * mBackground, which must exist before the first fit.
 */
#include "game/app/Application.h"

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/app/Inward.h"
#include "game/app/Prompter.h"
#include "game/app/SceneManager.h"
#include "game/app/observer/CommonNotify.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Push.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Filter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticBase.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

constexpr Size kLayoutSize{640, 960};

// The design size keeps the layout's proportions, and is just large enough that the frame shows all of the layout.
void setDesignResolution() {
    Director& director = Director::shared();
    const Size frame = director.getFrameSize();
    const float sx = frame.width / kLayoutSize.width, sy = frame.height / kLayoutSize.height;
    // The larger of the two ratios, so at least 1. A frame of 1080 by 1920 gives sx 1.6875 and sy
    // 2, hence 1.185 and a design size of about 758.5 by 1137.8; a frame of the layout's own
    // proportions gives 1. Both sides must be above 0, which toSize in Entries.cpp ensures.
    const float scale = std::max(sx / sy, sy / sx);
    log::info("x: {:f}; y: {:f}; scale: {:f}", sx, sy, scale);
    director.setDesignResolution(kLayoutSize * scale);
    VisibleRect::lazyInit(kLayoutSize);

    const auto logPair = [](const char* name, auto pair) {
        const auto [first, second] = pair;
        log::info("{}:[{:.2f}, {:.2f}]", name, first, second);
    };
    logPair("LsSize", kLayoutSize);
    logPair("FrameSize", frame);
    logPair("VisiblePos", director.getVisibleRect().origin());
    logPair("VisibleSize", director.getVisibleRect().size());
    logPair("DesignSize", director.getWinSize());
}

} // namespace

Application::Application() {
    HostLink::shared().setInward(dispatchHostCall);
    layout::setTranslator([](const std::string& key) { return tr(key); });
}

void Application::launch() {
    Framework& framework = Framework::shared();
    Files::shared().setSearchPaths(contentSearchPaths(gGetDeviceLanguage()));
    Filter::shared().load("Filter.txt");

    mBackground = framework.getLayerBackground()->addChild(Sprite::create("bg_52.jpg"));
    mBackground->setPosition(mBackground->getContentSize().center());
    fitToFrame();

    applySoundSettings(kMusicVolumeAtLaunch);
    playMainMusic();

    UserProxy::shared().loadLoginInfo();
    NetController::shared().setUpAddresses();
    Prompter::install();
    CommonNotify::registerNotify();
    LocalString::shared().parse(true);
    parseStaticTables(true);
    // Its constructor binds the keyboard's back handler to this object, and the application keeps
    // it alive.
    mKeypad = std::make_unique<MyKeypadDelegate>();
    Push::shared().removeAll();

    // The state manager has to be in place before changeState asks for a screen by name.
    framework.setStateManager(std::make_unique<SceneManager>());
    Settings::shared().setBool("intro", true);
    Settings::shared().flush();
    framework.changeState("LoginScene");
}

void Application::fitToFrame() {
    setDesignResolution();
    VisibleRect::scale(mBackground);
    Framework::shared().init();
}

void Application::enterBackground() {
    Director::shared().stopAnimation();
    // The same notification goes out when the player confirms quitting, so its observers can't
    // take it for the end of the program.
    post("AppExit");
}

} // namespace velmora
