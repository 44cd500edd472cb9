#include "game/app/Keypad.h"

#include <algorithm>

#include "engine/input/Keyboard.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {
namespace {

// While one of these is open, it alone decides what happens next.
constexpr std::string_view kBackIgnoredUnder[] = {"ExitDialog", "MaintainDialog", "DlgNotice", "PreLoaderScene"};

bool isBackIgnored() {
    for (const Ref<Dialog>& dialog : Framework::shared().getDialogs())
        if (!dialog->isClosed() && std::ranges::count(kBackIgnoredUnder, dialog->getName()) > 0) return true;
    // A lesson holds the back key, except while an error that the player must answer stands over it.
    return UserProxy::shared().inLesson() && !QNPlayerGuide::isPausedByError();
}

} // namespace

MyKeypadDelegate::MyKeypadDelegate() {
    Keyboard::shared().setBackHandler({this, &MyKeypadDelegate::keyBackClicked});
}

void MyKeypadDelegate::keyBackClicked() {
    if (mQuitPrompt || isBackIgnored()) return;
    if (Framework::shared().getCurStateName() != "LoginScene") return Framework::shared().popup("ExitDialog");
    mQuitPrompt = true;
    showAlert({.text = tr("Are you sure you want to quit?"),
               .onOk = {this, &MyKeypadDelegate::_quit},
               .onCancel = {this, &MyKeypadDelegate::_quitCancel}});
}

void MyKeypadDelegate::_quit() {
    post("AppExit");
    Hardware::exits();
}

void MyKeypadDelegate::_quitCancel() {
    mQuitPrompt = false;
}

} // namespace velmora
