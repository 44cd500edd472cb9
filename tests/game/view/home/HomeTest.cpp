/*
 * Checks the main menu bar and the character sheet of the home screen against player data held in
 * shared proxies. A test first fills the proxies and the static current tab, then loads the layout
 * onto the dialog layer and reads the widgets; later changes reach the sheet through a posted
 * notification. Tabs are pressed by calling the bar's handler, while the margin test sends a real
 * tap through the scene. The badge counts are also read straight from MainMenuBadges, without a
 * menu.
 */
#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/home/HomeSceneContent.h"
#include "game/view/home/MainMenu.h"
#include "game/widgets/Badges.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

using testing::Contains;

struct HomeTest : ViewTest {
    // The current tab is static and outlives the menus, so each test starts again from 0.
    HomeTest() { MainMenu::msCurBtn = 0; }
    ~HomeTest() override { forgiveFamilyPictures(); }

    // The local handle ends with the function, so the returned reference relies on the layer
    // keeping the node as its child. Calling it twice in one test leaves both nodes on the layer.
    template <class T>
    static T& place(const std::string& name) {
        const auto node = layout::load(name).as<T>();
        Framework::shared().getLayerDialog()->addChild(node);
        return *node;
    }
    // A worn or carried piece of the first template of that slot.
    static EquipInfo piece(EquipType type, bool worn, int id) {
        // The first template in table order whose slot matches is taken, and loadBaseInfo then
        // fills in the template's record. Without a match the test is marked as failed but runs on
        // with an empty piece.
        for (const auto& [templateId, record] : StaticItem::shared().equips)
            if (record.t == type) {
                EquipInfo equip{.id = id, .templateId = templateId, .equipped = worn};
                equip.loadBaseInfo();
                return equip;
            }
        ADD_FAILURE() << "no template for slot " << static_cast<int>(type);
        return {};
    }
};

TEST_F(HomeTest, OnlyTheCurrentTabIsHighlightedAndAnySubScreenLeavesAllOpen) {
    // The tab is chosen before the bar is placed, since the bar is checked straight after loading,
    // with no refresh in between.
    MainMenu::msCurBtn = MainMenu::kNoTab;
    MainMenu& outside = place<MainMenu>("MainMenu");
    for (const Button* tab : outside.mTabs) EXPECT_TRUE(tab->isEnabled());
    EXPECT_FALSE(outside.mBtnBg->isEnabled());

    MainMenu::msCurBtn = static_cast<int>(MainTab::Shop);
    MainMenu& bar = place<MainMenu>("MainMenu");
    const Button& shop = *bar.getTab(MainTab::Shop);
    // The highlighted tab is the disabled one, so the tab already open can't be pressed again.
    EXPECT_FALSE(shop.isEnabled());
    EXPECT_TRUE(bar.getTab(MainTab::Home)->isEnabled());
    EXPECT_TRUE(bar.mBtnBg->isEnabled());
    // The ground's position is its left edge while the tab's is its centre, hence the half width
    // added before comparing.
    EXPECT_FLOAT_EQ(bar.mBtnBg->getPosition().x + bar.mBtnBg->getContentSize().width / 2, shop.getPosition().x);
}

TEST_F(HomeTest, ATabChangesStateButTheArenaWaitsForItsLevel) {
    const std::vector<std::string>& asked = recordScreens();
    struct Alerts : Lifetime {
        std::vector<std::string> texts;
    } alerts;
    observe(&alerts, {kShowAlert},
            [&](const NotificationObserver& o) { alerts.texts.push_back(o.getObject().get<AlertContent>()->text); });
    UserProxy::shared().user.level = StaticChallenge::shared().level - 1;
    // The arena's level has to be above 1, or one level less would put the player at level 0.
    ASSERT_GT(StaticChallenge::shared().level, 1);
    MainMenu& bar = place<MainMenu>("MainMenu");
    bar.onBtn(*bar.getTab(MainTab::Pvp));
    // A refused tab must leave the current tab as it was, or the bar would highlight a screen that
    // never opened.
    EXPECT_EQ(MainMenu::msCurBtn, 0);
    EXPECT_THAT(alerts.texts, testing::ElementsAre(tr("NeedLevel", StaticChallenge::shared().level)));
    EXPECT_THAT(asked, testing::ElementsAre("AlertDialog")) << "the alert alone, and no state";

    bar.onBtn(*bar.getTab(MainTab::Pve));
    EXPECT_EQ(MainMenu::msCurBtn, static_cast<int>(MainTab::Pve));
    EXPECT_THAT(asked, Contains("BigMapScene"));
}

// On a wider screen the bar's ground reaches into the margins, and nothing under it there takes a tap either.
TEST_F(HomeTest, TheBarsGroundSwallowsTapsInTheMarginsOfAWideScreen) {
    // This frame is 0.75 as wide as it is high, against 0.67 for 640 by 960. At a height of 960 it
    // would be 720 wide, 80 more than 640, which is where the margins come from.
    Director::shared().setFrameSize({1536, 2048});
    Application::shared().fitToFrame();
    struct Listener : Lifetime {
        int taps = 0;
        void onTap() { ++taps; }
    } listener;
    const auto behind = Button::create("blank.png", {&listener, &Listener::onTap});
    behind->setPreferredSize({30, 100});
    behind->setPosition({-20, 60});
    Framework::shared().getLayerDialog()->addChild(behind);
    // The bar is added after the button and so lies over it. In the other order the button would
    // be on top and could take the tap.
    place<MainMenu>("MainMenu");
    tap(middleOf(*behind));
    EXPECT_EQ(listener.taps, 0);
    // The frame size belongs to the shared Director, so it is put back for the tests that run
    // afterwards.
    Director::shared().setFrameSize({640, 960});
    Application::shared().fitToFrame();
}

TEST_F(HomeTest, BadgesWaitForLevelTwoAndCountOneClaimableTaskOnce) {
    UserProxy& account = UserProxy::shared();
    FriendProxy::shared().unWishCount = 3;
    GlobalProxy::shared().dailyTasks = {{.type = 1, .progress = 0, .target = 5},
                                        {.type = 1, .progress = 0, .target = 5}};
    account.user.level = 1;
    EXPECT_EQ(MainMenuBadges::current().home, 0);

    account.user.level = StaticChallenge::shared().level;
    // Whatever else the account has to claim is measured first, so the sums below depend only on
    // the 3 wishes and the tasks.
    const int others = account.getRewardCount();
    EXPECT_EQ(MainMenuBadges::current().home, others + 3); // open tasks, none claimable
    GlobalProxy::shared().dailyTasks.push_back({.type = 1, .progress = 5, .target = 5});
    GlobalProxy::shared().dailyTasks.push_back({.type = 1, .progress = 9, .target = 5});
    // Two tasks are now claimable, at 5 of 5 and 9 of 5, yet the badge goes from 3 to 4: they add
    // one together, not one each.
    EXPECT_EQ(MainMenuBadges::current().home, others + 4);

    ChallengeProxy::shared().titleRewardTime = 0;
    account.user.title = 0;
    EXPECT_FALSE(MainMenuBadges::current().pvp);
    account.user.title = 2;
    EXPECT_TRUE(MainMenuBadges::current().pvp);
    MainMenu& bar = place<MainMenu>("MainMenu");
    EXPECT_TRUE(bar.mPvpNew->isVisible());
    EXPECT_TRUE(bar.mNew->isVisible());
}

TEST_F(HomeTest, TheSheetShowsOnlyWornPiecesInTheirSlotsAndNoTitleOrVipWhenThereIsNone) {
    UserProxy& account = UserProxy::shared();
    account.user.title = 0;
    account.user.pay = 0;
    account.user.atk = 12345;
    // The piece keeps a pointer to this record and stays in the shared proxy after the test's body
    // ends, so the record has to be static.
    static const xmlEquipInfo kNoSlot{.t = EquipType::None};
    EquipProxy::shared().equips = {piece(EquipType::Ring, true, 1),
                                   piece(EquipType::Helm, false, 2),
                                   {.id = 4, .equipped = true, .base = &kNoSlot}}; // a slot that the sheet lacks
    HomeSceneContent& sheet = place<HomeSceneContent>("HomeSceneContent");

    EXPECT_FALSE(sheet.mCreditIcon->isVisible());
    EXPECT_FALSE(sheet.mCreditName->isVisible());
    EXPECT_FALSE(sheet.mCreditLevel->isVisible());
    EXPECT_FALSE(sheet.mVip->isVisible());
    EXPECT_EQ(sheet.mAttack->getString(), gWKTPrint(12345));
    // Slot numbers are the values of EquipType. Only the ring may show: the helm is carried but
    // not worn, and the third piece has no slot here.
    for (int type = 0; type < HomeSceneContent::kSlotCount; ++type)
        EXPECT_EQ(sheet.getSlotIcon(type)->isVisible(), type == static_cast<int>(EquipType::Ring)) << type;
    EXPECT_EQ(sheet.getSlotIcon(static_cast<int>(EquipType::Ring))->getInfo()->id, 1);

    // The refinements redraw the sheet like the other equipment replies.
    EquipProxy::shared().equips.push_back(piece(EquipType::Weapon, true, 3));
    account.user.title = 3;
    // The new weapon and the new title are both in place before the post, so one redraw has to
    // pick up the two of them.
    post("RefineAll");
    EXPECT_TRUE(sheet.getSlotIcon(static_cast<int>(EquipType::Weapon))->isVisible());
    EXPECT_TRUE(sheet.mCreditName->isVisible());
    EXPECT_EQ(sheet.mCreditIcon->getLevel(), 3);
}

} // namespace
} // namespace velmora
