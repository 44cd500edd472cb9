/*
 * Checks how a task's progress, target, texts and completion are worked out, and how the panel
 * that lists offered tasks reacts to taps and notifications. The rule tests build TaskInfo values
 * and call their functions directly, while the panel tests load the real layout and count request
 * bodies behind a stubbed HTTP transport. Both read shared proxies and tables, so a test sets that
 * state first, then calls refresh() or posts a notification to make the panel read it again. The
 * panel has to be expanded before its buttons and rows accept input.
 */
#include "engine/http/HttpClient.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/task/TaskContent.h"
#include "game/view/task/TaskItem.h"
#include "game/view/task/TaskRules.h"
#include "game/widgets/Badges.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr int kWishTask = 11, kItemTask = 2, kCountedTask = 3, kLevelTask = 55;

// The meaning of p1 and p2 depends on the id: p1 is the progress for kCountedTask, an item id for
// kItemTask and a packed pair of numbers for task 4. The reward is the same for each task built
// here.
TaskInfo task(int id, int quality = 1, int flag = 0, int p1 = 0, int p2 = 0) {
    return {.id = id, .quality = quality, .flag = flag, .rewards = {.coin = 100, .exp = 5}, .p1 = p1, .p2 = p2};
}

// Reads the tables, as the game does.
struct TaskRulesTest : ViewTest {};

// The rules that decide what a task reads and whether it is done.
TEST_F(TaskRulesTest, ProgressAndCompletionFollowTheKindOfTask) {
    // Progress of kWishTask is read from here and not from the task itself, hence the 15 expected
    // in the first case.
    FriendProxy::shared().wishPoint = 15;
    UserProxy::shared().techLevels = NumberList({3, 0, 0});
    // Quality counts from 1 and the table's list from 0, so quality 2 reads count[1].
    const int count = StaticGlobal::shared().tasks.at(kWishTask).count[1];
    // The first case expects an unfinished task, which holds only while the table asks for more
    // than the 15 points set above.
    ASSERT_GT(count, 15);
    // Completion comes from two sources. The counted task with p1 99 reaches its target and is
    // still not done, because its flag is 0, while the one with flag 1 is done at 2. Task 45 needs
    // no flag: the level 3 set above meets a p2 of 3 and gives 1, but misses a p2 of 4 and gives
    // 0.
    const struct {
        TaskInfo task;
        int cur;
        bool done;
    } kCases[] = {
        {task(kWishTask, 2), 15, false},
        {task(kCountedTask, 1, 0, 99), StaticGlobal::shared().tasks.at(kCountedTask).count[0], false}, // capped
        {task(kCountedTask, 1, 1, 2), 2, true},
        {task(4, 1, 0, 105, 1), 1, false},
        {task(45, 1, 0, 0, 3), 1, true},
        {task(45, 1, 0, 0, 4), 0, false},
        {task(kLevelTask, 1, 1, 9), 1, true},
        {task(16, 1, 0), 0, false},
    };
    for (const auto& [info, cur, done] : kCases) {
        EXPECT_EQ(info.getCur(), cur) << "task " << info.id;
        EXPECT_EQ(info.finish(), done) << "task " << info.id;
    }
    EXPECT_EQ(task(kWishTask, 2).getTaskDesc(), formatText(tr("task_d_11"), count));
    // p1 packs two numbers as hundreds and remainder: 305 is shown as 3 and 5.
    EXPECT_EQ(task(4, 1, 0, 305, 0).getTaskDesc(), formatText(tr("task_d_4"), 3, 5, task(4).getMax()));
}

// Short data: an id or a quality that the table lacks asks for nothing, and nothing crashes.
TEST_F(TaskRulesTest, AnIdOrQualityOutsideTheTableHasNoTarget) {
    // Quality is turned into a list index, so 0 would read index -1; 9 and -3 try both ends
    // further out.
    for (const TaskInfo& info : {task(999), task(kWishTask, 0), task(kWishTask, 9), task(kWishTask, -3)}) {
        EXPECT_EQ(info.getMax(), 0);
        EXPECT_NO_FATAL_FAILURE(info.getTaskDesc());
    }
}

// The message and the line use different orders: coin, money, exp, tech in the message, but exp,
// coin, tech, money in the line. Amounts of zero are left out, and with nothing to tell the
// message is empty, without even its title.
TEST_F(TaskRulesTest, TheRewardMessageListsWhatIsThereInItsOrder) {
    EXPECT_EQ(tasks::rewardMessage({}), "");
    EXPECT_EQ(tasks::rewardMessage({.exp = 50}), tr("RewardTitle") + ": " + tr("Exp") + " 50");
    EXPECT_EQ(tasks::rewardMessage({.coin = 1200, .money = 10, .tech = 5, .exp = 50}),
              tr("RewardTitle") + ": " + tr("Coin") + " 1,200, " + tr("Money") + " 10, " + tr("Exp") + " 50, " +
                  tr("SkillPoint") + " 5");
    // Reduces each part to its picture name, or to its text when it has no picture, so that one
    // list shows both content and order.
    const auto texts = [](const std::vector<tasks::LinePart>& parts) {
        std::vector<std::string> shown;
        for (const auto& part : parts) shown.push_back(part.picture.empty() ? part.text : part.picture);
        return shown;
    };
    // Four amounts give six parts, since coin and money are each a picture followed by a number,
    // while exp and tech are a single text.
    EXPECT_THAT(texts(tasks::rewardLine({.coin = 1500, .money = 3, .tech = 2, .exp = 12000})),
                testing::ElementsAre(tr("Exp") + " 12,000", "icon_coin.png", "1,500", tr("SkillPoint") + ": 2",
                                     "icon_money.png", "3"));
}

struct Requests : Lifetime {
    std::vector<std::string> bodies;
    void onRequest(const HttpRequest& request) { bodies.push_back(request.body); }
    // Counts bodies and not occurrences: a body that holds the text twice adds one. The list is
    // not emptied during a test, so the result is a running total.
    int count(const std::string& part) const {
        return static_cast<int>(std::ranges::count_if(
            bodies, [&](const std::string& body) { return body.find(part) != std::string::npos; }));
    }
};

struct TaskPanelTest : ViewTest {
    TaskPanelTest() {
        // Answers with an empty response, so no test reaches a network.
        HttpClient::shared().setTransport(
            [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        HttpClient::shared().setObserver({&requests, &Requests::onRequest});
        UserProxy::shared().user.level = 10;
        GlobalProxy& global = GlobalProxy::shared();
        // Row order matters to the tests below: row 0 is kCountedTask, which a redraw selects, and
        // row 2 is task 7.
        global.tasks = {task(kCountedTask, 1, 0, 1), task(kLevelTask, 2, 0, 12), task(7)};
        global.curTask = {};
        // With both counters at zero the next refresh is free and the daily limit does not block
        // Accept.
        global.curRefreshTaskTimes = global.curFinishTaskTimes = 0;
        panel = Framework::shared().getLayerDialog()->addChild(layout::load("TaskContent").as<TaskContent>());
        // Has to come after the proxy state above, which is what the panel draws from.
        panel->refresh();
    }
    ~TaskPanelTest() override { forgiveFamilyPictures(); }

    // Sent requests leave at the next frame; the transport then fails them, so the spinner is taken down again.
    int sent(const std::string& cmd) {
        frames(1);
        // The closing quote belongs to the search, so that asking for GetTask does not also count
        // GetTaskList.
        return requests.count(R"("cmd":")" + cmd + '"');
    }
    int sentGetTask(int id) {
        frames(1);
        // The closing brace ends the number, so that id 7 does not match 70.
        return requests.count(R"("cmd":"GetTask","params":{"id":)" + std::to_string(id) + "}");
    }
    static std::string alertText() {
        Dialog* top = Framework::shared().getTopDialog();
        return top ? member<Label>(*top, "mDesc").getString() : "";
    }
    // Sends a real touch through the row's centre instead of calling a handler. The row has to
    // exist, as the result of rowAt is dereferenced unchecked.
    void tapRow(int index) {
        Node& row = *panel->getTable()->getTable()->rowAt(index);
        tap(middleOf(row));
    }

    Requests requests;
    TaskContent* panel = nullptr;
};

TEST_F(TaskPanelTest, FoldedItTakesNothingAndOpenedItFollowsTheCurrentTask) {
    for (Button* button : {panel->mBtnGet, panel->mBtnRefresh, panel->mBtnReward, panel->mBtnClose})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(panel->getTable()->getTable()->isTouchEnabled());
    EXPECT_EQ(panel->mTitle->getString(), tr("UnGetTaskTip"));

    panel->onBtnExpand();
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_TRUE(panel->mBtnGet->isEnabled());
    EXPECT_FALSE(panel->mBtnReward->isEnabled()); // nothing to hand in or give up
    EXPECT_TRUE(panel->getTable()->getTable()->isTouchEnabled());

    GlobalProxy::shared().curTask = task(16, 1, 1); // done once, by the server's mark
    // No refresh() here: the notification alone has to make the panel read the new current task.
    post("Async");
    EXPECT_EQ(panel->mTitle->getString(), tr("CurrentTaskTitle"));
    EXPECT_EQ(panel->mTitleTask->getString(), " (1/1) ");
    EXPECT_EQ(panel->mBtnReward->getTitle(), tr("ReciveReward"));
    EXPECT_TRUE(panel->mBtnReward->isEnabled());
    // Folding turns the button off again although the task is still complete.
    panel->onBtnClose();
    EXPECT_FALSE(panel->mBtnReward->isEnabled());
}

TEST_F(TaskPanelTest, AcceptWithoutAnOfferAsksForOneAndSendsNothing) {
    GlobalProxy::shared().tasks.clear();
    panel->refresh();
    panel->onBtnExpand();
    EXPECT_EQ(panel->getTable()->getSelect(), TaskInfo::kNone);
    panel->onBtnGet();
    EXPECT_EQ(alertText(), tr("SelectTaskTip"));
    EXPECT_EQ(sent("GetTask"), 0);
}

// A redraw (such as the sync's) deals the rows again and chooses the first one; the question that is open keeps the
// offer that was chosen when Accept was tapped.
TEST_F(TaskPanelTest, TheConfirmationKeepsTheOfferChosenWhenAcceptWasTapped) {
    // With a task already running, Accept asks before it replaces that one, which opens the
    // question this test needs.
    GlobalProxy::shared().curTask = task(kCountedTask, 1, 0, 0);
    panel->refresh();
    panel->onBtnExpand();
    tapRow(2);
    EXPECT_EQ(panel->getTable()->getSelect(), 7);
    panel->onBtnGet();
    EXPECT_EQ(alertText(), tr("GetTaskOneTip"));
    post("Async");
    EXPECT_EQ(panel->getTable()->getSelect(), kCountedTask);
    dynamic_cast<AlertDialog&>(*Framework::shared().getTopDialog()).onBtnOk();
    // Both ids are counted, since a request for the newly selected row would be the mistake this
    // test guards against.
    EXPECT_EQ(sentGetTask(7), 1);
    EXPECT_EQ(sentGetTask(kCountedTask), 0);
}

// A reused row once carried its tick to the task that it showed next.
TEST_F(TaskPanelTest, OneRowIsTickedWhateverTheTableReuses) {
    panel->onBtnExpand();
    tapRow(1);
    int ticked = 0;
    for (const auto& [index, cell] : panel->getTable()->getTable()->getRows()) {
        auto& row = dynamic_cast<TaskItem&>(*cell->getChildByTag(TaskItem::kRowTag));
        const bool on = showsPicture(*row.mSelectIcon, "renwu_xuankuang_ok.png");
        ticked += on;
        EXPECT_EQ(on, index == 1);
    }
    // The total is needed besides the check per row: if row 1 were not among the built rows, the
    // loop would pass with no tick at all.
    EXPECT_EQ(ticked, 1);
}

// The full-day tip is taken back once the count is below the limit again.
TEST_F(TaskPanelTest, TheDailyLimitDisablesAcceptAndItsTipGoesWithIt) {
    GlobalProxy& global = GlobalProxy::shared();
    // Exactly at the limit, which already counts as full.
    global.curFinishTaskTimes = StaticGlobal::shared().task.finishTimes;
    panel->refresh();
    panel->onBtnExpand();
    EXPECT_FALSE(panel->mBtnGet->isEnabled());
    EXPECT_EQ(panel->mUnGetTaskTip->getString(), tr("GetTaskFullTip"));
    frames(1);
    EXPECT_FALSE(panel->mNum->isVisible());
    global.curFinishTaskTimes = 0;
    post("GetTaskList");
    EXPECT_TRUE(panel->mBtnGet->isEnabled());
    EXPECT_EQ(panel->mUnGetTaskTip->getString(), tr("UnGetTaskTip"));
}

TEST_F(TaskPanelTest, AfterTheFreeRefreshesThePriceShowsAndGemsAreTestedFirst) {
    const TaskSettings& settings = StaticGlobal::shared().task;
    EXPECT_TRUE(panel->mFree->isVisible());
    EXPECT_FALSE(panel->mRefreshCost->isVisible());
    GlobalProxy::shared().curRefreshTaskTimes = settings.refreshTimes;
    panel->refresh();
    panel->onBtnExpand();
    EXPECT_FALSE(panel->mFree->isVisible());
    EXPECT_EQ(panel->mRefreshCost->getString(), std::to_string(settings.refreshMoney));
    // One gem short sends nothing, and the exact price is enough. The first count of 0 also proves
    // that the later 1 belongs to the second press.
    UserProxy::shared().user.money = settings.refreshMoney - 1;
    panel->onBtnRefresh();
    EXPECT_EQ(sent("RefreshTaskList"), 0);
    UserProxy::shared().user.money = settings.refreshMoney;
    panel->onBtnRefresh();
    EXPECT_EQ(sent("RefreshTaskList"), 1);
}

// A hand-in whose items are already held counts as complete at once.
TEST_F(TaskPanelTest, AHandInOfItemsHeldIsCompleteAndCollectsAtOnce) {
    constexpr int kItem = 1101;
    const TaskInfo handIn = task(kItemTask, 1, 0, kItem);
    // Holds exactly the number asked for while the task's flag stays 0, so completion has to come
    // from the items held.
    PropProxy::shared().syncProp(kItem, handIn.getMax());
    GlobalProxy::shared().curTask = handIn;
    panel->refresh();
    panel->onBtnExpand();
    EXPECT_EQ(panel->mBtnReward->getTitle(), tr("ReciveReward"));
    // The same button collects or gives up, depending on completion, so both commands are counted.
    panel->onBtnReward();
    EXPECT_EQ(sent("FinishTask"), 1);
    EXPECT_EQ(sent("GiveUpTask"), 0);
}

TEST_F(TaskPanelTest, AfterAPaidTaskTheRewardIsToldAndAGiveUpIsAsked) {
    GlobalProxy& global = GlobalProxy::shared();
    // Leaves exp as the one amount above zero, so the message has a single entry.
    global.taskRewardCoin = global.taskRewardMoney = global.taskRewardTech = 0;
    global.taskRewardExp = 40;
    post("FinishTask");
    EXPECT_EQ(alertText(), tr("RewardTitle") + ": " + tr("Exp") + " 40");
    // alertText() reads the top dialog, so the reward message must go before the question about
    // giving up is checked.
    Framework::shared().getTopDialog()->close();

    global.curTask = task(kCountedTask, 1, 0, 0);
    panel->refresh();
    panel->onBtnExpand();
    panel->onBtnReward();
    EXPECT_EQ(alertText(), tr("GiveupTaskTip"));
    EXPECT_EQ(sent("GiveUpTask"), 0);
}

} // namespace
} // namespace velmora
