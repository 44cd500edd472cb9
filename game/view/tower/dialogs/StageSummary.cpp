/*
 * Writes a run's earnings into the labels of the dialog that owns the summary, and lays its loot
 * out in a scrolling grid. The owner calls bind first, since the other methods work on the nodes
 * and label keys it stores, and then fill with the run to show. Experience, coin, helper and loot
 * come from that run, but the stage's name and technology points come from the current stage in
 * DungeonsProxy, so both must mean the same stage. The grid function stands apart from the class
 * and needs just a view and a run.
 */
#include "game/view/tower/dialogs/StageSummary.h"

#include "engine/layout/Binder.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/screen/Dialog.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

namespace {

constexpr int kColumns = 4;
// A cell is 125 each way and a frame takes 100 of it, which leaves gaps of 25. kTop equals the
// frame's height because a frame is placed by its lower left corner.
constexpr float kPitch = 125, kLeft = 45, kTop = 100, kGridWidth = 480;
constexpr float kPieceScale = 0.26f, kItemScale = 0.9f;
constexpr Size kFrameSize{100, 100};
constexpr int kStrangerEntry = 0, kFriendEntry = 2; // of the helper list of wish points

} // namespace

void StageSummary::bind(layout::Binder& b, const Titles& titles) {
    b.member("mNodeTitle", mNodeTitle);
    b.member("mStageName", mStageName);
    b.member("mExpTitle", mExpTitle);
    b.member("mExp", mExp);
    b.member("mCoinTitle", mCoinTitle);
    b.member("mCoin", mCoin);
    b.member("mAwardTitle", mAwardTitle).text(titles.award);
    b.member("mPointTitle", mPointTitle).text(titles.point);
    b.member("mPoint", mPoint);
    b.member("mTechTitle", mTechTitle).text(titles.tech);
    b.member("mTech", mTech);
    b.member("mScrollAward", mScrollAward);
    // Copies the pointers and not the texts, so the keys must outlive the summary, as string
    // literals do. The exp and coin keys are first used in fill.
    mTitles = titles;
}

void StageSummary::setTitle(const std::string& picture) const {
    mNodeTitle->removeAllChildren();
    mNodeTitle->addChild(Sprite::create(picture));
}

// A helper that is not marked as a stranger counts as a friend. The table's list needs at least
// three entries, as a friend reads index 2.
int StageSummary::helperWishPoints(const TowerInfo& run) {
    return StaticGlobal::shared().friends.helper[run.helper.isStranger ? kStrangerEntry : kFriendEntry];
}

// Without a current stage the answer is 0, so fill shows "+0" and does not fail.
int StageSummary::stageTechPoints() {
    const xmlStageInfo* stage = DungeonsProxy::shared().getCurStageInfo();
    return stage ? stage->technology : 0;
}

// A stage id is the map times 100 plus the stage within it. For stage 310, a dungeonMax of 401
// gives 4 == 3 + 1 and is true; 310 gives 3 and 501 gives 5, and both are false.
bool StageSummary::openedNextMap(const TowerInfo& run) {
    return run.stageId % 100 == 10 && DungeonsProxy::shared().dungeonMax / 100 == run.stageId / 100 + 1;
}

void StageSummary::fill(const TowerInfo& run, int priority, bool tapsInLesson) const {
    mStageName->setString(DungeonsProxy::shared().getCurStageName());
    mExpTitle->setString(formatText("%s:", tr(mTitles.exp)));
    mCoinTitle->setString(formatText("%s:", tr(mTitles.coin)));
    mExp->setString("+" + gTQCommaPrint(run.exp));
    mCoin->setString(formatText("+%s", gTQCommaPrint(run.coin)));
    mPoint->setString("+" + gTQCommaPrint(helperWishPoints(run)));
    mTech->setString(formatGrouped("+%d", {stageTechPoints()}));

    const bool taps = tapsInLesson || UserProxy::shared().lessonPart != LessonId::kFirstTower;
    fillLootGrid(*mScrollAward, run, {.left = kLeft, .width = kGridWidth, .priority = priority, .taps = taps});
}

void fillLootGrid(ScrollView& view, const TowerInfo& run, const LootGrid& look) {
    const int count = static_cast<int>(run.drops.size() + run.dropProps.size());
    // Rounds up, so that a part row gets its full height: 5 entries make (5 + 3) / 4 = 2 rows and
    // a height of 250. No loot makes 0 rows and an empty grid.
    const int rows = (count + kColumns - 1) / kColumns;
    const float height = rows * kPitch;
    Node& grid = *view.getContainer();
    grid.removeAllChildren();
    view.setContainerSize({look.width, height});
    view.scrollToTop();
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Heights count from the bottom, so rows are taken off the full height. With 5 entries the
        // first stands at 250 - 0 - 100 = 150 and its frame ends at the top edge, while the fifth
        // opens row 1 at 250 - 125 - 100 = 25.
        const Vec2 at{(i % kColumns) * kPitch + look.left, height - static_cast<float>(row) * kPitch - kTop};
        if (i < std::ssize(run.drops)) {
            const auto frame = NineSlice::create("bg_45.png");
            frame->setContentSize(kFrameSize);
            frame->setAnchorPoint({0, 0});
            frame->setPosition(at);
            grid.addChild(frame);
            const auto icon = EquipIcon::create();
            icon->setInfo(&run.drops[i], false, EquipDetailType::Info, EquipIconGemShowType::Filled);
            icon->setScale(kPieceScale);
            icon->setBtnPriority(look.priority);
            icon->setTouch(look.taps);
            icon->setPosition(at);
            grid.addChild(icon);
        } else {
            // The index runs on through both lists, so the number of pieces is taken off: with 3
            // pieces, entry 3 is item 0.
            const auto icon = ItemIcon::create(run.dropProps[i - run.drops.size()], false);
            icon->setScale(kItemScale);
            icon->setTouchPriority(look.priority);
            icon->setTouch(look.taps);
            icon->setPosition(at);
            grid.addChild(icon);
        }
    }
}

} // namespace velmora
