/*
 * Shows one reward panel at a time, chosen by three tabs. The choice lives in the static msCurTab,
 * so it outlasts the scene; onTab changes it, and refresh then removes the old panel, builds the
 * new one and updates the tab buttons. The badge counts come from UserProxy and are read again on
 * every refresh and on the observed reward notifications, which do not rebuild the panel.
 */
#include "game/view/reward/RewardCenterScene.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/UserInfo.h"
#include "game/view/home/MainMenu.h"
#include "game/view/reward/GiftLists.h"
#include "game/view/reward/LoginRewardContent.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(RewardCenterScene);

void RewardCenterScene::bind(layout::Binder& b) {
    b.member("mLoginBg", mLoginBg);
    b.member("mBg", mBg);
    b.member("mTab1", mTabs[0]).text("AwardTab1");
    b.member("mTab2", mTabs[1]).text("AwardTab2");
    b.member("mTab3", mTabs[2]).text("AwardTab3");
    b.members("mNum%d", mNums, 1);
    b.member("mTitle", mTitle).text("RewardCenter");
    b.member("mBtnBack", mBtnBack);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTopNode", mTopNode);
    // The three buttons share one handler, which tells them apart by address.
    for (const char* name : {"onTab1", "onTab2", "onTab3"}) b.action(name, &RewardCenterScene::onTab);
    b.action("onBtnBack", &RewardCenterScene::onBtnBack);
}

// The layout pins the header and the tabs to the top, the tab bar to the bottom, and stretches the ground.
void RewardCenterScene::onLoaded() {
    observe(this, {"GetDungeonReward", "GetLevelReward", "GetLoginReward2"}, [this] { _refreshCount(); });
    refresh();
}

void RewardCenterScene::refresh() {
    if (mContent) mContent->removeFromParent();
    // Cleared at once, because a panel that fails to build is not added below and the old pointer
    // must not remain.
    mContent = nullptr;
    Ref<Node> content;
    switch (msCurTab) {
    case RewardTab::Login: {
        // The state is static and shared by all login cards, so it is set before the card is
        // created.
        LoginRewardContent::msCloseState = LoginCloseState::Claimed;
        Ref<LoginRewardContent> card = LoginRewardContent::create();
        if (card) card->setPositionY(loginCardY(*card));
        content = card;
        break;
    }
    case RewardTab::Level: content = LevelGiftContent::create(); break;
    case RewardTab::Stage: content = OtherAwardContent::create(); break;
    }
    mLoginBg->setVisible(msCurTab == RewardTab::Login);
    // The enum values double as indices into mTabs. The selected tab is disabled, so it cannot be
    // pressed again.
    for (int i = 0; i < kTabs; ++i) mTabs[i]->setEnabled(i != static_cast<int>(msCurTab));
    _refreshCount();
    if (content) mContent = addChild(content);
}

// The card stands in the middle of the room between the tabs and the tab bar, however tall the screen.
float RewardCenterScene::loginCardY(const LoginRewardContent& card) const {
    // Both edges are converted to this scene's space, where the card's position is measured. With
    // the tabs' lower edge at 900 and the bar's top at 100 the middle is 500; a shown box centred
    // at 320 in the card then gives 180.
    const float below = convertToNodeSpace(mTabs[0]->worldBox().origin()).y;
    const Rect bar = mMainMenu->worldBox();
    const float above = convertToNodeSpace({bar.x, bar.top()}).y;
    return (below + above) / 2 - card.shownBox().center().y;
}

void RewardCenterScene::onTab(Button& tab) {
    const auto found = std::ranges::find(mTabs, &tab);
    if (found == mTabs.end()) return;
    playClick();
    // The button's place in the array becomes the tab, so mTabs must keep the order of RewardTab.
    msCurTab = static_cast<RewardTab>(found - mTabs.begin());
    refresh();
}

void RewardCenterScene::_refreshCount() {
    const UserProxy& users = UserProxy::shared();
    // The order here must match the tabs: login, level, stage.
    const std::array<int, kTabs> counts{users.getLoginRewardCount(), users.getLevelGiftCount(),
                                        users.getDungeonFinishCount()};
    for (int i = 0; i < kTabs; ++i) {
        mNums[i]->setCount(counts[i]);
        mNums[i]->setVisible(counts[i] > 0);
    }
}

void RewardCenterScene::onBtnBack() {
    playClick();
    Framework::shared().changeToLastState();
}

} // namespace velmora
