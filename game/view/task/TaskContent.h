// The task panel of the world map: a strip with the current task that folds out into the offers, the current task's
// block and the buttons to take, hand in, give up and deal tasks anew.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class TableTask;

class TaskContent : public Layer {
public:
    static constexpr Vec2 kTableAt{0, 248};
    static constexpr Size kUnGetTaskBgSize{550, 135};
    static constexpr float kCompleteGap = 10, kTitleGap = 10, kLineGap = 5, kLineFontSize = 20;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void update(float seconds) override;

    bool isExpanded() const { return mExpanded; }
    TableTask* getTable() const { return mTable; }

    void onBtnGet();
    void onBtnRefresh();
    void onBtnReward();
    void onBtnClose();
    void onBtnExpand();
    void onBtnLong();

    Label *mTitle = nullptr, *mTitleTask = nullptr, *mCurTaskName = nullptr, *mCompleteTask = nullptr,
          *mCompleteTitle = nullptr, *mComplete = nullptr, *mRewardTitle = nullptr, *mNewTaskTitle = nullptr,
          *mRefreshTimeTitle = nullptr, *mRefreshTime = nullptr, *mFree = nullptr, *mRefreshCost = nullptr,
          *mUnGetTaskTip = nullptr;
    Node *mCurTask = nullptr, *mBaseNode = nullptr;
    NineSlice* mUnGetTaskBg = nullptr;
    Sprite* mRefreshCostIcon = nullptr;
    Count* mNum = nullptr;
    Button *mBtnGet = nullptr, *mBtnRefresh = nullptr, *mBtnReward = nullptr, *mBtnClose = nullptr,
           *mBtnExpand = nullptr, *mBtnLong = nullptr;

private:
    void _expand(bool expanded);
    void _toggle(bool expanded);
    void _askIfStale();
    void _onTaskPaid();
    // The confirmation keeps the offer that was chosen when it opened.
    void _confirm(const std::string& key, int id);

    TableTask* mTable = nullptr;
    Node* mLine = nullptr; // the current task's reward line
    bool mExpanded = false;
};

} // namespace velmora
