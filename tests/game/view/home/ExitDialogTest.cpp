/*
 * Checks how the exit dialog picks and previews the next login reward, and what its two buttons
 * do. Each dialog test rewrites the shared reward table, sets the player's counted login days and
 * then opens the dialog, in that order, because the dialog is expected to show what those two hold
 * when it opens. The plain test at the top calls the picking rule directly on rows of its own,
 * without a view.
 */
#include "game/view/home/ExitDialog.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

using Type = LoginRewardType;

struct ExitDialogTest : ViewTest {
    // A calendar of one reward a day from day 1 to 7, of the given types.
    static void calendar(std::vector<std::pair<int, Type>> days) {
        auto& rows = StaticGlobal::shared().loginRewards;
        rows.clear();
        int id = 0;
        // Ids count up from 1 in list order and the third value is 100 times the id, so {1, Coin},
        // {5, Money} gives row 2 as {2, 5, 200, Money}. Gaps between days are therefore allowed.
        for (const auto& [day, type] : days) ++id, rows[id] = {id, day, 100 * id, type};
    }
    static ExitDialog& openAfter(int loginDays) {
        UserProxy::shared().loginDays = loginDays;
        return open<ExitDialog>("ExitDialog");
    }
    // The picture that the preview added, if any.
    static const Sprite* rewardPicture(const ExitDialog& dialog) {
        // The picture is told from the dialog's other sprites by having no name and standing
        // exactly at kRewardAt. Only direct children are searched, so a picture nested deeper
        // would count as absent.
        for (const auto& child : dialog.getChildren())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                sprite && sprite->getName().empty() && sprite->getPosition() == ExitDialog::kRewardAt)
                return sprite;
        return nullptr;
    }
};

TEST(NextLoginReward, IsTheFirstRowAfterTheDaysAlreadyCounted) {
    const std::map<int, xmlLoginReward> rows{
        {1, {1, 1, 10, Type::Coin}}, {2, {2, 3, 20, Type::Money}}, {3, {3, 5, 30, Type::Box}}};
    // The day must be strictly greater than the count: after 1 day the row of day 1 is past and
    // day 3 follows, and after 5 days nothing is left.
    const struct { int loginDays, day; } cases[] = {{0, 1}, {1, 3}, {2, 3}, {4, 5}};
    for (const auto& c : cases) EXPECT_EQ(nextLoginReward(rows, c.loginDays)->day, c.day) << c.loginDays;
    EXPECT_FALSE(nextLoginReward(rows, 5));
    EXPECT_FALSE(nextLoginReward({}, 0));
}

TEST_F(ExitDialogTest, TomorrowsRewardIsTheNextDaysRow) {
    calendar({{1, Type::Coin},
              {2, Type::Money},
              {3, Type::Box},
              {4, Type::Coin},
              {5, Type::Coin},
              {6, Type::SecondBox},
              {7, Type::Equip}});
    ExitDialog& dialog = openAfter(4);
    EXPECT_EQ(dialog.getReward()->day, 5);
    EXPECT_EQ(dialog.mTip->getString(), tr("TomorrowGet"));
    ASSERT_TRUE(rewardPicture(dialog));
    EXPECT_TRUE(showsPicture(*rewardPicture(dialog), "choujiang_tongbi03.png"));
    EXPECT_TRUE(ExitDialog::msPopup);
}

TEST_F(ExitDialogTest, ALaterRewardCountsTheDaysAndGemsOfDayTwoComeInTheSmallPouch) {
    const struct {
        int loginDays, gemDay;
        std::string tip, picture;
    } cases[] = {{2, 5, tr("ThereAre1") + " 3 " + tr("ThereAre2"), "choujiang_baoshi03.png"},
                 {1, 2, tr("TomorrowGet"), "choujiang_baoshi01.png"}};
    for (const auto& c : cases) {
        calendar({{1, Type::Coin}, {c.gemDay, Type::Money}});
        ExitDialog& dialog = openAfter(c.loginDays);
        EXPECT_EQ(dialog.mTip->getString(), c.tip);
        ASSERT_TRUE(rewardPicture(dialog));
        EXPECT_TRUE(showsPicture(*rewardPicture(dialog), c.picture)) << c.loginDays;
        dialog.onBtnCancel();
        // One frame passes before the popup flag is read and the next case opens its own dialog.
        Director::shared().update(1.0f / 60);
        EXPECT_FALSE(ExitDialog::msPopup);
    }
}

TEST_F(ExitDialogTest, WithEveryRewardBehindThePlayerNeitherTipNorPictureShows) {
    calendar({{1, Type::Coin}, {2, Type::Money}});
    ExitDialog& dialog = openAfter(2);
    EXPECT_FALSE(dialog.getReward());
    EXPECT_FALSE(dialog.mTip->isVisible());
    EXPECT_FALSE(rewardPicture(dialog));
}

TEST_F(ExitDialogTest, OkPostsTheExitAndCloses) {
    calendar({{1, Type::Equip}});
    struct Listener : Lifetime {
        int exits = 0;
    } listener;
    observe(&listener, {"AppExit"}, [&] { ++listener.exits; });
    ExitDialog& dialog = openAfter(0);
    dialog.onBtnOK();
    // No frame runs between the button and this check, so the notice has to be delivered within
    // onBtnOK itself.
    EXPECT_EQ(listener.exits, 1);
    EXPECT_TRUE(dialog.isClosed());
}

} // namespace
} // namespace velmora
