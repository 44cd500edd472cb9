/*
 * Fills a scrolling list with the offered tasks and keeps track of which one is chosen. The
 * constructor stores the offers, makes the first one the choice and gives the list callbacks that
 * read those offers whenever a row is needed. A row receives its task, redraws itself and is then
 * marked as chosen or not. A touch changes the stored index and marks the rows on show again,
 * while other rows get their mark when they are filled.
 */
#include "game/view/task/TaskItem.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/view/task/TaskRules.h"

namespace velmora {

LAYOUT_CLASS(TaskItem);

namespace {

constexpr Vec2 kLeftMiddle{0, 0.5f};
const Color kLineColor{255, 236, 190};

} // namespace

void buildTaskRewardLine(Node& holder, const TaskReward& reward, Vec2 start, float fontSize) {
    // A reused row calls this again on the same holder, so the old pieces must go first or they
    // would pile up.
    holder.removeAllChildren();
    float x = start.x;
    for (const tasks::LinePart& part : tasks::rewardLine(reward)) {
        Ref<Node> piece;
        if (!part.picture.empty()) {
            piece = Sprite::create(part.picture);
        } else {
            const Ref<Label> label = Label::create(part.text, kDefaultFont, fontSize);
            label->setColor(kLineColor);
            piece = label;
        }
        piece->setAnchorPoint(kLeftMiddle);
        piece->setPosition({x, start.y});
        // The scaled width counts, as the next piece starts at the visible edge: a picture 40 wide
        // at scale 0.5 with a gap of 5 moves x by 25.
        x += piece->getContentSize().width * piece->getScaleX() + part.gapAfter;
        holder.addChild(piece);
    }
}

Ref<TaskItem> TaskItem::create() {
    return layout::create<TaskItem>();
}

void TaskItem::bind(layout::Binder& b) {
    b.member("mTaskName", mTaskName);
    b.member("mQualityIcon", mQualityIcon);
    b.member("mSelectIcon", mSelectIcon);
    b.member("mBg", mBg);
    b.member("mRewardTitle", mRewardTitle).text("Award");
    // The line's holder is made here and not bound by name, so refresh may run only after bind.
    mLine = addChild(Node::create());
}

void TaskItem::select(bool selected) {
    mSelectIcon->setImage(selected ? "renwu_xuankuang_ok.png" : "renwu_xuankuang.png");
    mBg->setImage(selected ? "renwu_xuanzhong.jpg" : "renwu_zhengchang.jpg");
}

void TaskItem::refresh() {
    mTaskName->setString(mTask.getTaskDesc());
    mSelectIcon->setVisible(true);
    mQualityIcon->setImage(formatText("renwu_w_%d.png", mTask.quality));
    // Measured from the title label, so the line moves with the length of its text: a title at 20
    // that is 60 wide puts the first piece at 85.
    const float x = mRewardTitle->getPosition().x + mRewardTitle->getContentSize().width + kAfterTitle;
    buildTaskRewardLine(*mLine, mTask.rewards, {x, kLineY}, kLineFontSize);
}

TableTask::TableTask(std::vector<TaskInfo> offers) : mOffers(std::move(offers)) {
    // Must come before reloadData, since filling a row compares its index with the choice. An
    // empty list keeps kNoChoice.
    if (!mOffers.empty()) mSelected = 0;
    const Ref<ListView> table = ListView::create(kTableSize);
    table->setSource({
        .count = [this] { return static_cast<int>(mOffers.size()); },
        .rowSize = [](int) { return kRowSize; },
        .makeRow =
            [] {
                Ref<Node> cell = Node::create();
                cell->setContentSize(kRowSize);
                cell->addChild(TaskItem::create(), {}, TaskItem::kRowTag);
                return cell;
            },
        .fillRow = {this,
                    [this](Node& cell, int index) {
                        auto& row = dynamic_cast<TaskItem&>(*cell.getChildByTag(TaskItem::kRowTag));
                        row.setTask(mOffers.at(index));
                        row.refresh();
                        // Set on each fill, because a reused row may still show the mark of the
                        // task it held before.
                        row.select(index == mSelected);
                    }},
        .touched = {this, &TableTask::_touched},
    });
    mTable = addChild(table);
    mTable->reloadData();
}

int TableTask::getSelect() const {
    // Both bounds are checked before the index is used: with three offers 2 is valid, while -1 and
    // 3 give kNone. The signed size keeps -1 from turning into a huge number.
    return mSelected >= 0 && mSelected < std::ssize(mOffers) ? mOffers[mSelected].id : TaskInfo::kNone;
}

void TableTask::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    mTable->setTouchEnabled(enabled);
}

void TableTask::_touched(Node&, int index) {
    playClick();
    // Stored before the loop, which compares against it. Touching the chosen row again keeps it
    // chosen.
    mSelected = index;
    for (const auto& [shown, cell] : mTable->getRows())
        dynamic_cast<TaskItem&>(*cell->getChildByTag(TaskItem::kRowTag)).select(shown == mSelected);
}

} // namespace velmora
