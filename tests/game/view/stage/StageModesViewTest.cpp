/*
 * Checks the elite list and the mop-up results, first their paging and calendar rules, then the
 * screens. The elite screen takes its open stages from two progress values in DungeonsProxy, its
 * beaten ones from eliteList, and its page from static fields that survive a change of state. The
 * result dialog plays autoRunResults against the frame clock, so its tests fill the results before
 * opening it and then advance the frames.
 */
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/stage/EliteScene.h"
#include "game/view/stage/ModeRules.h"
#include "game/view/stage/MopupResultDialog.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

TEST(ModeRulesTest, ElitePagesHoldSevenHighestFirstAndNeverFewerThanOne) {
    const struct { int opened, pages; } kPages[] = {{0, 1}, {1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}};
    // Seven stages go on a page, rounded up, so 8 need two pages. With none open there is still
    // one page, which keeps the "1/1" label and the clamping valid.
    for (const auto& [opened, pages] : kPages) EXPECT_EQ(modes::elitePageCount(opened), pages) << opened;
    const std::vector<int> eight{110, 210, 310, 410, 510, 610, 710, 810};
    // The list comes in rising order and is shown falling: page 1 holds 810 down to 210, which
    // leaves 110 alone on page 2.
    EXPECT_EQ(modes::elitePage(eight, 1).front(), 810);
    EXPECT_EQ(modes::elitePage(eight, 1).size(), 7u);
    EXPECT_EQ(modes::elitePage(eight, 2), std::vector<int>{110});
    EXPECT_EQ(modes::clampPage(5, 2), 2);
    EXPECT_EQ(modes::clampPage(0, 2), 1);
    // The page of a named stage: the highest are on page 1; a stage not open falls to the nearest below it.
    const struct { int stage, page; } kPageOf[] = {{810, 1}, {910, 1}, {210, 1}, {110, 2}, {150, 2}, {100, 1}};
    for (const auto& [stage, page] : kPageOf) EXPECT_EQ(modes::elitePageOf(eight, stage), page) << stage;
    EXPECT_EQ(modes::elitePageOf({}, 110), 1);

    std::map<int, xmlEliteInfo> elites{{110, {}}, {210, {}}, {310, {}}};
    // Both limits must hold: 310 meets the first but exceeds the second, 250.
    EXPECT_EQ(modes::openElites(elites, 310, 250), (std::vector<int>{110, 210})); // below one, above the other
    // The limit itself is included, so 110 is open at 110.
    EXPECT_EQ(modes::openElites(elites, 110, 2001), std::vector<int>{110});
}

TEST(ModeRulesTest, MopUpLinesAndWeekdays) {
    // Five icons fill a line, so 6 take two lines and 11 take three. A run without icons still
    // takes one line.
    for (const auto& [icons, rows] : {std::pair{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}})
        EXPECT_EQ(modes::mopupRows(icons), rows) << icons;
    // Days count from Sunday as 0, but a table may also write Sunday as 7; both forms match, and 7
    // does not spill over to Monday. An empty list means closed on the day asked.
    constexpr int kSunday = 0, kMonday = 1, kTuesday = 2;
    EXPECT_TRUE(modes::openOnWeekday({7}, kSunday));
    EXPECT_TRUE(modes::openOnWeekday({0}, kSunday));
    EXPECT_FALSE(modes::openOnWeekday({7}, kMonday));
    EXPECT_TRUE(modes::openOnWeekday({1, 3, 5}, kMonday));
    EXPECT_FALSE(modes::openOnWeekday({1, 3, 5}, kTuesday));
    EXPECT_FALSE(modes::openOnWeekday({}, kSunday));
}

struct StageModesViewTest : ViewTest {
    ~StageModesViewTest() override { forgiveFamilyPictures(); }
};

TEST_F(StageModesViewTest, TheEliteListClampsItsPageAndOffersARefreshForAnyBeatenStage) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.dungeonMax = 2001;
    dungeons.eliteMax = 810; // eight stages: two pages
    dungeons.eliteList = {810};
    // Beyond the last page on purpose: eight stages make two pages, and opening the screen has to
    // pull 5 back to 2.
    EliteScene::msCurPage = 5;
    Framework::shared().changeState("EliteScene");
    auto& screen = dynamic_cast<EliteScene&>(*Framework::shared().getCurState());
    EXPECT_EQ(screen.mPage->getString(), "2/2");
    EXPECT_EQ(screen.getTable()->getIds(), std::vector<int>{110});
    // The beaten stage is on the other page; the refresh is offered all the same.
    EXPECT_TRUE(screen.mBtnRefresh->isEnabled());
    EXPECT_FALSE(screen.mBtnNext->isEnabled());
    // onBtnLast goes to the previous page, here from 2 to 1, not to the final one.
    screen.onBtnLast();
    EXPECT_EQ(screen.mPage->getString(), "1/2");
    EXPECT_EQ(screen.getTable()->getIds().front(), 810);

    // With no stage open the table is gone altogether, so a caller has to expect null from
    // getTable(). The beaten 810 is still in eliteList, yet the refresh is no longer offered.
    dungeons.eliteMax = dungeons.dungeonMax = 0;
    screen.refresh();
    EXPECT_EQ(screen.getTable(), nullptr);
    EXPECT_EQ(screen.mPage->getString(), "1/1");
    EXPECT_FALSE(screen.mBtnRefresh->isEnabled());
    EXPECT_FALSE(screen.mBtnLast->isEnabled());
}

TEST_F(StageModesViewTest, AStageNamedByTheOpenerPicksThePageOnceThenTheLastPageIsKept) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.dungeonMax = 2001;
    dungeons.eliteMax = 810; // eight stages: two pages
    EliteScene::msCurPage = 1;
    // The named stage wins over msCurPage: 110 is the lowest of the eight and so stands on page 2,
    // although page 1 is remembered.
    EliteScene::msCurStage = 110;
    Framework::shared().changeState("EliteScene");
    // A pointer, because each change of state below brings a new screen and it has to be set
    // again.
    auto* screen = &dynamic_cast<EliteScene&>(*Framework::shared().getCurState());
    EXPECT_EQ(screen->mPage->getString(), "2/2");
    EXPECT_EQ(screen->getTable()->getIds(), std::vector<int>{110});
    // Zero means that no stage is named. If 110 stayed here, each later visit would jump to its
    // page again.
    EXPECT_EQ(EliteScene::msCurStage, 0); // used once

    Framework::shared().changeState("BigMapScene");
    Framework::shared().changeState("EliteScene");
    screen = &dynamic_cast<EliteScene&>(*Framework::shared().getCurState());
    EXPECT_EQ(screen->mPage->getString(), "2/2"); // nothing named: the page of the last visit
    EliteScene::msCurStage = dungeons.eliteMax;   // as the daily goal's shortcut names it
    // The detour over the big map makes the screen open anew; the stage named above is read on
    // opening.
    Framework::shared().changeState("BigMapScene");
    Framework::shared().changeState("EliteScene");
    screen = &dynamic_cast<EliteScene&>(*Framework::shared().getCurState());
    EXPECT_EQ(screen->getTable()->getIds().front(), 810);
}

TEST_F(StageModesViewTest, ABeatenEliteRowIsGreyOnceAndItsColoursComeBackAfterARefresh) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.dungeonMax = 2001;
    dungeons.eliteMax = 210;
    dungeons.eliteList = {210};
    EliteScene::msCurPage = 1;
    Framework::shared().changeState("EliteScene");
    auto& screen = dynamic_cast<EliteScene&>(*Framework::shared().getCurState());
    // Looks the row up at each call instead of keeping a reference, since a refresh may replace
    // the rows.
    const auto row = [&](int index) -> EliteItem& {
        return dynamic_cast<EliteItem&>(
            *screen.getTable()->getTable()->rowAt(index)->getChildByTag(TableElite::kRowTag));
    };
    EXPECT_EQ(row(0).getElite(), 210);
    // The count of children before and after shows whether a second drawing adds pictures on top
    // of the first.
    const std::size_t parts = row(0).getChildren().size();
    row(0).refresh(); // drawn again, it shows each picture once
    EXPECT_EQ(row(0).getChildren().size(), parts);
    EXPECT_TRUE(row(0).mTitle->isGray());
    EXPECT_TRUE(row(0).mBoss->isGray());
    // Row 1 is stage 110, which is open but not beaten, so it keeps its colours.
    EXPECT_FALSE(row(1).mBoss->isGray());

    dungeons.eliteList.clear(); // as the refresh's reply leaves it
    // The notification redraws the rows from the list cleared above. With nothing beaten left,
    // there is nothing to refresh either.
    post("ResetEliteTimes");
    EXPECT_FALSE(row(0).mTitle->isGray());
    EXPECT_FALSE(screen.mBtnRefresh->isEnabled());
}

TEST_F(StageModesViewTest, MopUpResultsPlayLineByLineAndAnEmptyReplyClosesAtOnce) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.autoRunResults.clear();
    auto& empty = open<MopupResultDialog>("MopupResultDialog");
    // Without a run there is nothing to wait for: the close button shows from the start, and -1
    // stands for no current run.
    EXPECT_TRUE(empty.mBtnClose->isVisible());
    EXPECT_EQ(empty.getRunIndex(), -1);
    empty.close();

    dungeons.autoRunResults = {{.exp = 10, .coin = 20}, {.exp = 10, .coin = 20, .props = {{8001, 2}}}};
    auto& played = open<MopupResultDialog>("MopupResultDialog");
    EXPECT_EQ(played.getRunIndex(), 0);
    EXPECT_FALSE(played.mBtnClose->isVisible());
    // One line's delay at 60 frames a second, with a tenth of a second to spare so that rounding
    // does not stop just short of it.
    frames(static_cast<int>(60 * (MopupResultDialog::kLineDelay + 0.1f)));
    EXPECT_EQ(played.getRunIndex(), 1);
    EXPECT_FALSE(played.mBtnClose->isVisible());
    // The close button waits for one more delay after the last line has begun, so two runs take
    // two delays in all.
    frames(static_cast<int>(60 * (MopupResultDialog::kLineDelay + 0.1f)));
    EXPECT_TRUE(played.mBtnClose->isVisible());
    EXPECT_EQ(played.getContent()->getChildren().size(), 2u);
}

// A line's icons rank by the result dialog's own mask, also when a level-up dialog has opened above it meanwhile.
TEST_F(StageModesViewTest, ResultIconsStayBehindADialogThatOpensAboveTheList) {
    DungeonsProxy::shared().autoRunResults = {{.exp = 10, .coin = 20, .props = {{8001, 2}}}};
    auto& played = open<MopupResultDialog>("MopupResultDialog");
    // The level-up dialog opens before the reward delay is over, so the icons are made while it is
    // already on top. Ranking them by the topmost layer at that moment would put them in front of
    // its mask.
    Framework::shared().popup("LevelUpDialog");
    frames(static_cast<int>(60 * (MopupResultDialog::kRewardDelay + 0.1f)));
    // The icons are added to a line last, so its last child is one of them. If it is another kind
    // of node the cast gives null, which the check below catches.
    const auto* item =
        dynamic_cast<const ItemCount*>(played.getContent()->getChildren().at(0)->getChildren().back().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mIcon->mBtn->getTouchPriority(), played.priorityAhead(2));
    EXPECT_GT(item->mIcon->mBtn->getTouchPriority(), Dialog::msDialogLayer); // behind the level-up dialog's mask
}

} // namespace
} // namespace velmora
