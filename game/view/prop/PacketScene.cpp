/*
 * Switches the bag's content by the static msCurTab: refresh empties mContainer, creates the
 * content for that tab and disables the tab's own button. A tap only writes msCurTab and calls
 * refresh, so an opener that sets msCurTab before create gets the same result.
 */
#include "game/view/prop/PacketScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/view/common/UserInfo.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PEquipContent.h"
#include "game/view/prop/PItemContent.h"

namespace velmora {

LAYOUT_CLASS(PacketScene);

namespace {

constexpr int kTabPriority = -3, kMenuPriority = -1;

} // namespace

Ref<PacketScene> PacketScene::create() {
    return layout::create<PacketScene>();
}

void PacketScene::bind(layout::Binder& b) {
    b.member("mContainer", mContainer);
    b.member("mMainMenu", mMainMenu);
    b.member("mUserInfo", mUserInfo);
    b.member("mTopNode", mTopNode);
    b.member("mRectBg", mRectBg);
    b.member("mTab1", mTabs[0]).text("CurEquip");
    b.member("mTab2", mTabs[1]).text("Material");
    b.member("mTab3", mTabs[2]).text("NextBox");
    b.member("mTitle", mTitle).text("RewardCenter");
    // The three layout actions share one handler, which tells the tabs apart by the sender.
    for (const char* name : {"onTab1", "onTab2", "onTab3"}) b.action(name, &PacketScene::onTab);
}

// The layout pins the header and the top to the top and the tab bar and the ground to the bottom.
void PacketScene::onLoaded() {
    for (Button* tab : mTabs) tab->setTouchPriority(kTabPriority);
    mMainMenu->setTouchPriority(kMenuPriority);
    refresh();
}

void PacketScene::onTab(Button& sender) {
    const auto found = std::ranges::find(mTabs, &sender);
    if (found == mTabs.end()) return;
    playClick();
    // The index becomes the enum value, so the order of mTabs in bind must match PacketTab.
    msCurTab = static_cast<PacketTab>(found - mTabs.begin());
    refresh();
}

void PacketScene::refresh() {
    // The old content goes first, so the container holds one child at most and getContent can take
    // the front one.
    mContainer->removeAllChildren();
    switch (msCurTab) {
    case PacketTab::Equip: mContainer->addChild(PEquipContent::create()); break;
    case PacketTab::Item: mContainer->addChild(PItemContent::create()); break;
    case PacketTab::Forge: mContainer->addChild(PPieceContent::create()); break;
    }
    for (int i = 0; i < kTabs; ++i) mTabs[i]->setEnabled(i != static_cast<int>(msCurTab));
}

Node* PacketScene::getContent() const {
    // The caller gets a plain pointer that the next refresh makes stale.
    return mContainer->getChildren().empty() ? nullptr : mContainer->getChildren().front().get();
}

} // namespace velmora
