// The offered tasks of the task panel: a row for each, of which one is chosen.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/global/Tasks.h"

namespace engine {
class Label;
class ListView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

// Rebuilds a reward line inside `holder`, from `start` to the right, each piece anchored at its left middle.
void buildTaskRewardLine(Node& holder, const TaskReward& reward, Vec2 start, float fontSize);

class TaskItem : public Layer {
public:
    static constexpr int kRowTag = 102;
    static constexpr float kLineY = 36, kLineFontSize = 22, kAfterTitle = 5;

    static Ref<TaskItem> create();

    void bind(layout::Binder& b);
    void setTask(const TaskInfo& task) { mTask = task; }
    const TaskInfo& getTask() const { return mTask; }
    void select(bool selected);
    void refresh();

    Label *mTaskName = nullptr, *mRewardTitle = nullptr;
    Sprite *mQualityIcon = nullptr, *mSelectIcon = nullptr, *mBg = nullptr;

private:
    TaskInfo mTask;
    Node* mLine = nullptr;
};

// The table of offers. The choice is an index into the offers, so a reused row never carries it to another task.
class TableTask : public Layer {
public:
    static constexpr Size kTableSize{600, 320}, kRowSize{611, 102};
    static constexpr int kNoChoice = -1;

    explicit TableTask(std::vector<TaskInfo> offers);

    // The id of the chosen offer; -1 when none is chosen.
    int getSelect() const;
    int getSelectedIndex() const { return mSelected; }
    void setTouchEnabled(bool enabled);
    ListView* getTable() const { return mTable; }

private:
    void _touched(Node& row, int index);

    std::vector<TaskInfo> mOffers;
    ListView* mTable = nullptr;
    int mSelected = kNoChoice;
};

} // namespace velmora
