/*
 * Runs the task panel, which folds between a narrow strip and a full view with the offers and the
 * current task. The state lives in the shared global data: buttons send commands, the replies
 * arrive as notifications, and a refresh redraws everything from that data. Each refresh ends by
 * applying the fold again, since the fold has the last word on what is visible and enabled. Every
 * frame the badge and the time to the next renewal are brought up to date.
 */
#include "game/view/task/TaskContent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/task/TaskCommands.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/Renewal.h"
#include "game/view/task/TaskItem.h"
#include "game/view/task/TaskRules.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(TaskContent);

namespace {

constexpr int kTableDepth = 100;
// One name serves both the countdown and the question whether to ask again, so the two must keep
// using the same one.
constexpr std::string_view kTaskListCmd = "GetTaskList";
constexpr int kBadgeLevel = 2;
const Color kConfirmColor{199, 96, 67};

GlobalProxy& global() {
    return GlobalProxy::shared();
}

const TaskSettings& settings() {
    return StaticGlobal::shared().task;
}

// There is no separate flag for a current task; the id kNone stands for its absence.
bool hasCurrent() {
    return global().curTask.id != TaskInfo::kNone;
}

bool limitReached() {
    return global().curFinishTaskTimes >= settings().finishTimes;
}

// The alert's content is static and has to be set before the popup opens by name. Without an onOk
// the button has no further effect here.
void alert(const std::string& text, bool oneButton, Callback<> onOk = {}) {
    AlertDialog::initContent(text, oneButton, std::move(onOk), {}, {}, {}, false, kConfirmColor, true);
    Framework::shared().popup("AlertDialog", static_cast<int>(AlertType::Plain));
}

} // namespace

void TaskContent::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mTitleTask", mTitleTask);
    b.member("mCurTaskName", mCurTaskName);
    b.member("mCompleteTask", mCompleteTask);
    b.member("mCompleteTitle", mCompleteTitle).text("CompleteTitle");
    b.member("mComplete", mComplete);
    b.member("mRewardTitle", mRewardTitle).text("Award");
    b.member("mNewTaskTitle", mNewTaskTitle).text("NewTask");
    b.member("mRefreshTimeTitle", mRefreshTimeTitle).text("RefreshTime");
    b.member("mRefreshTime", mRefreshTime);
    b.member("mFree", mFree);
    b.member("mRefreshCost", mRefreshCost);
    b.member("mUnGetTaskTip", mUnGetTaskTip).text("UnGetTaskTip");
    b.member("mCurTask", mCurTask);
    b.member("mBaseNode", mBaseNode);
    b.member("mUnGetTaskBg", mUnGetTaskBg);
    b.member("mRefreshCostIcon", mRefreshCostIcon);
    b.member("mNum", mNum);
    b.member("mBtnGet", mBtnGet);
    b.member("mBtnRefresh", mBtnRefresh);
    b.member("mBtnReward", mBtnReward);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnExpand", mBtnExpand);
    b.member("mBtnLong", mBtnLong);
    b.action("onBtnGet", &TaskContent::onBtnGet);
    b.action("onBtnRefresh", &TaskContent::onBtnRefresh);
    b.action("onBtnReward", &TaskContent::onBtnReward);
    b.action("onBtnClose", &TaskContent::onBtnClose);
    b.action("onBtnExpand", &TaskContent::onBtnExpand);
    b.action("onBtnLong", &TaskContent::onBtnLong);
}

void TaskContent::onLoaded() {
    mBtnGet->setTitle(tr("Accept"));
    mBtnRefresh->setTitle(tr("Refresh"));
    observe(this,
            {"GetTaskList", "RefreshTaskList", "GiveUpTask", "BuyCoin", "BuyMoney", "BuyItem", "PvpBuyItem",
             "BuyLimitItem", "BuyLimitItem2", "DrawLottery", "ComposeGem", "Async"},
            &TaskContent::refresh);
    // Both replies may leave a reward to report. The panel is redrawn first, so the message opens
    // over the new state.
    observe(this, {"GetTask", "FinishTask"}, [this] {
        refresh();
        _onTaskPaid();
    });
    // Measured after binding has set the translated title, whose width decides where the value
    // starts.
    mComplete->setPositionX(mCompleteTitle->getPosition().x + mCompleteTitle->getContentSize().width + kCompleteGap);
    // The reward line hangs under the current task's node and so disappears with it. It is made
    // once, and each refresh hands the same node over to be filled.
    mLine = mCurTask->addChild(Node::create());
    _askIfStale();
    // Without this, update would not run and the badge and the countdown would stand still.
    scheduleUpdate();
}

void TaskContent::refresh() {
    GlobalProxy& tasks = global();
    // The offers are shown by a new table each time. On the first refresh there is no old one to
    // remove.
    if (mTable) mTable->removeFromParent();
    const Ref<TableTask> table = make<TableTask>(tasks.tasks);
    table->setPosition(kTableAt);
    mTable = mBaseNode->addChild(table, kTableDepth);

    mCompleteTask->setString(tr("TodayCompleteTask", tasks.curFinishTaskTimes, settings().finishTimes));
    if (!hasCurrent()) {
        mUnGetTaskTip->setVisible(true);
        // The text is set again on each refresh because _expand may have replaced it with the
        // notice that the daily limit is reached.
        mUnGetTaskTip->setString(tr("UnGetTaskTip"));
        mUnGetTaskBg->setVisible(true);
        mUnGetTaskBg->setImage("renwu_zhengchang.jpg");
        mUnGetTaskBg->setContentSize(kUnGetTaskBgSize);
        mCurTask->setVisible(false);
        mBtnReward->setEnabled(false);
        mTitle->setString(tr("UnGetTaskTip"));
        mTitleTask->setVisible(false);
    } else {
        const TaskInfo& task = tasks.curTask;
        const bool complete = task.finish();
        mUnGetTaskTip->setVisible(false);
        mUnGetTaskBg->setImage(complete ? "renwu_wancheng.jpg" : "renwu_lingqu.jpg");
        // The button's title follows the same test that onBtnReward makes at the tap, so a
        // finished task reads as a reward and an unfinished one as giving up.
        mBtnReward->setTitle(tr(complete ? "ReciveReward" : "GiveUp"));
        mBtnReward->setEnabled(true);
        mCurTask->setVisible(true);
        mTitle->setVisible(true);
        mTitleTask->setVisible(true);
        // The same progress goes to two labels: one beside the strip's title, the other inside the
        // panel.
        const std::string progress = formatText(" (%d/%d) ", task.getCur(), task.getMax());
        mTitleTask->setString(progress);
        mComplete->setString(progress);
        mCurTaskName->setString(task.getTaskDesc());
        mTitle->setString(tr("CurrentTaskTitle"));
        // The title's text must be set before this, since its new width places the progress after
        // it.
        mTitleTask->setPositionX(mTitle->getPosition().x + mTitle->getContentSize().width + kTitleGap);
        const Vec2 title = mRewardTitle->getPosition();
        buildTaskRewardLine(*mLine, task.rewards, {title.x + mRewardTitle->getContentSize().width + kLineGap, title.y},
                            kLineFontSize);
    }

    // With three free refreshes and one used, the label shows two left. From the third on, the
    // price and its icon take its place.
    const bool free = tasks.curRefreshTaskTimes < settings().refreshTimes;
    mFree->setVisible(free);
    mRefreshCostIcon->setVisible(!free);
    mRefreshCost->setVisible(!free);
    if (free)
        mFree->setString(formatText("%s (%d) ", tr("Free"), settings().refreshTimes - tasks.curRefreshTaskTimes));
    else
        mRefreshCost->setString(gTQCommaPrint(settings().refreshMoney));
    // This must stay last: it overrides the visibility and the enabled states set above, and it
    // needs the table just built.
    _expand(mExpanded);
}

// Applies the fold to every control, whether the state is new or the same, so a refresh can call
// it with the current value. The table must exist already.
void TaskContent::_expand(bool expanded) {
    mExpanded = expanded;
    mBaseNode->setVisible(expanded);
    // The strip folds out into the panel, whose top takes its place: the panel's heading and close button stand for it.
    for (Node* strip : std::initializer_list<Node*>{mBtnLong, mBtnExpand, mTitle}) strip->setVisible(!expanded);
    // The progress belongs to the strip and means something only with a current task.
    mTitleTask->setVisible(!expanded && hasCurrent());
    // The controls of the folded panel are disabled as well as hidden with their node.
    for (Button* button : {mBtnClose, mBtnRefresh, mBtnGet}) button->setEnabled(expanded);
    mTable->setTouchEnabled(expanded);
    mBtnReward->setEnabled(expanded && hasCurrent());
    // Comes after the general enabling above, so that the daily limit wins: the player can still
    // open the panel and finish the current task, but can't accept another.
    if (limitReached()) {
        mBtnGet->setEnabled(false);
        if (!hasCurrent()) mUnGetTaskTip->setString(tr("GetTaskFullTip"));
    }
}

void TaskContent::update(float) {
    // The badge belongs to the folded strip, and it goes once the day's limit is reached. With a
    // limit of 10 and 3 finished, it counts 7.
    mNum->setVisible(!mExpanded && UserProxy::shared().user.level >= kBadgeLevel && !limitReached());
    mNum->setCount(settings().finishTimes - global().curFinishTaskTimes); // the tasks that today still pays
    showRenewal(*mRefreshTime, *mRefreshTimeTitle, global().taskRefreshTime, kTaskListCmd);
}

// Offers whose renewal was lost or refused are asked for again as the panel opens, on the map or by a touch.
void TaskContent::_askIfStale() {
    if (mustAskAgain(kTaskListCmd)) getTaskList();
}

// The fold is applied before the notification goes out, so listeners receive the new state. Only
// opening asks for a stale list; closing sends no request.
void TaskContent::_toggle(bool expanded) {
    playClick();
    _expand(expanded);
    if (expanded) _askIfStale();
    post("TaskContentExpand", mExpanded);
}

void TaskContent::onBtnClose() {
    _toggle(false);
}

void TaskContent::onBtnExpand() {
    _toggle(!mExpanded);
}

void TaskContent::onBtnLong() {
    _toggle(!mExpanded);
}

void TaskContent::onBtnRefresh() {
    playClick();
    // The price is checked only when the free refreshes are used up, so a player without money can
    // still use those left. If the check fails, no request is sent.
    if (global().curRefreshTaskTimes >= settings().refreshTimes && !gCheckMoney(settings().refreshMoney)) return;
    refreshTaskList();
}

void TaskContent::_confirm(const std::string& key, int id) {
    // The id is captured by value, so the player accepts the offer that was selected when the
    // question appeared, even if the list is rebuilt while it is open.
    alert(tr(key), false, {this, [id] { getTask(id); }});
}

void TaskContent::onBtnGet() {
    playClick();
    const int selected = mTable->getSelect();
    // With no current task there is nothing to replace, so the selected offer is taken at once
    // without a question.
    if (!hasCurrent()) {
        if (selected == TaskInfo::kNone) return alert(tr("SelectTaskTip"), true);
        return getTask(selected);
    }
    if (global().curTask.finish()) return _confirm("GetTaskRewardTip", selected);
    if (selected == TaskInfo::kNone) return alert(tr("SelectTaskTip"), true);
    _confirm("GetTaskOneTip", selected);
}

void TaskContent::onBtnReward() {
    playClick();
    // Collecting needs no question, while giving up is confirmed first. In both cases the panel
    // changes only when the reply's notification arrives.
    if (global().curTask.finish()) return finishTask();
    alert(tr("GiveupTaskTip"), false, {this, [] { giveUpTask(); }});
}

// Reads the amounts from the shared data at the time of the reply. An empty message means that
// there is nothing to report, and no alert opens.
void TaskContent::_onTaskPaid() {
    const GlobalProxy& tasks = global();
    const std::string message = tasks::rewardMessage({.coin = tasks.taskRewardCoin,
                                                      .money = tasks.taskRewardMoney,
                                                      .tech = tasks.taskRewardTech,
                                                      .exp = tasks.taskRewardExp});
    if (!message.empty()) alert(message, true);
}

} // namespace velmora
