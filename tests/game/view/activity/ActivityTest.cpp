#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/activity/ActivityDialog.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

xmlActivity event(int id, int order, int result = 0) {
    return {.id = id,
            .name = formatText("Event %d", id),
            .content = {"First line", "Second line"},
            .forever = true,
            .order = order,
            .result = result};
}

struct ActivityTest : StoreScreenTest {
    ActivityTest() {
        StaticGlobal& tables = StaticGlobal::shared();
        tables.events = {{23, event(23, 2)}, {5, event(5, 1, 1)}, {7, event(7, 2)}};
        tables.eventsForAll = {{5, event(5, 9)}, {14, event(14, 3)}};
        // Hidden: switched off, and a dated event with no display window.
        tables.eventsForAll[15] = event(15, 0);
        tables.eventsForAll[15].enable = 0;
        xmlActivity dated = event(16, 0);
        dated.forever = false;
        tables.eventsForAll[16] = dated;
    }
};

// This server's event hides the one of all servers with its id; equal orders keep table order; off and undated
// events are left out.
TEST_F(ActivityTest, TheListFollowsTheOrderAndTheWindows) {
    auto& dialog = open<ActivityDialog>("ActivityDialog");
    std::vector<int> ids;
    for (const xmlActivity& listed : dialog.events()) ids.push_back(listed.id);
    EXPECT_THAT(ids, testing::ElementsAre(5, 7, 23, 14));
    EXPECT_EQ(dialog.events()[0].order, 1);
    EXPECT_EQ(dialog.openEvent(), 0);
}

// The open event's panel sits under its button; a tap on it closes it, a tap on another opens that one.
TEST_F(ActivityTest, OneEventAtATimeIsOpen) {
    auto& dialog = open<ActivityDialog>("ActivityDialog");
    ASSERT_TRUE(dialog.detail());
    EXPECT_TRUE(dialog.detail()->isVisible());
    const float panel = dialog.detail()->height();
    EXPECT_FLOAT_EQ(dialog.listHeight(), 115 + panel + 5 + 3 * 105);

    dialog.onBtnClick(*dialog.buttons()[0]);
    EXPECT_FALSE(dialog.openEvent().has_value());
    EXPECT_FALSE(dialog.detail()->isVisible());
    EXPECT_FLOAT_EQ(dialog.listHeight(), 4 * 105);

    dialog.onBtnClick(*dialog.buttons()[2]);
    EXPECT_EQ(dialog.openEvent(), 2);
    EXPECT_EQ(dialog.detail()->activity().id, 23);
    EXPECT_FALSE(dialog.detail()->mBtnDetail->isVisible());
}

// With a see-ranking button the last line stands 80 higher; a ranking event's button asks for its standings.
TEST_F(ActivityTest, TheTextMakesRoomForTheRankingButton) {
    for (const int result : {0, 1}) {
        Ref<ActivityItem> item = ActivityItem::create();
        ASSERT_TRUE(item);
        item->setActivity(event(result ? 5 : 23, 1, result));
        item->refresh();
        float lowest = 1e9f;
        for (const auto& line : item->mBaseNode->getChildren()) lowest = std::min(lowest, line->getPosition().y);
        EXPECT_FLOAT_EQ(lowest, result ? 100 : 20);
        EXPECT_EQ(item->mBtnDetail->isVisible(), result == 1);
        if (result) item->onBtnDetail();
    }
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().back()["cmd"].asString(), "GetLevelRank");
}

// Four players make a list of 341: three rows of 87 with medals, and the fourth by its place on the half row.
TEST_F(ActivityTest, TheStandingsGiveMedalsToTheFirstThree) {
    EXPECT_FLOAT_EQ(rankingHeight(3), 261);
    EXPECT_FLOAT_EQ(rankingHeight(4), 341);
    ActivityResult& standings = GlobalProxy::shared().activityResult;
    standings = {.hasResult = true};
    for (int i = 1; i <= 4; ++i)
        standings.players.push_back({.gid = 40 + i, .sex = Sex::Female, .position = i, .level = 50, .name = "Ada"});
    auto& dialog = open<ActivityResultDialog>("ActivityResultDialog");
    EXPECT_FLOAT_EQ(dialog.mScrollView->getContainerSize().height, 341);
    const auto& rows = dialog.mScrollView->getContainer()->getChildren();
    ASSERT_EQ(rows.size(), 4u);
    auto& fourth = dynamic_cast<ActivityResultItem&>(*rows[3]);
    EXPECT_EQ(fourth.mRank->getString(), tr("%dth", 4));
    EXPECT_TRUE(fourth.mRank->getParent());
    EXPECT_TRUE(fourth.mBtnHalfBg->isVisible());
    EXPECT_FALSE(fourth.mBtnAllBg->isVisible());
    EXPECT_FLOAT_EQ(fourth.getPosition().y, 0);
    auto& first = dynamic_cast<ActivityResultItem&>(*rows[0]);
    EXPECT_TRUE(first.mFirst->getParent());
    EXPECT_FALSE(first.mRank->getParent());
    EXPECT_TRUE(first.mWomen->getParent());
    first.onBtnAllBg();
    EXPECT_EQ(commands().back()["params"]["gid"].asInt(), 41);
}

} // namespace
} // namespace velmora
