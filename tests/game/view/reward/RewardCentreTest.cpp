#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/view/home/MainMenu.h"
#include "game/view/reward/GiftLists.h"
#include "game/view/reward/LoginRewardContent.h"
#include "game/view/reward/RewardCenterScene.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct RewardCentreTest : ViewTest {
    ~RewardCentreTest() override {
        Director::shared().setFrameSize({640, 960});
        Application::shared().fitToFrame();
        RewardCenterScene::msCurTab = RewardTab::Login;
    }
};

// The lists grow into a taller screen's extra height, from the bottom that they keep: they never reach the tabs,
// which stay at the top, nor leave a gap over the tab bar.
TEST_F(RewardCentreTest, TheGiftListsKeepTheirPlaceOverTheTabBarAndUnderTheTabsOnEveryScreen) {
    for (const Size frame : {Size{640, 960}, Size{720, 1280}, Size{720, 1440}}) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        for (const RewardTab tab : {RewardTab::Level, RewardTab::Stage}) {
            RewardCenterScene::msCurTab = tab;
            Framework::shared().changeState("RewardCenterScene");
            frames(1);
            auto& centre = dynamic_cast<RewardCenterScene&>(*Framework::shared().getCurState());
            const ListView* list = tab == RewardTab::Level
                                       ? dynamic_cast<LevelGiftContent&>(*centre.content()).table()->view()
                                       : dynamic_cast<OtherAwardContent&>(*centre.content()).table()->view();
            const Rect box = list->worldBox(), visible = Director::shared().getVisibleRect();
            EXPECT_NEAR(box.y - visible.y, GiftTable::kAt.y, 0.5f) << frame.height;
            for (const Button* button : centre.mTabs) EXPECT_LE(box.top(), button->worldBox().y) << frame.height;
        }
    }
}

// The login card stands as far from the tabs as from the tab bar, on a tall screen as on a short one.
TEST_F(RewardCentreTest, TheLoginCardStandsInTheMiddleOfItsRoomOnEveryScreen) {
    for (const Size frame : {Size{640, 960}, Size{720, 1280}, Size{1536, 2048}}) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        RewardCenterScene::msCurTab = RewardTab::Login;
        Framework::shared().changeState("RewardCenterScene");
        frames(1);
        auto& centre = dynamic_cast<RewardCenterScene&>(*Framework::shared().getCurState());
        auto& card = dynamic_cast<LoginRewardContent&>(*centre.content());
        const Rect shown = card.nodeToWorld().apply(card.shownBox());
        const float above = centre.mTabs[0]->worldBox().y - shown.top();
        const float below = shown.y - centre.mMainMenu->worldBox().top();
        EXPECT_GT(below, 0) << frame.height;
        EXPECT_NEAR(above, below, 1) << frame.height;
    }
}

} // namespace
} // namespace velmora
