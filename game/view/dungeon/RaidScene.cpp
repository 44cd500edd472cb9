/*
 * Lists the raid's goblins in a table and hands the touched one to RaidBossInfoDialog. The scene
 * asks the server for the list as it loads, and the replies arrive as notifications: a list or a
 * reward rebuilds the whole table, while a fight reply redraws the row last touched. The table
 * works on a copy of the fighters taken when it is built, but a row looks its goblin up in
 * DungeonsProxy by index, so life and countdown follow the player state without a rebuild.
 */
#include "game/view/dungeon/RaidScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/common/UserInfo.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"
#include "game/view/dungeon/RaidRules.h"
#include "game/view/home/MainMenu.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(RaidAidItem);
LAYOUT_CLASS(RaidScene);

namespace {

// The life is written on the bar, where the goblin's name above it cannot run into it, however long either is.
constexpr Vec2 kLifeBarAt{385, 50}, kLifeTextAt{0, 0};
constexpr Color kLifeRim{40, 8, 8};
constexpr float kLifeFontSize = 18;
// Centres a row in the wider view: (640 - 611) / 2 leaves 14.5 on either side.
constexpr float kRowLeft = (TableRaidChallenge::kViewSize.width - RaidAidItem::kSize.width) / 2;

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}

} // namespace

Ref<RaidAidItem> RaidAidItem::create(const Node*) {
    return layout::create<RaidAidItem>();
}

void RaidAidItem::bind(layout::Binder& b) {
    b.member("mDesc", mDesc);
    b.member("mState", mState);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mTime", mTime);
    b.member("mTimeTitle", mTimeTitle);
    b.member("mLevelBg", mLevelBg);
    b.member("mLifeBg", mLifeBg);
    b.member("mIcon", mIcon);
    b.member("mBg", mBg);
    b.member("mUpLine", mUpLine);
}

// The life bar is made here and not bound from the layout, so mLifeBar is null until this has run
// and refresh must come later.
void RaidAidItem::onLoaded() {
    mTimeTitle->setString(formatText("%s:", tr("RunawayTimer")));
    const auto bar = ProgressText::create("progress_08.png", kDefaultFont, kLifeFontSize);
    bar->setMode(kValueOfMaximum);
    bar->setRange(0, 100);
    bar->setPosition(kLifeBarAt);
    bar->label->setPosition(kLifeTextAt);
    bar->label->setOutline(kLifeRim);
    bar->label->setVisible(true);
    mLifeBar = addChild(bar);
}

const RaidFighter& RaidAidItem::getFighter() const {
    // Looked up by the goblin's own index field, not by its row, and again on each call, so a
    // changed life or time shows at the next redraw. A null result falls back to the copy from
    // setFighter, which must therefore be set first.
    const RaidFighter* listed = dungeons().getRaidFighterByIndex(mFighter.index);
    return listed ? *listed : mFighter;
}

void RaidAidItem::refresh() {
    const RaidFighter& fighter = getFighter();
    mName->setString(raid::goblinName(fighter.type));
    mLevel->setString(formatText("LV. %d", fighter.level));
    mLifeBar->setRange(static_cast<float>(fighter.lifeCur), static_cast<float>(fighter.life));
    mLifeBar->setPecent(static_cast<float>(fighter.lifeCur));
    mIcon->setImage(raid::goblinPicture(fighter.type));
    // A life of 0 or below counts as finished; 1 is still a fight.
    mState->setString(tr(fighter.lifeCur <= 0 ? "Finish" : "Fight"));
    refreshTime();
}

// Kept apart from refresh so that the table's update can redraw the countdown without setting
// names and pictures again.
void RaidAidItem::refreshTime() {
    mTime->setString(countdownText(getFighter().time));
}

void RaidAidItem::showUpLine(bool shown) {
    mUpLine->setVisible(shown);
    mUpLineChosen = true;
}

// The fighters are copied, so the row count and order stay fixed for the life of this table;
// RaidScene::refresh builds a new one when the list changes. The source is set before reloadData,
// which needs it.
TableRaidChallenge::TableRaidChallenge() : mFighters(dungeons().raidFighters) {
    setTouchEnabled(true);
    const Ref<ListView> table = ListView::create(kViewSize);
    VisibleRect::contentSize(table.get());
    table->setPosition(kViewAt);
    table->setSource({.count = [this] { return static_cast<int>(mFighters.size()); },
                      .rowSize =
                          [](int) {
                              return Size{kViewSize.width, RaidAidItem::kSize.height};
                          },
                      .makeRow =
                          [] {
                              // The row sits in a plain cell as wide as the view. _fillRow,
                              // tableCellTouched and update find it again by kRowTag, so the tag
                              // must match in all of them.
                              Ref<Node> cell = Node::create();
                              cell->setContentSize({kViewSize.width, RaidAidItem::kSize.height});
                              const Ref<RaidAidItem> row = RaidAidItem::create();
                              row->setPosition({kRowLeft, 0});
                              cell->addChild(row, {}, RaidAidItem::kRowTag);
                              return cell;
                          },
                      .fillRow = {this, &TableRaidChallenge::_fillRow},
                      .touched = {this, &TableRaidChallenge::tableCellTouched}});
    mTable = addChild(table);
    mTable->reloadData();
    scheduleUpdate();
}

void TableRaidChallenge::_fillRow(Node& cell, int index) {
    auto& row = dynamic_cast<RaidAidItem&>(*cell.getChildByTag(RaidAidItem::kRowTag));
    row.setFighter(mFighters.at(index));
    row.refresh();
    // A reused row keeps the divider of the index it was made for.
    if (!row.hasUpLineChosen()) row.showUpLine(index == 0);
}

void TableRaidChallenge::tableCellTouched(Node& cell, int) {
    playClick();
    auto& row = dynamic_cast<RaidAidItem&>(*cell.getChildByTag(RaidAidItem::kRowTag));
    // Remembered so that RaidScene::_onReply can redraw this row after a fight. The row belongs to
    // its cell, so the pointer must not outlive the table.
    mTouched = &row;
    TowerInfo& tower = dungeons().tower;
    // The choice is left in shared state and not passed to popup, so the tower and both static
    // fields are filled first. stageId is taken from the raid just stored.
    tower.raid = row.getFighter();
    tower.stageId = tower.raid.stageId;
    RaidBossInfoDialog::msRaidBossPos = RaidBossInfoDialog::kListMode;
    RaidBossInfoDialog::msCanReach = true;
    Framework::shared().popup("RaidBossInfoDialog");
}

void TableRaidChallenge::update(float) {
    for (const auto& [index, cell] : mTable->getRows())
        if (auto* row = dynamic_cast<RaidAidItem*>(cell->getChildByTag(RaidAidItem::kRowTag))) row->refreshTime();
}

void RaidScene::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("RaidBoss");
    b.member("mContainer", mContainer);
    b.member("mNoneTip", mNoneTip).text("RaidNoneTip");
    b.member("mBtnBack", mBtnBack);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTopNode", mTopNode);
    b.member("mRectBg", mRectBg);
    b.action("onBtnBack", &RaidScene::onBtnBack);
}

// The layout pins the bars and stretches the panel; the table waits for the server's list.
void RaidScene::onLoaded() {
    // Observing comes before the request, so the reply finds its observer in place.
    observe(this, {"GetGoblinFightList", "GoblinFightBoss", "GoblinFightBossByIndex", "GetGoblinReward"},
            &RaidScene::_onReply);
    mNoneTip->setVisible(false);
    getGoblinFightList();
}

void RaidScene::_onReply(const NotificationObserver& seen) {
    const std::string_view name = seen.getName();
    if (name == "GetGoblinFightList") {
        refresh();
        post("RefreshCornerMark");
    } else if (name == "GetGoblinReward") {
        refresh();
    } else if (mTable && mTable->getTouchedRow()) {
        // A fight reply redraws one row in place and spares the table a rebuild. There is no table
        // before the first list or while the list is empty, and a fresh table has no touched row,
        // hence both checks.
        mTable->getTouchedRow()->refresh();
    }
}

// An emptied list forgets its table, and with it the row last touched.
void RaidScene::refresh() {
    mContainer->removeAllChildren();
    mTable = nullptr;
    const bool any = !dungeons().raidFighters.empty();
    mNoneTip->setVisible(!any);
    if (!any) return;
    const Ref<TableRaidChallenge> table = make<TableRaidChallenge>();
    table->setAnchorPoint({0, 0});
    mTable = mContainer->addChild(table, 100);
}

void RaidScene::onBtnBack() {
    playClick();
    Framework::shared().changeToLastState();
}

} // namespace velmora
