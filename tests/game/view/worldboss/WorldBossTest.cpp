/*
 * Checks when the world boss can be fought and how its dialog and ranking show that. The window
 * arithmetic is tested on plain numbers first. The dialog tests then freeze the clock, fill the
 * shared GlobalProxy as a server reply would, and open the dialog through openBoss(). Later
 * changes to the proxy need one more frame before the dialog shows them.
 */
#include "game/view/worldboss/WorldBoss.h"

#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/view/worldboss/WorldBossList.h"
#include "game/view/worldboss/WorldBossRules.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// A fixed present. Test times are offsets from it, which makes the countdown texts exact.
constexpr std::int64_t kNow = 1'767'607'200;

TEST(WorldBossWindow, OpenClosedAndTheFirstOfTheNextDay) {
    const std::vector<std::int64_t> starts{100, 500};
    // Windows start at 100 and 500 and last 50 seconds. The start itself still counts as closed
    // with 0 left, while the end at 150 still counts as open. At 120 there are 100 + 50 - 120 = 30
    // seconds to go, and at 151 the next start is 500 - 151 = 349 away. At 600 both are over, so
    // the wait runs to the first start a day of 86400 seconds later.
    const struct {
        std::int64_t now;
        bool open;
        std::int64_t left;
    } cases[] = {{90, false, 10},
                 {100, false, 0},
                 {120, true, 30},
                 {150, true, 0},
                 {151, false, 349},
                 {520, true, 30},
                 {600, false, 100 + 86400 - 600}};
    for (const auto& c : cases) {
        const WorldBossWindow window = worldBossWindow(starts, 50, c.now);
        EXPECT_EQ(window.open, c.open) << c.now;
        EXPECT_EQ(window.secondsLeft, c.left) << c.now;
    }
    // Without any start there is nothing to wait for, so the result is closed with 0 left.
    const WorldBossWindow none = worldBossWindow({}, 50, 600);
    EXPECT_FALSE(none.open);
    EXPECT_EQ(none.secondsLeft, 0);
}

TEST(WorldBossWindow, RestsShowMinutesUnwrapped) {
    // Minutes run on past 59 instead of turning into hours: 3725 is 62 * 60 + 5. A negative rest
    // is shown as zero.
    EXPECT_EQ(minutesSeconds(61), "01:01");
    EXPECT_EQ(minutesSeconds(3725), "62:05");
    EXPECT_EQ(minutesSeconds(-4), "00:00");
}

struct WorldBossTest : ViewTest {
    WorldBossTest() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
        GlobalProxy& global = GlobalProxy::shared();
        // Server time, reply time and time of receipt all equal the frozen clock, so no time has
        // passed since the reply.
        global.serverTime = global.replyTime = kNow;
        global.receivedAt = kNow;
        global.boss.type = 2;
        global.bossLifePercent = 0.5f;
        // The window opened 60 seconds ago and lasts 1800, so the boss can be fought unless a test
        // changes this.
        global.wbOpenTimes = {kNow - 60};
        global.wbOpenTimeLen = 1800;
    }
    ~WorldBossTest() override { forgiveFamilyPictures(); }

    // Fills the dialog without a server. Tests that need other starting values write them to
    // GlobalProxy before calling this.
    WorldBoss& openBoss() {
        auto& dialog = open<WorldBoss>("WorldBoss");
        post("WBGetBoss"); // as its reply would
        frames(1);
        return dialog;
    }
};

TEST_F(WorldBossTest, FightsOpenOnlyWhileTheWindowIsOpenAndTheBossLives) {
    WorldBoss& dialog = openBoss();
    EXPECT_TRUE(dialog.mBtnFight->isEnabled());
    EXPECT_TRUE(dialog.mBtnAdvFight->isEnabled());
    EXPECT_FLOAT_EQ(dialog.getLifeBar()->getValue(), 0.5f);
    EXPECT_EQ(dialog.mBossName->getString(), tr("WBName_2"));

    // No new reply is posted here: a single frame is enough for the dialog to notice the dead
    // boss.
    GlobalProxy::shared().bossLifePercent = 0;
    frames(1);
    EXPECT_FALSE(dialog.mBtnFight->isEnabled());
    EXPECT_FALSE(dialog.mBtnAdvFight->isEnabled());
    EXPECT_EQ(dialog.mBeginTime->getString(), tr("WorldBossDead"));

    // The boss lives again before the window moves, so the closed window is the one reason left
    // for the disabled button.
    GlobalProxy::shared().bossLifePercent = 0.5f;
    GlobalProxy::shared().wbOpenTimes = {kNow + 60};
    frames(1);
    EXPECT_FALSE(dialog.mBtnFight->isEnabled());
    EXPECT_EQ(dialog.mBeginTime->getString(), formatText("%s: %s", tr("WBFightWaitOpen"), "00:01:00"));
    EXPECT_EQ(dialog.mBeginTime->getColor(), (Color{255, 0, 0}));
}

TEST_F(WorldBossTest, TheRestShowsOnlyWhileTheBossLives) {
    // 61 seconds of rest must read "01:01".
    GlobalProxy::shared().wbNextFightTime = kNow + 61;
    WorldBoss& dialog = openBoss();
    EXPECT_TRUE(dialog.mFightTime->isVisible());
    EXPECT_EQ(dialog.mFightTime->getString(), formatText("%s %s", tr("WBFightInCD"), "01:01"));
    GlobalProxy::shared().bossLifePercent = 0;
    frames(1);
    EXPECT_FALSE(dialog.mFightTime->isVisible());
}

TEST_F(WorldBossTest, AFierceAttackWithoutItsPriceIsAShortageEvenDuringTheRest) {
    // The rest is still running, so this also shows that it does not hold back the fierce attack.
    GlobalProxy::shared().wbNextFightTime = kNow + 30;
    // One short of the price: the press must report the shortage once and must not open the gem
    // question.
    UserProxy::shared().user.money = StaticGlobal::shared().worldboss.advcost - 1;
    WorldBoss& dialog = openBoss();
    std::vector<int> codes;
    observe(&dialog, {"NetError"},
            [&codes](const NotificationObserver& seen) { codes.push_back(seen.getObject().as<NetErrorInfo>().code); });
    std::vector<std::string>& screens = recordScreens();
    dialog.onBtnAdvFight();
    EXPECT_EQ(codes, std::vector<int>{0x20000005});
    EXPECT_TRUE(std::ranges::find(screens, "AlertGemsDialog") == screens.end());

    // Exactly the price is enough. The list of screens is the same one as above, where the dialog
    // was absent, so finding it now is due to this second press.
    UserProxy::shared().user.money = StaticGlobal::shared().worldboss.advcost;
    dialog.onBtnAdvFight();
    EXPECT_TRUE(std::ranges::find(screens, "AlertGemsDialog") != screens.end());
}

TEST_F(WorldBossTest, TheRankingMarksThreePlacesAndNumbersTheRest) {
    GlobalProxy& global = GlobalProxy::shared();
    // Damage rises from 1,000 to 5,000 down the list, so the rows also show that the given order
    // is kept and not sorted by damage.
    for (int i = 1; i <= 5; ++i) global.wbRank.push_back({.gid = i, .name = formatText("P%d", i), .hurt = 1000 * i});
    global.wbRankOld = {{.gid = 9, .name = "Old", .hurt = 5, .award = 300}};
    global.wbHurt = 12345;
    auto& list = open<WorldBossList>("WorldBossList");
    EXPECT_FALSE(list.mTitle2->isVisible());
    // The first ranking is showing, and the button of the tab in use is disabled.
    EXPECT_FALSE(list.mTab1->isEnabled());
    EXPECT_EQ(list.mListNode->getChildren().size(), 5u);
    // Gathers the label texts of a row in child order and passes over children that are not
    // labels.
    const auto texts = [](Node& row) {
        std::vector<std::string> all;
        for (const auto& child : row.getChildren())
            if (const auto* label = dynamic_cast<const Label*>(child.get())) all.push_back(label->getString());
        return all;
    };
    // Index 2 is third place, which has no number label. Index 3 is the first row to begin with
    // its number, "4".
    EXPECT_EQ(texts(*list.mListNode->getChildren()[2]), (std::vector<std::string>{"P3", "3,000"}));
    EXPECT_EQ(texts(*list.mListNode->getChildren()[3]), (std::vector<std::string>{"4", "P4", "4,000"}));
    EXPECT_EQ(list.mMyHurt->getString(), formatText("%s: %s", tr("MyHurt"), "12,345"));

    list.onTab2();
    EXPECT_TRUE(list.mTitle2->isVisible());
    EXPECT_FALSE(list.mSelfInfo->isVisible());
    // Stops the test here on a wrong count, because the next line reads the first child.
    ASSERT_EQ(list.mListNode->getChildren().size(), 1u);
    // Rows of the old ranking end with the award, here 300, after the damage.
    EXPECT_EQ(texts(*list.mListNode->getChildren()[0]), (std::vector<std::string>{"Old", "5", "300"}));
}

} // namespace
} // namespace velmora
