/*
 * Takes, finishes, drops and refreshes tasks through server requests, and claims the daily goals.
 * Offers come from GetTaskList, GetTask moves one of them into the current task, and FinishTask or
 * a further GetTask hands it in when its goal is met. Since the offers vary, the tests deal again
 * until the task they need turns up, then meet its goal by setting the player's state. The counts
 * of finished tasks and of refreshes build up within a day, so a test must reach a limit before it
 * can check the refusal.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// Task ids whose goals a test can meet with one control request: wishPoint for the first, level
// for the second.
constexpr int kWishTask = 11, kLevelTask = 55;

class TasksTest : public ServerTest {
protected:
    Json info() { return call("GetTaskList")["player"]["info"]; }
    // The offers are the second element of curTaskList. Each call asks the server again, so a list
    // kept from before a GetTask or a refresh is out of date.
    Json offers() { return info()["curTaskList"][1]; }

    /// Deals new offers (paying for them) until one of that id is offered; its quality and parameters.
    Json dealUntilOffered(int id) {
        // The bound makes a task that is never dealt fail the test instead of looping for ever.
        for (int round = 0; round < 60; ++round) {
            const Json list = offers();
            for (const Json& task : list.elements())
                if (task[0].asInt() == id) return task;
            // Gems are granted before each refresh because the free ones run out, and a refusal
            // would end the search early. Tests that check exact gems should set them after this
            // helper.
            control({{"grant", {{"money", 100}}}});
            call("RefreshTaskList");
        }
        ADD_FAILURE() << "task " << id << " was never offered";
        return {};
    }
    // The quality in task[1] counts from 1 and the count column from 0, so quality 3 reads
    // count[2].
    int target(const Json& task) {
        return tables().find("Task", "task", task[0].asInt())["count"][task[1].asInt() - 1].asInt();
    }
};

TEST_F(TasksTest, OffersHaveDistinctIdsAndAnAcceptedOneLeavesTheList) {
    const Json list = offers();
    ASSERT_GT(list.size(), 1u);
    std::set<int> ids;
    for (const Json& task : list.elements()) ids.insert(task[0].asInt());
    // The set drops duplicates, so equal sizes mean that no id was dealt twice.
    EXPECT_EQ(ids.size(), list.size());

    const int id = list[0][0].asInt();
    const Json taken = call("GetTask", {{"id", id}})["player"]["info"];
    EXPECT_EQ(taken["curTaskInfo"][0].asInt(), id);
    EXPECT_EQ(taken["curTaskList"][1].size(), list.size() - 1);
    EXPECT_EQ(refusal("GetTask", {{"id", 999}}), Error::NotFound);
}

// An unfinished task is refused as finished and given up by taking another; a hand-in pays once and takes its due.
TEST_F(TasksTest, WishPointTaskPaysOnceAndTakesThePoints) {
    const Json task = dealUntilOffered(kWishTask);
    call("GetTask", {{"id", kWishTask}});
    control({{"set", {{"wishPoint", target(task) - 1}}}});
    EXPECT_EQ(refusal("FinishTask"), Error::NotDue);

    // Three points above the target show that the hand-in takes the target and not the whole
    // balance: with a target of 20, 23 points leave 3.
    control({{"set", {{"wishPoint", target(task) + 3}}}});
    const Json before = player();
    const Json paid = call("FinishTask");
    EXPECT_EQ(paid["player"]["info"]["wishPoint"].asInt(), 3);
    // In an offer, task[3] holds the rewards: coins at [3], and experience at [0], which the level
    // task's test reads.
    EXPECT_EQ(paid["reward"]["coin"].asInt(), task[3][3].asInt());
    EXPECT_EQ(paid["player"]["info"]["coin"].asInt(), before["coin"].asInt() + task[3][3].asInt());
    EXPECT_EQ(paid["player"]["info"]["curFinishTaskTimes"][1].asInt(), 1);
    EXPECT_EQ(paid["player"]["info"]["curTaskInfo"].size(), 0u);
    EXPECT_EQ(refusal("FinishTask"), Error::NotFound);
}

TEST_F(TasksTest, GetTaskPaysACompleteTaskOrDropsAnUnfinishedOne) {
    const Json level = dealUntilOffered(kLevelTask);
    call("GetTask", {{"id", kLevelTask}});
    const Json others = offers();
    ASSERT_GT(others.size(), 0u);
    // Not reached yet: taking the next one drops it, with nothing paid.
    const Json dropped = call("GetTask", {{"id", others[0][0].asInt()}});
    EXPECT_FALSE(dropped.has("reward"));
    EXPECT_EQ(dropped["player"]["info"]["curFinishTaskTimes"][1].asInt(), 0);

    // Leaves no task in hand, so the count of 1 at the end can come from the level task alone.
    call("GiveUpTask");
    const Json again = dealUntilOffered(kLevelTask);
    call("GetTask", {{"id", kLevelTask}});
    // The level that the task asks for is in its element [4]; reaching it exactly is enough.
    control({{"set", {{"level", again[4].asInt()}}}});
    const Json paid = call("GetTask", {{"id", -1}});
    EXPECT_EQ(paid["reward"]["exp"].asInt(), again[3][0].asInt());
    EXPECT_EQ(paid["player"]["info"]["curFinishTaskTimes"][1].asInt(), 1);
}

// The task that reaches the day's limit is still paid; after it no task is taken.
TEST_F(TasksTest, TheDailyLimitPaysTheLastTaskAndTakesNoMore) {
    const int limit = tables().row("Task", "refresh")["finishTimes"].asInt();
    // Enough points for all the rounds, since each hand-in takes its target from the balance and
    // nothing tops it up.
    control({{"set", {{"wishPoint", 100000}}}});
    // Stops one short of the limit, so that the last task is handed in through GetTask below. With
    // a limit of 10, nine are finished here and the tenth is paid there.
    for (int finished = 0; finished < limit - 1; ++finished) {
        dealUntilOffered(kWishTask);
        call("GetTask", {{"id", kWishTask}});
        call("FinishTask");
    }
    dealUntilOffered(kWishTask);
    call("GetTask", {{"id", kWishTask}});
    const Json left = offers();
    const int other = left[0][0].asInt();
    const Json paid = call("GetTask", {{"id", other}})["player"]["info"];
    EXPECT_EQ(paid["curFinishTaskTimes"][1].asInt(), limit);
    EXPECT_EQ(paid["curTaskInfo"].size(), 0u);
    // The requested task was not taken: it still stands first among the offers.
    EXPECT_EQ(paid["curTaskList"][1][0][0].asInt(), other);
    EXPECT_EQ(refusal("GetTask", {{"id", other}}), Error::LimitReached);
    control({{"advance", kDay}});
    EXPECT_EQ(info()["curFinishTaskTimes"][1].asInt(), 0);
}

// At the last level no task asks for a higher one.
TEST_F(TasksTest, NoLevelTaskIsOfferedAtTheLastLevel) {
    // The player table has one row for each level, so its row count is the last level.
    control({{"set", {{"level", static_cast<int>(tables().rows("Player", "player").size())}}}});
    // One deal without the task would prove little, so many are looked at.
    for (int round = 0; round < 20; ++round) {
        control({{"grant", {{"money", 100}}}});
        const Json list = call("RefreshTaskList")["player"]["info"]["curTaskList"][1];
        for (const Json& task : list.elements()) ASSERT_NE(task[0].asInt(), kLevelTask);
    }
}

TEST_F(TasksTest, RefreshesAreFreeThenCostGemsAndRefusalsChangeNothing) {
    const Json& settings = tables().row("Task", "refresh");
    // One gem short of a paid refresh: the free ones must succeed without gems, and the next must
    // fail.
    control({{"set", {{"money", settings["refreshMoney"].asInt() - 1}}}});
    for (int i = 0; i < settings["refreshTimes"].asInt(); ++i) call("RefreshTaskList");
    EXPECT_EQ(refusal("RefreshTaskList"), Error::Gems);
    // The refused refresh was not counted.
    EXPECT_EQ(info()["curRefreshTaskTimes"][1].asInt(), settings["refreshTimes"].asInt());
    control({{"set", {{"money", settings["refreshMoney"].asInt()}}}});
    EXPECT_EQ(call("RefreshTaskList")["player"]["info"]["money"].asInt(), 0);
}

TEST_F(TasksTest, OffersAreDealtAgainWhenTheirTimeRunsOut) {
    const Json first = info();
    EXPECT_GE(first["remainderRefreshTaskListTime"].asInt(), 1);
    control({{"advance", first["remainderRefreshTaskListTime"].asInt() + 1}});
    const Json later = info();
    EXPECT_NE(later["curTaskList"], first["curTaskList"]);
    // The new countdown shows the full time, although the clock stands a second past the end of
    // the old one.
    EXPECT_EQ(later["remainderRefreshTaskListTime"].asInt(), tables().row("Task", "refresh")["refreshTime"].asInt());
}

// Counted goals follow play, timed ones the server hour, and each pays once.
TEST_F(TasksTest, DailyGoalsCountPlayAndPayOnce) {
    // Within a goal, [1] is the progress and [6] turns 1 once the reward is claimed.
    const auto goal = [](const Json& reply, const char* key) { return reply["asyncTaskInfo"]["dailyTask"][key]; };
    EXPECT_EQ(refusal("GetDailyTaskReward", {{"type", 7}}), Error::NotDue);
    const Json bought = call("BuyCoin", {{"num", 1}});
    EXPECT_EQ(goal(bought, "d07")[1].asInt(), 1);
    // Read after BuyCoin, so that the coin gained below is the goal's reward and not the purchase.
    const Json before = player();
    const Json claimed = call("GetDailyTaskReward", {{"type", 7}});
    EXPECT_EQ(claimed["player"]["info"]["coin"].asInt(), before["coin"].asInt() + 1);
    EXPECT_EQ(claimed["reward"]["itemList"], Json::array({Json::array({1101, 1}), Json::array({1102, 1})}));
    EXPECT_EQ(goal(claimed, "d07")[6].asInt(), 1);
    EXPECT_EQ(refusal("GetDailyTaskReward", {{"type", 7}}), Error::AlreadyClaimed);

    // The test day stands at noon: lunch is open, supper is not.
    EXPECT_EQ(refusal("GetDailyTaskReward", {{"type", 12}}), Error::NotDue);
    const int energy = player()["energyCur"].asInt();
    EXPECT_EQ(call("GetDailyTaskReward", {{"type", 11}})["player"]["info"]["energyCur"].asInt(), energy + 30);

    control({{"advance", kDay}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["dailyTask"]["d07"][6].asInt(), 0);
}

TEST_F(TasksTest, DailyGoalsOfClosedFeaturesAreNotListed) {
    control({{"set", {{"level", 3}}}});
    const Json goals = call("GetSelfInfo")["player"]["info"]["dailyTask"];
    EXPECT_TRUE(goals.has("d05"));
    EXPECT_FALSE(goals.has("d02"));
    // A goal that is not listed is refused as not found, even before its progress could matter.
    EXPECT_EQ(refusal("GetDailyTaskReward", {{"type", 2}}), Error::NotFound);
}

} // namespace
} // namespace server
