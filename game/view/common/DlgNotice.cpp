/*
 * Lays a web page over the dialog's content node. The address is read from msUrl during refresh,
 * so it has to be set before the dialog opens.
 */
#include "game/view/common/DlgNotice.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/platform/RJLayerWebView.h"
#include "game/core/screen/VisibleRect.h"

namespace velmora {

LAYOUT_CLASS(DlgNotice);

void DlgNotice::bind(layout::Binder& b) {
    b.member("mContentNode", mContentNode);
    b.member("mBtnClose", mBtnClose).text("Close");
    b.action("onBtnClose", &DlgNotice::onBtnClose);
}

void DlgNotice::onLoaded() {
    // Paired with onCleanup, which lowers the flag again.
    msPopup = true;
}

// The page's rectangle grows with the window, as the screen's layout area does.
void DlgNotice::refresh() {
    // A window 1.5 times as wide as the design turns a 400 by 600 content node into a 600 by 900
    // page, its position scaled alike.
    const float scale = Director::shared().getWinSize().width / VisibleRect::msDesignSize.width;
    const auto page = RJLayerWebView::create();
    page->setContentSize(mContentNode->getContentSize() * scale);
    page->setUrl(msUrl, mContentNode->getPosition() * scale);
    mContentNode->addChild(page);
}

} // namespace velmora
