/*
 * Checks the daily goals: their order, their hours, what a row shows and what its button sends. A
 * test sets the server clock with atHour(), puts goals into GlobalProxy through openWith() and
 * reads the rows back from the top down. Claims are seen from outside, as the bodies of the
 * requests that pass through HttpClient, while the transport itself answers with an empty
 * response. A posted notification makes the open dialog build its rows again.
 */
#include "engine/http/HttpClient.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/task/DailyTaskDialog.h"
#include "game/view/task/TaskRules.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr std::int64_t kMidnight = 1'750'809'600; // a day's start, in the server's zone
constexpr int kHour = 3600;

// Progress at the target makes the goal claimable, unless claimed is set. The coin reward gives
// its row something to show.
DailyTask counted(int type, int progress, int target, bool claimed = false) {
    DailyTask goal{.type = type, .progress = progress, .target = target, .claimed = claimed};
    goal.reward.coin = 500;
    return goal;
}

// A goal that goes by the clock and not by a count: it can be claimed from 12:00 up to, but not
// including, 14:00.
DailyTask lunch() {
    DailyTask goal{.type = 11, .claimStart = 12, .claimEnd = 14};
    goal.reward.energyFull = 30;
    return goal;
}

// kMidnight is a whole multiple of 86,400 seconds, so hour 12 is simply 43,200 seconds later. The
// offset is cleared too, so that no value left by an earlier test shifts the hour.
void atHour(int hour) {
    GlobalProxy::shared().timeOffset = 0;
    GlobalProxy::shared().serverTime = kMidnight + hour * kHour;
}

// Keeps the body of each request that the client reports, in the order of sending.
struct Requests : Lifetime {
    std::vector<std::string> bodies;
    void onRequest(const HttpRequest& request) { bodies.push_back(request.body); }
};

struct DailyTasksTest : ViewTest {
    DailyTasksTest() {
        HttpClient::shared().setTransport(
            [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        HttpClient::shared().setObserver({&requests, &Requests::onRequest});
        // Ten o'clock is before the lunch window; a test that needs another hour sets it before
        // opening the dialog.
        atHour(10);
    }
    ~DailyTasksTest() override { forgiveFamilyPictures(); }

    // The goals go in first, because the dialog builds its rows from the proxy as it opens.
    DailyTaskDialog& openWith(std::vector<DailyTask> goals) {
        GlobalProxy::shared().dailyTasks = std::move(goals);
        return open<DailyTaskDialog>("DailyTaskDialog");
    }
    // The rows from the top of the list down.
    static std::vector<DailyTaskItem*> rows(DailyTaskDialog& dialog) {
        std::vector<DailyTaskItem*> found;
        for (const auto& child : dialog.mScrollView->getContainer()->getChildren().front()->getChildren())
            found.push_back(dynamic_cast<DailyTaskItem*>(child.get()));
        // The children stand in the order of dailyOrder(), from the bottom of the list up, so they
        // are turned round here.
        std::ranges::reverse(found);
        return found;
    }
    // Counts the claims sent since the test began, not since the last call. The frame lets a
    // waiting request go out first. The closing brace belongs to the searched text: without it,
    // type 1 would also match type 11.
    int claimsSent(int type) {
        frames(1);
        const std::string wanted = R"("cmd":"GetDailyTaskReward","params":{"type":)" + std::to_string(type) + "}";
        return static_cast<int>(std::ranges::count_if(
            requests.bodies, [&](const std::string& body) { return body.find(wanted) != std::string::npos; }));
    }

    Requests requests;
};

TEST(DailyRulesTest, ContentHeightAndWhereARebuiltListScrolls) {
    // A row is 121 high with a gap of 10 between rows: five rows give 5 * 121 + 4 * 10 = 645. An
    // empty list has no gap to take off and stays at 0.
    EXPECT_EQ(tasks::dailyContentHeight(5), 645);
    EXPECT_EQ(tasks::dailyContentHeight(1), 121);
    EXPECT_EQ(tasks::dailyContentHeight(0), 0);
    const struct {
        float view, content, remembered, offset;
    } kCases[] = {
        {730, 645, -300, 85},    // shorter than the view: its top shows
        {300, 645, -100, -100},  // scrolled in: stays
        {300, 645, -345, -345},  // the top itself
        {300, 645, -400, -345},  // beyond the top: back to it
        {300, 645, -0.5f, -345}, // at the bottom, or bouncing: to the top
    };
    // The offset that shows the top is the view's height less the content's: 730 - 645 = 85, or
    // 300 - 645 = -345. A remembered offset is kept only if it lies between that top and the
    // bottom.
    for (const auto& [view, content, remembered, offset] : kCases)
        EXPECT_EQ(tasks::dailyOffset(view, content, remembered), offset) << remembered;
}

TEST_F(DailyTasksTest, ClaimableGoalsLeadAndFinishedOnesSinkInListOrder) {
    atHour(15); // lunch is over
    const std::vector<DailyTask> goals{counted(1, 0, 2), counted(2, 2, 2), counted(3, 1, 1, true),
                                       lunch(),          counted(4, 3, 3), counted(5, 1, 3)};
    std::vector<int> order;
    for (const DailyTask& goal : tasks::dailyOrder(goals)) order.push_back(goal.type);
    // Claimed and expired goals come first, then the open ones, then the claimable. Within a group
    // the list's order runs upwards, so goal 4 ends up above goal 2 on the screen.
    EXPECT_THAT(order, testing::ElementsAre(3, 11, 1, 5, 2, 4)); // from the bottom of the list

    std::vector<int> shown;
    for (DailyTaskItem* row : rows(openWith(goals))) shown.push_back(row->getTask().type);
    EXPECT_THAT(shown, testing::ElementsAre(4, 2, 5, 1, 11, 3));
}

// A timed goal with the claim window 12 to 14, through the day.
TEST_F(DailyTasksTest, ATimedGoalWaitsForItsHoursThenExpires) {
    // The end hour is already outside the window: 13 can still be claimed and 14 has expired. An
    // empty state means that neither the button nor the grey label shows, as at 11.
    const struct {
        int hour;
        bool button;
        const char* state; // the button's title, or the grey label's text
    } kHours[] = {{11, false, ""}, {12, true, "Claim"}, {13, true, "Claim"}, {14, false, "Expired"}};
    for (const auto& [hour, button, state] : kHours) {
        atHour(hour);
        DailyTaskDialog& dialog = openWith({lunch()});
        DailyTaskItem& row = *rows(dialog).front();
        EXPECT_EQ(row.mTaskCount->getString(), "12:00~14:00");
        EXPECT_EQ(row.mBtnGo->isVisible(), button) << hour;
        if (button) {
            EXPECT_EQ(row.mBtnGo->getTitle(), tr(state)) << hour;
        }
        // mClaimed serves for expired goals as well as claimed ones, with a different text.
        EXPECT_EQ(row.mClaimed->isVisible(), std::string(state) == "Expired") << hour;
        if (row.mClaimed->isVisible()) {
            EXPECT_EQ(row.mClaimed->getString(), tr(state));
        }
        // Closed and given a frame to go away, so that the next hour starts with a dialog of its
        // own.
        dialog.close();
        frames(1);
    }
}

TEST_F(DailyTasksTest, AClaimedGoalIsGreyWithoutAButtonAndAnOpenOneReadsItsCount) {
    DailyTaskDialog& dialog = openWith({counted(1, 1, 4), counted(2, 4, 4, true)});
    // The claimed goal sinks below the open one, so the open goal is row 0 and the claimed goal is
    // row 1.
    const auto shown = rows(dialog);
    EXPECT_EQ(shown[0]->mTaskCount->getString(), "1/4");
    EXPECT_EQ(shown[0]->mBtnGo->getTitle(), tr("Go"));
    EXPECT_FALSE(shown[1]->mBtnGo->isVisible());
    EXPECT_EQ(shown[1]->mClaimed->getString(), tr("Claimed"));
    EXPECT_FALSE(shown[1]->mNodeGray->getChildren().empty());
}

TEST_F(DailyTasksTest, ARewardOfOneCoinAndTwoItemsShowsEachInOrder) {
    DailyTask goal = counted(7, 0, 1);
    goal.reward.coin = 1;
    goal.reward.props = {{1101, 1}, {1102, 3}};
    DailyTaskItem& row = *rows(openWith({goal})).front();
    std::vector<std::pair<float, std::string>> placed; // left to right
    // The children may come in a different order from the one seen, so each label and icon is
    // noted with its x and sorted by it. Other nodes are passed over.
    for (const auto& child : row.mNodeReward->getChildren()) {
        const float x = child->getPosition().x;
        if (const auto* label = dynamic_cast<Label*>(child.get())) placed.emplace_back(x, label->getString());
        if (const auto* icon = dynamic_cast<ItemIcon*>(child.get()))
            placed.emplace_back(x, std::to_string(icon->getID()));
    }
    std::ranges::sort(placed);
    std::vector<std::string> parts;
    for (const auto& [x, part] : placed) parts.push_back(part);
    // Amounts of one are written out too, both for the coin and for the first item.
    EXPECT_THAT(parts, testing::ElementsAre("x 1", "1101", "x 1", "1102", "x 3")); // the coin's picture is no label
}

// The row keeps its goal: a reply that replaces the list does not change what its button claims.
TEST_F(DailyTasksTest, ARowClaimsItsOwnGoalAfterTheListWasReplaced) {
    DailyTaskDialog& dialog = openWith({counted(5, 3, 3)});
    DailyTaskItem& row = *rows(dialog).front();
    // No notification follows, so the old row stays on the screen while its goal is gone from the
    // proxy.
    GlobalProxy::shared().dailyTasks.clear();
    row.onBtnGo();
    EXPECT_EQ(claimsSent(5), 1);
}

// Rows built anew while another dialog stands above take no tap through it.
TEST_F(DailyTasksTest, RowsRebuiltUnderAnotherDialogTakeNoTapThroughIt) {
    DailyTaskDialog& dialog = openWith({counted(5, 3, 3)});
    Framework::shared().popup("AlertTitleDialog");
    // Makes the dialog below rebuild its rows while the alert is on top. The rows are fetched
    // again after it, as the earlier ones are replaced.
    post("Train");
    // A tap at a point goes through the touch order of the dialogs, which calling onBtnGo()
    // directly would bypass.
    tap(middleOf(*rows(dialog).front()->mBtnGo));
    EXPECT_EQ(claimsSent(5), 0);
    Framework::shared().getTopDialog()->close();
    frames(1);
    // The same tap gets through once the alert is gone, which shows that the alert held it back
    // and not a dead button.
    tap(middleOf(*rows(dialog).front()->mBtnGo));
    EXPECT_EQ(claimsSent(5), 1);
}

TEST_F(DailyTasksTest, AClaimRebuildsWithoutJumpingBackToTheTop) {
    std::vector<DailyTask> goals;
    for (int type = 1; type <= 9; ++type) goals.push_back(counted(type, 0, 2));
    DailyTaskDialog& dialog = openWith(goals);
    ScrollView& view = *dialog.mScrollView;
    const float top = view.getContentOffset().y;
    // Scrolled 200 away from the top, since a rebuild that jumps to the top could not be told
    // apart from one that keeps its place.
    view.setContentOffset({0, top + 200});
    post("GetDailyTaskReward");
    EXPECT_EQ(view.getContentOffset().y, top + 200);
    // Nine rows give 9 * 121 + 8 * 10 = 1169, so the rebuilt list replaces the old rows and does
    // not add to them.
    EXPECT_EQ(view.getContainerSize().height, tasks::dailyContentHeight(9));
}

} // namespace
} // namespace velmora
