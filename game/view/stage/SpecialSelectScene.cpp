/*
 * Draws three panels, one for each special kind, and opens the list of the kind that is tapped.
 * The index k ties it together: it picks the widgets in the arrays, the SpecialType, the texts and
 * pictures, and the msSpecialType handed to SpecialDialog. isActive decides from the weekday and
 * the level whether a panel is lit and takes taps.
 */
#include "game/view/stage/SpecialSelectScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Pictures.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/common/UserInfo.h"
#include "game/view/home/MainMenu.h"
#include "game/view/stage/ModeRules.h"
#include "game/view/stage/SpecialDialog.h"

namespace velmora {

LAYOUT_CLASS(SpecialSelectScene);

namespace {
constexpr float kRewardGap = 5;
} // namespace

void SpecialSelectScene::bind(layout::Binder& b) {
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTopNode", mTopNode);
    b.member("mTitle", mTitle).text("SpecialStage");
    b.member("mBtnBack", mBtnBack);
    // Numbering starts at 0 here, so mBtn0 is mBtn[0] and goes with the SpecialType of value 0.
    b.members("mBtn%d", mBtn, 0);
    b.members("mName%d", mName, 0);
    b.members("mLock%d", mLock, 0);
    b.members("mDesc%d", mDesc, 0);
    b.members("mItemBg%d", mItemBg, 0);
    b.members("mRect%d", mRect, 0);
    b.members("mRewardTitle%d", mRewardTitle, 0);
    b.members("mReward%d", mReward, 0);
    b.members("mIcon%d", mIcon, 0);
    b.members("mTime%d", mTime, 0);
    b.action("onBtnBack", &SpecialSelectScene::onBtnBack);
    for (const char* name : {"onBtn0", "onBtn1", "onBtn2"}) b.action(name, &SpecialSelectScene::onBtn);
}

// The layout pins the header and title to the top and the tab bar and ground to the bottom. The panels are drawn
// once: a day that changes while the screen shows changes nothing.
void SpecialSelectScene::onLoaded() {
    refresh();
}

bool SpecialSelectScene::isActive(int kind) {
    const StaticDungeon& tables = StaticDungeon::shared();
    const auto type = static_cast<SpecialType>(kind);
    // tm_wday runs from 0 for Sunday to 6 for Saturday and comes from the server's time, not the
    // device's.
    const bool open = modes::openOnWeekday(tables.getSpecialWeek(type), GlobalProxy::shared().getServerTM().tm_wday);
    return open && UserProxy::shared().user.level >= tables.getSpecialOpenLevel(type);
}

void SpecialSelectScene::refresh() {
    const StaticDungeon& tables = StaticDungeon::shared();
    const int level = UserProxy::shared().user.level;
    for (int k = 0; k < kKinds; ++k) {
        const int opening = tables.getSpecialOpenLevel(static_cast<SpecialType>(k));
        mName[k]->setImage(formatText("special_name_%d.png", k));
        mRewardTitle[k]->setString(tr("Award"));
        mReward[k]->setString(trId("SpecialReward_%d", k));
        // The width is measured after the text is set: a title at 40 and 60 wide puts the reward
        // at 40 + 60 + 5 = 105.
        mReward[k]->setPositionX(mRewardTitle[k]->getPosition().x + mRewardTitle[k]->getContentSize().width +
                                 kRewardGap);
        mDesc[k]->setString(trId("SpecialDesc_%d", k));
        mTime[k]->setString(trId("SpecialTime_%d", k));
        mLock[k]->setString(tr("LevelLock", opening));
        const bool active = isActive(k);
        for (PaintedNode* part : std::initializer_list<PaintedNode*>{mName[k], mDesc[k], mItemBg[k], mRect[k],
                                                                     mRewardTitle[k], mReward[k], mIcon[k], mTime[k]})
            part->setGray(!active);
        // The lock tells of the level alone, while active also needs the right day: at level 20
        // with an opening level of 15, a closed day shows a gray panel without a lock.
        mLock[k]->setVisible(level < opening);
        mBtn[k]->setEnabled(active);
    }
}

void SpecialSelectScene::onBtn(Button& sender) {
    for (int k = 0; k < kKinds; ++k) {
        if (&sender != mBtn[k]) continue;
        playClick();
        // Set before the popup, since SpecialDialog::refresh takes its title and rows from it.
        SpecialDialog::msSpecialType = k;
        Framework::shared().popup("SpecialDialog");
    }
}

void SpecialSelectScene::onBtnBack() {
    playClick();
    MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
    Framework::shared().changeState("BigMapScene");
}

} // namespace velmora
