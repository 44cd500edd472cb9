// The return from the background: the reminders are no longer needed, and in the game proper the server may have
// changed the player meanwhile, and may not yet have credited a purchase.
#include "engine/scene/Director.h"
#include "game/app/Application.h"
#include "game/core/NotificationCenter.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Push.h"
#include "game/core/platform/Social.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"

namespace velmora {
namespace {

bool isInGame() {
    const std::string& state = Framework::shared().getCurStateName();
    return !state.empty() && state != "LoginScene" && state != "SceneIntro" && !UserProxy::shared().inLesson();
}

} // namespace

void Application::enterForeground() {
    Director::shared().startAnimation();
    Push::shared().removeAll();
    post("ForegroundRefresh");
    if (!isInGame() || !Hardware::getConnectState()) return;
    NetController::shared().getSelfInfo();
    gRequestAsyncPurchase();
}

} // namespace velmora
