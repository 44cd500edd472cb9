/*
 * Drives both reward lists through one GiftTable, to which each content node hands callbacks for
 * counting, making, filling and tapping rows. A refresh first rebuilds the content's own record
 * list and then replaces the whole table, whose callbacks read that list by index. A tap on a
 * claimable row only sends the command; the list changes when the matching notification arrives
 * and claimed refreshes it. Whether a row can be claimed is decided while it is filled and kept in
 * the row.
 */
#include "game/view/reward/GiftLists.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/reward/RewardCommands.h"

namespace velmora {

LAYOUT_CLASS(LevelGiftItem);
LAYOUT_CLASS(StageAwardItem);

namespace {

constexpr int kListZ = 100;
// An award id divided by this gives its map: 305 / 100 is map 3, the remainder being dropped.
constexpr int kStageIdsPerMap = 100;

// After a claim: the list without it, the toast and the badges.
void claimed(Node& content) {
    // The content is one of the two list types, so one cast gives null and only the other list is
    // refreshed.
    if (auto* gifts = dynamic_cast<LevelGiftContent*>(&content)) gifts->refresh();
    if (auto* awards = dynamic_cast<OtherAwardContent*>(&content)) awards->refresh();
    showToast(tr("LGSucceed"));
    post("RefreshCornerMark");
}

} // namespace

void GiftRow::bind(layout::Binder& b) {
    b.member("mIcon", mIcon);
    b.member("mBg", mBg);
    b.member("mDesc", mDesc);
    b.member("mDraw", mDraw).text("Draw");
    b.member("mUpLine", mUpLine);
}

void GiftRow::showBg(bool shown) {
    mBg->setVisible(shown);
}

void GiftRow::showUpLine(bool shown) {
    mUpLine->setVisible(shown);
}

void GiftRow::setClaimable(bool claimable) {
    // The press effect and the tap handlers both ask for this flag. Rows are reused, so each fill
    // must set it again, or a row would keep the state of its last record.
    mCanClaim = claimable;
    mDraw->setVisible(claimable);
    mBg->setVisible(claimable);
}

void LevelGiftItem::refresh(const xmlLevelGift& gift) {
    // A level gift's id is the level it asks for: at level 10 the gift with id 10 can be claimed
    // and the one with id 11 cannot.
    setClaimable(UserProxy::shared().user.level >= gift.id);
    mDesc->setString(tr("LevelRewardDesc", gift.id, reward::giftText(gift.coin, gift.money)));
}

void StageAwardItem::refresh(const reward::OtherAwardInfo& row) {
    const int map = row.award.id / kStageIdsPerMap;
    // Only the Claimable kind lights the row; a row of another kind still shows its text.
    setClaimable(row.kind == reward::AwardKind::Claimable);
    mDesc->setString(
        tr("StageFinishDesc", map, DungeonsProxy::getNodeName(map), reward::giftText(row.award.coin, row.award.money)));
}

// The source is taken by value and its callbacks are moved into the list view, so the caller's
// Source need not outlive the constructor.
GiftTable::GiftTable(Source source) {
    const Ref<ListView> view = ListView::create(kViewSize);
    // It grows into a taller screen's extra height from the bottom, which it keeps, so it stays under the tabs.
    VisibleRect::scrollViewSizse(view.get());
    view->setPosition(kAt);
    VisibleRect::bottom(view.get());
    // While pressed, a row that can be claimed dims its light.
    const auto press = [](Node& cell, bool down) {
        auto& row = dynamic_cast<GiftRow&>(*cell.getChildByTag(GiftRow::kRowTag));
        if (row.canClaim()) row.showBg(!down);
    };
    view->setSource({
        .count = std::move(source.count),
        .rowSize = [](int) { return kRowSize; },
        .makeRow =
            [make = std::move(source.makeRow)] {
                Ref<Node> cell = Node::create();
                cell->setContentSize(kRowSize);
                // When no row could be made, the cell stays empty, and the fill and touch handlers
                // pass over it.
                if (Ref<GiftRow> row = make()) {
                    row->showUpLine(false);
                    // The handlers below find the row in its cell by this tag.
                    cell->addChild(row, {}, GiftRow::kRowTag);
                }
                return cell;
            },
        .fillRow = {this,
                    [fill = std::move(source.fillRow)](Node& cell, int index) {
                        if (auto* row = dynamic_cast<GiftRow*>(cell.getChildByTag(GiftRow::kRowTag))) fill(*row, index);
                    }},
        .touched = {this,
                    [touched = std::move(source.touched)](Node& cell, int index) {
                        // The click sounds for a tap on any row, claimable or not; whether
                        // something is claimed is left to the owner's callback.
                        playClick();
                        if (auto* row = dynamic_cast<GiftRow*>(cell.getChildByTag(GiftRow::kRowTag)))
                            touched(*row, index);
                    }},
        .highlight = {this, [press](Node& cell, int) { press(cell, true); }},
        .unhighlight = {this, [press](Node& cell, int) { press(cell, false); }},
    });
    mView = addChild(view);
    // Reads the count and may fill rows at once, so the owner's records must be ready before the
    // table is constructed.
    mView->reloadData();
}

Ref<LevelGiftContent> LevelGiftContent::create() {
    return make<LevelGiftContent>();
}

LevelGiftContent::LevelGiftContent() {
    // Observed for as long as the node lives, since the table is replaced at each refresh but this
    // node is not.
    observe(this, {"GetLevelReward"}, [this] { claimed(*this); });
    refresh();
}

void LevelGiftContent::refresh() {
    mGifts.clear();
    for (const auto& [level, gift] : StaticGlobal::shared().levelGifts)
        if (!UserProxy::shared().hasDraw(level)) mGifts.push_back(gift);
    // mTable is null on the first call, which comes from the constructor. Later calls take the old
    // table out before adding the new one, so two never overlap.
    if (mTable) mTable->removeFromParent();
    mTable = addChild(
        make<TableLevelGift>(TableLevelGift::Source{
            .count = [this] { return static_cast<int>(mGifts.size()); },
            .makeRow = [] { return layout::create<LevelGiftItem>().as<GiftRow>(); },
            .fillRow = {this, [this](GiftRow& row, int i) { dynamic_cast<LevelGiftItem&>(row).refresh(mGifts.at(i)); }},
            .touched = {this, &LevelGiftContent::_touched},
        }),
        kListZ);
}

void LevelGiftContent::_touched(GiftRow& row, int index) {
    // The row's own flag keeps a tap on a gift still ahead from sending a command, and the bounds
    // check covers an index past the end of the current list.
    if (row.canClaim() && index < std::ssize(mGifts)) getLevelReward(mGifts[index].id);
}

Ref<OtherAwardContent> OtherAwardContent::create() {
    return make<OtherAwardContent>();
}

OtherAwardContent::OtherAwardContent() {
    observe(this, {"GetDungeonReward"}, [this] { claimed(*this); });
    refresh();
}

void OtherAwardContent::refresh() {
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    // The rules receive the whole award table, the player's award and dungeon state, and a flag
    // that is true when getNextDungeonReward gives -1; they return the rows ready to show, each
    // with its kind.
    mAwards = reward::stageAwardRows(StaticGlobal::shared().dungeonRewards, dungeons.dungeonRewards,
                                     dungeons.dungeonMax, dungeons.getNextDungeonReward() == -1);
    if (mTable) mTable->removeFromParent();
    // As with the level gifts, the records are in place before the table that reads them is made.
    mTable =
        addChild(make<TableOtherAward>(TableOtherAward::Source{
                     .count = [this] { return static_cast<int>(mAwards.size()); },
                     .makeRow = [] { return layout::create<StageAwardItem>().as<GiftRow>(); },
                     .fillRow = {this, [this](GiftRow& row,
                                              int i) { dynamic_cast<StageAwardItem&>(row).refresh(mAwards.at(i)); }},
                     .touched = {this, &OtherAwardContent::_touched},
                 }),
                 kListZ);
}

void OtherAwardContent::_touched(GiftRow& row, int index) {
    // The command takes the award's full id, not the map number that the row shows.
    if (row.canClaim() && index < std::ssize(mAwards)) getDungeonReward(mAwards[index].award.id);
}

} // namespace velmora
