/*
 * Plays the runs held in DungeonsProxy as a timed list, one framed line after another. _addLine
 * builds a line with its heading and a running label, resizes the scroll view and sets two timers:
 * the first has _addLine1 put the rewards on that line, the second starts the next line or, after
 * the last, calls _showClose. mRun, mLine, mRows and mHeight describe the current line and pass
 * between those steps, so the rewards must arrive before the next line begins.
 */
#include "game/view/stage/MopupResultDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/stage/ModeRules.h"

namespace velmora {

LAYOUT_CLASS(MopupResultDialog);

namespace {

constexpr float kTitleSize = 26, kValueSize = 22;
constexpr Color kRunningColor{0, 255, 0}, kCaptionColor{223, 180, 100};
// A line takes kLineGap beyond its icon rows and its frame takes kFrameExtra, so 90 - 85 leaves 5
// units between two frames.
constexpr float kRowHeight = 110, kLineWidth = 600, kFrameExtra = 85, kLineGap = 90;
constexpr float kLeft = 20, kExpX = 240, kRight = 580, kGap = 5;
constexpr float kIconStep = 120, kIconLeft = 10, kIconBottom = 10, kPieceScale = 0.26f, kItemScale = 0.9f;
constexpr int kIconsPerRow = 5;
constexpr int kIconLead = 2; // ahead of this dialog's mask, above the scroll view

Ref<Label> label(const std::string& text, float size, Vec2 anchor, Vec2 at) {
    auto made = Label::create(text, kDefaultFont, size);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    return made;
}

const std::vector<AutoRunResult>& results() {
    return DungeonsProxy::shared().autoRunResults;
}

} // namespace

void MopupResultDialog::bind(layout::Binder& b) {
    b.member("mScroll", mScroll);
    b.member("mBtnClose", mBtnClose).text("Close");
    b.action("onBtnClose", &MopupResultDialog::onBtnClose);
}

// A reply without any run shows no line, and may be closed at once.
void MopupResultDialog::onLoaded() {
    // The lines hang on one node of their own, so _addLine shifts the whole list by setting a
    // single position.
    mContent = mScroll->getContainer()->addChild(Node::create());
    mScroll->setDraggable(false);
    mBtnClose->setVisible(false);
    mRun = -1;
    if (results().empty()) return _showClose();
    _addLine();
}

void MopupResultDialog::_addLine() {
    ++mRun;
    // at() throws on an index outside the list, so a line may be started only while one more run
    // is there.
    const AutoRunResult& run = results().at(mRun);
    mLine = mContent->addChild(Node::create());
    mRows = modes::mopupRows(static_cast<int>(run.equips.size() + run.props.size()));
    mHeight = static_cast<float>(mRows) * kRowHeight;
    const auto frame = NineSlice::create("biankuang_jiesuan.jpg");
    frame->setAnchorPoint({0, 0});
    frame->setContentSize({kLineWidth, mHeight + kFrameExtra});
    mLine->addChild(frame);
    // mTotal falls from 0, so lines stack downwards. Two lines with one icon row each take 110 +
    // 90 = 200 apiece: they sit at -200 and -400, and raising mContent to 400 puts them at 200 and
    // 0 in the container.
    mTotal -= mHeight + kLineGap;
    mLine->setPositionY(mTotal);
    mLine->addChild(label(tr("MopupTimes", mRun + 1), kTitleSize, {0, 0.5f}, {kLeft, mHeight + 60}));
    const auto running = label(tr("Runing..."), kTitleSize, {0, 0.5f}, {kLeft, mHeight});
    running->setColor(kRunningColor);
    mLine->addChild(running, 0, kRunningTag);

    const float height = -mTotal;
    mScroll->setContainerSize({kLineWidth, height});
    mContent->setPositionY(height);
    if (height > mScroll->getViewSize().height)
        mScroll->setContentOffset({0, 0}); // the newest line, at the bottom
    else
        mScroll->scrollToTop();

    const bool last = mRun >= std::ssize(results()) - 1;
    // The reward delay must stay below the line delay: _addLine overwrites mLine, mRows and
    // mHeight, and a late _addLine1 would fill the wrong line. A line that starts at 0 gets its
    // rewards at 1.2 seconds and is followed at 1.5.
    mScroll->runAction(act::sequence({act::delay(kRewardDelay), act::call({this, [this](Node&) { _addLine1(); }})}));
    mScroll->runAction(act::sequence({act::delay(kLineDelay), act::call({this, [this, last](Node&) {
                                                                             if (last)
                                                                                 _showClose();
                                                                             else
                                                                                 _addLine();
                                                                         }})}));
}

void MopupResultDialog::_addLine1() {
    if (!mLine || mRun < 0 || mRun >= std::ssize(results())) return;
    const AutoRunResult& run = results()[mRun];
    Node& line = *mLine;
    if (Node* running = line.getChildByTag(kRunningTag)) running->removeFromParent();
    const auto caption = [](const std::string& text, Vec2 anchor, Vec2 at) {
        auto made = label(text, kValueSize, anchor, at);
        made->setColor(kCaptionColor);
        return made;
    };
    const float top = mHeight + 60, middle = mHeight + 30;
    // The value goes in first because its measured width places the caption: a value 60 wide ends
    // at 580, so the caption ends at 580 - 60 - 5 = 515. A run that paid no money leaves this
    // corner empty.
    if (run.money > 0) {
        Label* value = line.addChild(label(gTQCommaPrint(run.money), kValueSize, {1, 0.5f}, {kRight, top}));
        line.addChild(caption(formatText("%s:", tr("GetMoney")), {1, 0.5f},
                              {kRight - value->getContentSize().width - kGap, top}));
    }
    const auto pair = [&](const std::string& text, float x, int amount) {
        Label* title = line.addChild(caption(text, {0, 0.5f}, {x, middle}));
        line.addChild(
            label(gTQCommaPrint(amount), kValueSize, {0, 0.5f}, {x + title->getContentSize().width + kGap, middle}));
    };
    pair(formatText("%s:", tr("GetCoin")), kLeft, run.coin);
    pair(formatText("%s:", tr("GetExp")), kExpX, run.exp);
    Label* tech = line.addChild(label(gTQCommaPrint(run.tech), kValueSize, {1, 0.5f}, {kRight, middle}));
    line.addChild(caption(tr("GetTech"), {1, 0.5f}, {kRight - tech->getContentSize().width - kGap, middle}));

    const int priority = priorityAhead(kIconLead);
    int i = 0;
    // One counter runs through both loops, so props continue where the pieces stop. Rows fill from
    // the top while y grows upwards: with mRows 2, icon 0 stands at (10, 120) and icon 6, in
    // column 1 of row 1, at (130, 10).
    const auto at = [&] {
        const int row = i / kIconsPerRow;
        const Vec2 place{static_cast<float>(i % kIconsPerRow) * kIconStep + kIconLeft,
                         static_cast<float>(mRows - 1 - row) * kRowHeight + kIconBottom};
        ++i;
        return place;
    };
    for (const EquipInfo& piece : run.equips) {
        const auto icon = EquipIcon::create();
        icon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setScale(kPieceScale);
        icon->setBtnPriority(priority);
        icon->setPosition(at());
        line.addChild(icon);
    }
    for (const PropInfo& prop : run.props) {
        const auto item = ItemCount::create(prop.id, prop.count, false);
        item->setScale(kItemScale);
        item->mIcon->setTouchPriority(priority);
        item->setPosition(at());
        line.addChild(item);
    }
}

void MopupResultDialog::_showClose() {
    // Dragging waits until here because _addLine sets the scroll position itself while lines are
    // still coming.
    mScroll->setDraggable(true);
    mBtnClose->setVisible(true);
    mBtnClose->setOpacity(0);
    mBtnClose->runAction(act::fadeIn(kCloseFade));
}

} // namespace velmora
