/*
 * Shows a maintenance or update page in a web view and gives the two buttons their meaning. The
 * mode arrives as user data and is read in refresh, which picks the page, the titles and the
 * visible buttons; the button handlers then act on the stored mode. While the dialog lives, the
 * static msPopup is true, so other code can ask whether a notice is open.
 */
#include "game/view/account/MaintainDialog.h"

#include <limits>

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/RJLayerWebView.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/support/Support.h"

namespace velmora {

LAYOUT_CLASS(MaintainDialog);

namespace {

constexpr float kLoneButtonX = 320; // of the 640-wide design

bool isUpdate(MaintainDialog::Mode mode) {
    return mode == MaintainDialog::Mode::ForcedUpdate || mode == MaintainDialog::Mode::OptionalUpdate;
}

} // namespace

std::string MaintainDialog::pageUrl(Mode mode, int nonce) {
    const GlobalProxy& global = GlobalProxy::shared();
    const std::string& base = isUpdate(mode) ? global.updateUrl : global.maintainUrl;
    const char* page = isUpdate(mode) ? "update.html" : "maintain.html";
    // No slash is added after the base, so it must bring its own. For language en and nonce 7, a
    // maintenance address ends in en/maintain.html?time=7.
    return base + gGetDeviceLanguage() + "/" + page + formatText("?time=%d", nonce);
}

void MaintainDialog::bind(layout::Binder& b) {
    b.member("mContentNode", mContentNode);
    b.member("mBtn1", mBtn1);
    b.member("mBtn2", mBtn2);
    b.action("onBtn1", &MaintainDialog::onBtn1);
    b.action("onBtn2", &MaintainDialog::onBtn2);
}

void MaintainDialog::onLoaded() {
    msPopup = true;
}

void MaintainDialog::onCleanup() {
    // Pairs with onLoaded; left true, it would keep reporting an open notice after this one is
    // gone.
    msPopup = false;
    Dialog::onCleanup();
}

// The mode is read here, once the framework has handed it over.
void MaintainDialog::refresh() {
    const int* mode = getUserData().get<int>();
    // Missing data and numbers outside 1 to 4, such as 0 or 5, fall back to Maintenance.
    mMode = mode && *mode >= 1 && *mode <= 4 ? static_cast<Mode>(*mode) : Mode::Maintenance;

    // The page's rectangle grows with the window, as the screen's layout area does.
    const float scale = Director::shared().getWinSize().width / VisibleRect::msDesignSize.width;
    const auto page = RJLayerWebView::create();
    // In a window 1.5 times the design width, a content area of 400 by 300 gives a page of 600 by
    // 450. The position passed to setUrl takes the same factor, or the page would not cover its
    // area.
    page->setContentSize(mContentNode->getContentSize() * scale);
    mContentNode->addChild(page);

    switch (mMode) {
    case Mode::Maintenance:
    case Mode::ServerMaintenance:
        mBtn2->setTitle(tr(mMode == Mode::Maintenance ? "ExitApp" : "Close"));
        mBtn1->setVisible(false);
        // With the first button hidden, the second moves to the middle of the design width.
        mBtn2->setPositionX(kLoneButtonX);
        break;
    case Mode::ForcedUpdate:
    case Mode::OptionalUpdate:
        mBtn2->setTitle(tr("Update"));
        mBtn1->setTitle(tr(mMode == Mode::ForcedUpdate ? "ExitApp" : "Ignore"));
        break;
    }
    page->setUrl(pageUrl(mMode, World::shared().randomBelow(std::numeric_limits<int>::max())),
                 mContentNode->getPosition() * scale);
}

void MaintainDialog::onBtn1() {
    playClick();
    if (mMode == Mode::OptionalUpdate) return close(); // the update is skipped
    // The first button is hidden in the maintenance modes, so they need no action here.
    if (mMode == Mode::ForcedUpdate) Hardware::exits();
}

void MaintainDialog::onBtn2() {
    playClick();
    switch (mMode) {
    case Mode::Maintenance: return Hardware::exits();
    case Mode::ServerMaintenance: return close();
    case Mode::ForcedUpdate:
    case Mode::OptionalUpdate: return gJumpToStore(); // the dialog stays for the return from the store
    }
}

} // namespace velmora
