#include "game/view/home/HomeScene.h"

#include "engine/layout/Layout.h"
#include "game/core/screen/VisibleRect.h"
#include "game/view/common/UserInfo.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"

namespace velmora {

LAYOUT_CLASS(HomeScene);

void HomeScene::bind(layout::Binder& b) {
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
}

// The bars keep to the screen's edges; the sheet between them grows by itself.
void HomeScene::onLoaded() {
    const float half = VisibleRect::msBlackSize.height / 2;
    mUserInfo->setPositionY(mUserInfo->getPosition().y + half);
    mMainMenu->setPositionY(mMainMenu->getPosition().y - half);
    QNPlayerGuide::shared().nextStep();
}

} // namespace velmora
