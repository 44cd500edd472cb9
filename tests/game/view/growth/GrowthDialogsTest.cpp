/*
 * Drives the training, lore and mastery dialogs through their button handlers and checks which
 * requests, alerts and toasts come out. The tests write to UserProxy::shared() directly, then call
 * refresh() or post the reply's event where an open dialog has to take up the new values. They
 * call deliver() before they look at sent requests or alerts. takeSent() and takeEvents() hand
 * over what has gathered since the last call, so each check sees only the newest actions.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/growth/ProficiencyDialog.h"
#include "game/view/growth/TechDialog.h"
#include "game/view/growth/TrainDialog.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

// Starts from a level 30 player with ample coin, money and technology points, no roll waiting and
// lore and mastery at 0, so that a refusal comes from the value that a test changes.
class GrowthDialogsTest : public AccountViewTest {
protected:
    GrowthDialogsTest() {
        UserProxy& user = UserProxy::shared();
        user.user.level = 30;
        user.user.coin = 1'000'000;
        user.user.money = 1000;
        user.user.technologyPoint = 1000;
        // Nothing paid means no VIP, which the test of the shut training modes relies on.
        user.user.pay = 0;
        user.trainTempValues = NumberList({0, 0, 0});
        user.techLevels = NumberList({0, 0, 0});
        user.proficiencyLevels = NumberList(std::vector<int>(9));
        user.lessonPart = user.lessonStep = LessonId::kNone;
    }
    ~GrowthDialogsTest() override { log::takeContentErrors(); }
    std::vector<std::string> toasts() {
        // Taking the events also drops those that are not toasts. The prefix "ShowToast " is ten
        // characters long, so substr(10) leaves just the text.
        std::vector<std::string> seen;
        for (const std::string& event : takeEvents())
            if (event.starts_with("ShowToast ")) seen.push_back(event.substr(10));
        return seen;
    }
    // A roll as its reply leaves it.
    static void rolled(TrainDialog& dialog, std::vector<int> changes) {
        // The values must be in place before "Train" is posted: with that event the open dialog
        // takes them as its own unsaved roll.
        UserProxy::shared().trainTempValues = NumberList(std::move(changes));
        post("Train");
        EXPECT_TRUE(dialog.hasUnsavedRoll());
    }
    std::string lastAlert() {
        // Delivers first, so that an alert still on its way is counted. The result is an empty
        // string when none has come.
        deliver();
        return alerts.empty() ? std::string() : alerts.back().text;
    }
};

TEST_F(GrowthDialogsTest, AGoodRollIsNotLostWithoutAQuestionAndABadOneNotKept) {
    auto& dialog = open<TrainDialog>("TrainDialog");
    EXPECT_FALSE(dialog.mBtnSave->isEnabled());
    rolled(dialog, {3, -1, 0});
    EXPECT_EQ(dialog.mStatNews[0]->getString(), "+3");
    EXPECT_EQ(dialog.mStatNews[1]->getString(), "-1");
    EXPECT_EQ(dialog.mStatNews[2]->getString(), "0");
    EXPECT_TRUE(dialog.mBtnSave->isEnabled());

    // Older alerts are cleared so that lastAlert() can only report one raised from here on.
    alerts.clear();
    dialog.onBtnClose();
    EXPECT_EQ(lastAlert(), tr("SaveTip"));
    EXPECT_FALSE(dialog.isClosed());
    dialog.onBtnTrainByCoin();
    EXPECT_EQ(lastAlert(), tr("ContinueTrainTip"));
    EXPECT_TRUE(takeSent().empty());
    // Accepting the question is what sends the roll: nothing was sent before onOk(), and one
    // "Train" is sent after it.
    alerts.back().onOk();
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("Train"));

    dialog.onBtnSave();
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("TrainSave"));

    // The first roll added up to 3 - 1 + 0 = 2 and was saved without a question; this one adds up
    // to -2 + 0 + 1 = -1, so saving raises an alert and sends nothing.
    rolled(dialog, {-2, 0, 1});
    alerts.clear();
    dialog.onBtnSave();
    EXPECT_EQ(lastAlert(), tr("TrainNoBerrterTip"));
    EXPECT_TRUE(takeSent().empty());
    // Not above 0: the next roll needs no question. The empty replies of the script took the gems.
    UserProxy::shared().user.money = 1000;
    alerts.clear();
    dialog.onBtnTrainByMoney();
    deliver();
    EXPECT_TRUE(alerts.empty());
    EXPECT_THAT(takeSent(), testing::ElementsAre("Train"));
}

TEST_F(GrowthDialogsTest, AnUnsavedRollFromBeforeAsksOnlyWhenRollingAgain) {
    // Set before the dialog opens and with no "Train" posted, this roll is not one the dialog
    // made: Save stays disabled and closing asks nothing.
    UserProxy::shared().trainTempValues = NumberList({2, 0, 0});
    auto& dialog = open<TrainDialog>("TrainDialog");
    EXPECT_FALSE(dialog.mBtnSave->isEnabled());
    alerts.clear();
    dialog.onBtnTrainByCoin();
    EXPECT_EQ(lastAlert(), tr("TrainAddTip"));
    EXPECT_TRUE(takeSent().empty());
    dialog.onBtnClose();
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(GrowthDialogsTest, WithoutVipTheGoldAndCrownModesAreShutAndThePanelsSitLow) {
    auto& dialog = open<TrainDialog>("TrainDialog");
    for (const int mode : {TrainDialog::kGold, TrainDialog::kCrown}) {
        EXPECT_FALSE(dialog.mModeButtons[mode]->isEnabled());
        EXPECT_FALSE(dialog.mTrainLayers[mode]->isVisible());
    }
    EXPECT_EQ(dialog.mTrainLayers[0]->getPosition().y, TrainDialog::kPanelsLow);
}

TEST_F(GrowthDialogsTest, LoreStopsAtThePlayersLevelAndAtItsLastLevel) {
    UserProxy& user = UserProxy::shared();
    user.user.level = 1;
    user.techLevels = NumberList({1, 0, 0});
    auto& dialog = open<TechDialog>("TechDialog");
    takeEvents();
    // Lore level 1 has reached player level 1, so the upgrade is refused although there are points
    // enough.
    dialog.getItem(0)->onBtnUpgrade();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_THAT(toasts(), testing::ElementsAre(tr("UpgradeLevelError")));

    user.user.technologyPoint = 0;
    // Item 1 is at level 0, below the player's 1, so the level allows it and the missing points
    // refuse it.
    dialog.getItem(1)->onBtnUpgrade();
    EXPECT_THAT(toasts(), testing::ElementsAre(tr("TPNotEnough")));

    // The cost of the next level sits at the index of the current one, so a level equal to the
    // list's size has no next.
    const int last = StaticGlobal::shared().tech.costs[2].size();
    user.techLevels = NumberList({0, 0, last});
    dialog.refresh();
    TechItem& full = *dialog.getItem(2);
    EXPECT_EQ(full.mDesc->getString(), tr("FullLevel"));
    EXPECT_FALSE(full.mNeed->isVisible());
    EXPECT_FALSE(full.mBtnUpgrade->isEnabled());
}

TEST_F(GrowthDialogsTest, MasteryOpensOnTheWeaponAndStopsAtThePlayersLevel) {
    UserProxy& user = UserProxy::shared();
    auto& dialog = open<ProficiencyDialog>("ProficiencyDialog");
    EXPECT_EQ(dialog.getPicked(), 2);
    EXPECT_EQ(dialog.mValues[2]->getString(), "0%");
    EXPECT_FALSE(dialog.mEffects[2]->isVisible());
    // Level 30 equals the player's own, so part 2 is refused; part 0, still at 0, goes through
    // below.
    user.proficiencyLevels = NumberList({0, 0, 30, 0, 0, 0, 0, 0});
    dialog.refresh();
    takeEvents();
    dialog.onBtnUpgrade();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_THAT(toasts(), testing::ElementsAre(tr("ProficiencyLevelError")));
    dialog.onBtnPart(*dialog.mButtons[0]);
    dialog.onBtnUpgrade();
    deliver();
    EXPECT_EQ(paramsOf("UpgradeProficiency")["type"], 0);
}

} // namespace
} // namespace velmora
