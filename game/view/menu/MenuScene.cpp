/*
 * Fits the More screen to the device's height. bind connects the nodes and sets the address's
 * title, then onLoaded fills in the version, spreads the nodes over the extra height and scrolls
 * the grid to its top.
 */
#include "game/view/menu/MenuScene.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/view/common/UserInfo.h"
#include "game/view/home/MainMenu.h"

namespace velmora {

LAYOUT_CLASS(MenuScene);

void MenuScene::bind(layout::Binder& b) {
    b.member("mVersion", mVersion);
    b.member("mEmail", mEmail);
    b.member("mEmailTitle", mEmailTitle).text("CSMailTitle");
    b.member("mScrollView", mScrollView);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
}

// The grid inside the scroll view has laid itself out already, so its height is final here.
void MenuScene::onLoaded() {
    mVersion->setString(formatText("%s%s", tr("VersionTitle"), gGetVersion()));
    // Follows the title's width, which depends on its text.
    mEmail->setPositionX(mEmailTitle->getPosition().x + mEmailTitle->getContentSize().width + kEmailGap);

    // Half the extra height goes up and half down: with 100 extra, the header rises 50 and the
    // rest sinks 50.
    const float half = VisibleRect::msBlackSize.height / 2;
    mUserInfo->setPositionY(mUserInfo->getPosition().y + half);
    for (Node* node : std::initializer_list<Node*>{mMainMenu, mVersion, mEmail, mEmailTitle, mScrollView})
        node->setPositionY(node->getPosition().y - half);
    VisibleRect::scrollViewSizse(mScrollView);

    const Size content = mScrollView->getContainerSize();
    // Puts the content's top at the view's top: a view of 600 over content of 775 gives -175.
    mScrollView->setContentOffset({0, mScrollView->getViewSize().height - content.height});
}

} // namespace velmora
