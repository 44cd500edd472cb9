// The day's small goals: claimable ones first, then the open ones, then the finished and expired at the bottom. A
// goal's button claims it, or leads to where it is done.
#pragma once

#include "game/core/screen/Dialog.h"
#include "game/data/player/global/Tasks.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class DailyTaskDialog;

class DailyTaskItem : public Node {
public:
    static constexpr Size kSize{612, 121};
    static constexpr float kIconScale = 0.3f, kGrayScale = 0.95f, kLineFontSize = 20;

    static Ref<DailyTaskItem> create();

    void bind(layout::Binder& b);
    void setTarget(DailyTaskDialog* target) { mTarget = target; }
    // The row keeps its own copy of the goal, so a reply that replaces the list cannot pull it away.
    void setTaskInfo(const DailyTask& goal, ScrollView& scroll);
    const DailyTask& getTask() const { return mGoal; }
    void onBtnGo();

    Sprite *mBg = nullptr, *mTaskIcon = nullptr;
    Label *mTask = nullptr, *mRewardTitle = nullptr, *mTaskCount = nullptr, *mClaimed = nullptr;
    Button* mBtnGo = nullptr;
    Node *mNodeReward = nullptr, *mNodeGray = nullptr;

private:
    void _buildReward(ScrollView& scroll);

    DailyTaskDialog* mTarget = nullptr;
    DailyTask mGoal;
};

class DailyTaskDialog : public Dialog {
public:
    static constexpr float kRowStep = 131;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void _getRewardClick(const DailyTask& goal);
    void _goClick(const DailyTask& goal);

    Button* mBtnClose = nullptr;
    ScrollView* mScrollView = nullptr;
    Label *mTitle = nullptr, *mDesc = nullptr;
};

} // namespace velmora
