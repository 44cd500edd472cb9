#include "game/view/player/PlayerDetailScene.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace velmora {

LAYOUT_CLASS(PlayerDetailScene);

void PlayerDetailScene::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
    b.member("mBtnClose", mBtnClose);
    b.member("mTitle", mTitle).text("PlayerDetail");
    b.action("onBtnClose", &PlayerDetailScene::onBtnClose);
}

// The sheet has loaded first, so its height is final: the top of it shows first.
void PlayerDetailScene::onLoaded() {
    mScrollView->setContentOffset({0, mScrollView->getViewSize().height - mScrollView->getContainerSize().height});
}

} // namespace velmora
