/*
 * Checks the dialog that shows a tower run's spoils and lets the player quit, try again or pay.
 * The fixture fills the shared run in DungeonsProxy, and each test opens the dialog on it, presses
 * a button or posts a notification, then looks at the screens asked for and at what is left of the
 * run. Whether the enhancing lesson is due changes what quitting does, so each test settles that
 * with enhancedOnce() before it opens the dialog.
 */
#include "game/view/tower/dialogs/DlgTowerFailed.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/prop/PEquipContent.h"
#include "game/view/stage/StateSelectScene.h"
#include "game/widgets/Badges.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct DlgTowerFailedTest : ViewTest, Lifetime {
    // A reference into the shared proxy, so that a change made here is what the dialog reads.
    TowerInfo& run = DungeonsProxy::shared().tower;
    int gaveUp = 0;

    DlgTowerFailedTest() {
        run.stageId = 204;
        run.node = 2;
        run.exp = 40;
        run.coin = 1234;
        run.drops = {EquipInfo{.id = 1, .templateId = 13000111}};
        // Repeated ids are separate entries: one piece and these four items make five.
        run.dropProps = {7000, 7000, 7000, 8201};
        // Static, so a value left by an earlier test would otherwise carry over.
        StateSelectScene::msStep = 0;
        observe(this, {"DungeonGiveUp"}, [this] { ++gaveUp; });
    }
    // The enhancing lesson is due until some piece has been enhanced.
    static void enhancedOnce(bool done) {
        auto& equips = EquipProxy::shared().equips;
        equips.clear();
        if (done) equips.push_back(EquipInfo{.id = 9, .templateId = 13000111, .enhanceLevel = 1});
    }
    // The returned Ref lets a test ask isClosed() after the dialog has left the screen.
    static Ref<DlgTowerFailed> openIt() { return &open<DlgTowerFailed>("DlgTowerFailed"); }
};

TEST_F(DlgTowerFailedTest, TheSpoilsFillRowsOfFourFromTheTop) {
    enhancedOnce(true);
    const Ref<DlgTowerFailed> dialog = openIt();
    const ScrollView& grid = member<ScrollView>(*dialog, "mScrollAward");
    EXPECT_EQ(grid.getContainerSize().height, 250); // five entries: two rows
    const auto& entries = grid.getContainer()->getChildren();
    ASSERT_EQ(entries.size(), 6u); // the piece has its frame
    // The fifth entry has index 4, which is row 1, column 0 in rows of four. It sits 125 below the
    // first row's 150, and two such rows make the height of 250.
    EXPECT_EQ(entries.back()->getPosition(), (Vec2{45, 25}));
    EXPECT_EQ(entries[1]->getPosition(), (Vec2{45, 150}));
    forgiveFamilyPictures();
}

TEST_F(DlgTowerFailedTest, BothPricesAreShownInGems) {
    enhancedOnce(true);
    const auto& prices = StaticGlobal::shared().dungeon;
    const Ref<DlgTowerFailed> dialog = openIt();
    for (const auto& [name, price] :
         {std::pair{"mMoneyGet", prices.payget}, std::pair{"mMoneyContinue", prices.reborn}}) {
        auto& money = member<MoneyIcon>(*dialog, name);
        EXPECT_TRUE(showsPicture(*money.mIcon, "icon_money.png")) << name;
        EXPECT_EQ(money.getCount(), price) << name;
    }
    forgiveFamilyPictures();
}

TEST_F(DlgTowerFailedTest, QuitLeadsToTheStageListAndAgainToTheHelperChoiceOfTheSameStage) {
    enhancedOnce(true);
    auto& asked = recordScreens();
    const Ref<DlgTowerFailed> quit = openIt();
    quit->onBtnCancel();
    EXPECT_TRUE(quit->isClosed());
    EXPECT_EQ(asked.back(), "StateSelectScene");
    EXPECT_EQ(StateSelectScene::msStep, 0);
    // Quitting leaves the run's gains in place, whereas trying again, below, clears exp and drops
    // but keeps the stage id.
    EXPECT_EQ(run.exp, 40);

    const Ref<DlgTowerFailed> again = openIt();
    again->onBtnDoAgain();
    EXPECT_TRUE(again->isClosed());
    EXPECT_THAT(asked, testing::Contains("StateSelectScene"));
    EXPECT_EQ(run.exp, 0);
    EXPECT_TRUE(run.drops.empty());
    EXPECT_EQ(run.stageId, 204);
    // One notification from each of the two ways out.
    EXPECT_EQ(gaveUp, 2);
    forgiveFamilyPictures();
}

TEST_F(DlgTowerFailedTest, WhileTheEnhancingLessonIsDueQuitOffersTheBagAndNeverGivesUp) {
    enhancedOnce(false);
    StaticGlobal::shared().lessons[LessonId::kEnhance] = xmlPartInfo{.id = LessonId::kEnhance};
    UserProxy::shared().guideSteps.erase(LessonId::kEnhance); // this player has not been through it
    // Guards the set-up: if the lesson were not due, quitting would take the ordinary way and the
    // checks below would mean nothing.
    ASSERT_TRUE(UserProxy::shared().canLesson(LessonId::kEnhance));
    auto& asked = recordScreens();
    const Ref<DlgTowerFailed> dialog = openIt();
    dialog->onBtnCancel();
    // Cancel opens the offer above this dialog, which stays until the offer is answered.
    EXPECT_FALSE(dialog->isClosed());
    auto* offer = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
    ASSERT_NE(offer, nullptr);
    offer->onBtnOk();
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(asked.back(), "PacketScene");
    EXPECT_EQ(UserProxy::shared().lessonPart, LessonId::kEnhance);
    EXPECT_EQ(PEquipContent::msSortKind, 2);
    // Going to the bag by way of the lesson does not give up the run.
    EXPECT_EQ(gaveUp, 0);
    forgiveFamilyPictures();
}

TEST_F(DlgTowerFailedTest, PaidSpoilsLeadToTheWorldMapOnlyWhenTheClearOpenedTheNextMap) {
    enhancedOnce(true);
    // A stage id is the map times 100 plus the stage. With 310 cleared and progress at 401, map 4
    // has just opened, so the world map follows. Progress of 310 has opened nothing, and 204 is
    // not the last stage of map 2, although 301 is already reached.
    const struct {
        int stage, progress;
        const char* state;
    } cases[] = {{310, 401, "BigMapScene"}, {310, 310, "StateSelectScene"}, {204, 301, "StateSelectScene"}};
    auto& asked = recordScreens();
    for (const auto& c : cases) {
        run.stageId = c.stage;
        DungeonsProxy::shared().dungeonMax = c.progress;
        const Ref<DlgTowerFailed> dialog = openIt();
        post("DungeonFinishByMoney");
        EXPECT_TRUE(dialog->isClosed());
        // The world map may open a newly reached map's caption above itself.
        EXPECT_THAT(asked, testing::Contains(c.state)) << c.stage << " at " << c.progress;
        // Without this a name recorded for one case could satisfy the next.
        asked.clear();
    }
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
