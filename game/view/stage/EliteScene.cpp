#include "game/view/stage/EliteScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/view/battle/DlgMonsterInfo.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/UserInfo.h"
#include "game/view/equip/EquipImage.h"
#include "game/view/home/MainMenu.h"
#include "game/view/stage/ModeRules.h"

namespace velmora {

LAYOUT_CLASS(EliteScene);
LAYOUT_CLASS(EliteItem);

namespace {

constexpr Size kTableSize{640, 590};
constexpr Vec2 kTableAt{0, 184};
constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;

std::vector<int> openedElites() {
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    return modes::openElites(StaticDungeon::shared().elites, dungeons.eliteMax, dungeons.dungeonMax);
}

std::string titlePicture(int bossId) {
    return formatText("et_%04d.png", bossId);
}

std::string bossPicture(int bossId) {
    return formatText("eb_%04d.png", bossId);
}

} // namespace

// ---- the page ----

TableElite::TableElite(std::vector<int> ids) : mIds(std::move(ids)) {
    const Ref<ListView> table = ListView::create(kTableSize);
    VisibleRect::contentSize(table.get());
    table->setPosition(kTableAt);
    table->setSource({
        .count = [this] { return std::min(modes::kElitesPerPage, numberOfCellsInTableView()); },
        .rowSize = [](int) { return kRowSize; },
        .makeRow =
            [] {
                Ref<Node> cell = Node::create();
                cell->setContentSize(kRowSize);
                cell->addChild(EliteItem::create(), {}, kRowTag);
                return cell;
            },
        .fillRow = {this,
                    [this](Node& cell, int index) {
                        auto& item = dynamic_cast<EliteItem&>(*cell.getChildByTag(kRowTag));
                        item.setElite(mIds.at(index));
                        item.refresh();
                    }},
        .touched = {this, &TableElite::_touched},
    });
    mTable = addChild(table);
    mTable->reloadData();
}

void TableElite::_touched(Node&, int index) {
    playClick();
    if (index < 0 || index >= numberOfCellsInTableView()) return;
    StaticDungeon& tables = StaticDungeon::shared();
    if (!tables.hasElite(mIds[index])) return;
    DlgMonsterInfo::msCanFight = true;
    DlgMonsterInfo::msBossType = DlgMonsterInfo::kEliteCard;
    Framework::shared().popup("DlgMonsterInfo", tables.getEliteInfo(mIds[index]));
}

// ---- a row ----

Ref<EliteItem> EliteItem::create(const Node*) {
    return layout::create<EliteItem>();
}

void EliteItem::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mBoss", mBoss);
    b.member("mEnergy", mEnergy);
    b.member("mExp", mExp);
    b.member("mCoin", mCoin);
    b.member("mEquipImage", mEquipImage);
    b.member("mItemIcon", mItemIcon);
}

// A stage beaten today is drawn in grey; the grey is that of the two pictures themselves, so a row redrawn any
// number of times shows each picture once.
void EliteItem::refresh() {
    StaticDungeon& tables = StaticDungeon::shared();
    if (!tables.hasElite(mId)) return;
    const xmlEliteInfo& elite = tables.getEliteInfo(mId);
    const bool finished = DungeonsProxy::shared().hasEliteStageFinish(mId);
    mTitle->setImage(titlePicture(elite.boss.id));
    mTitle->setAnchorPoint({0, 0.5f});
    mBoss->setImage(bossPicture(elite.boss.id));
    for (Sprite* picture : {mTitle, mBoss}) {
        picture->setVisible(true);
        picture->setGray(finished);
    }
    mEnergy->setString(formatText("-%d", elite.energy));
    mExp->setString(formatText("%s: %s", tr("Exp"), gTQCommaPrint(elite.exp)));
    mCoin->setString(gTQCommaPrint(elite.coin));
    mEquipImage->setVisible(elite.dropEquipId > 0);
    if (elite.dropEquipId > 0) mEquipImage->setItemID(elite.dropEquipId, elite.dropEvolveLevel);
    mItemIcon->setVisible(elite.itemid > 0);
    if (elite.itemid > 0) mItemIcon->setInfo(elite.itemid, false);
    mItemIcon->setTouch(false);
}

// ---- the screen ----

void EliteScene::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Hero");
    b.member("mRefreshTime", mRefreshTime);
    b.member("mPage", mPage);
    b.member("mContainer", mContainer);
    b.member("mBtnLast", mBtnLast);
    b.member("mBtnNext", mBtnNext);
    b.member("mBtnRefresh", mBtnRefresh).text("Refresh");
    b.member("mBtnBack", mBtnBack);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTopNode", mTopNode);
    b.member("mBottomNode", mBottomNode);
    b.action("onBtnRefresh", &EliteScene::onBtnRefresh);
    b.action("onBtnLast", &EliteScene::onBtnLast);
    b.action("onBtnNext", &EliteScene::onBtnNext);
    b.action("onBtnBack", &EliteScene::onBtnBack);
}

// The layout pins the header and the top node to the top, the tab bar and the bottom node to the bottom.
void EliteScene::onLoaded() {
    observe(this, {"EliteFightBoss", "ResetEliteTimes"}, &EliteScene::_onNotification);
    if (msCurStage > 0) {
        msCurPage = modes::elitePageOf(openedElites(), msCurStage);
        msCurStage = 0; // one visit
    }
    refresh();
    refreshTime();
    scheduleUpdate();
}

void EliteScene::update(float) {
    refreshTime();
}

void EliteScene::_changeByPage(int page) {
    msCurPage = page;
    mContainer->removeAllChildren();
    mTable = nullptr;
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    const std::vector<int> opened = openedElites();
    mBtnRefresh->setEnabled(std::ranges::any_of(opened, [&](int id) { return dungeons.hasEliteStageFinish(id); }));
    mPageCount = modes::elitePageCount(static_cast<int>(opened.size()));
    msCurPage = modes::clampPage(msCurPage, mPageCount);
    if (!opened.empty()) {
        const Ref<TableElite> table = make<TableElite>(modes::elitePage(opened, msCurPage));
        table->setAnchorPoint({0, 0});
        mTable = mContainer->addChild(table);
    }
    mPage->setString(formatText("%d/%d", msCurPage, mPageCount));
    mBtnLast->setEnabled(msCurPage > 1);
    mBtnNext->setEnabled(msCurPage < mPageCount);
}

void EliteScene::refreshTime() {
    mRefreshTime->setString(countdownText(DungeonsProxy::shared().eliteRefreshTime));
}

void EliteScene::onBtnRefresh() {
    playClick();
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    if (!dungeons.canEliteRefresh()) return postNetError("NetError", NetErrorCode::NoEliteReset);
    showAlert({.text = tr("EliteRefreshTimeTip", gTQCommaPrint(dungeons.getEliteCost())),
               .onOk = {this, &EliteScene::_resetTime},
               .okLabel = tr("Clear")});
}

void EliteScene::_resetTime() {
    if (gCheckMoney(DungeonsProxy::shared().getEliteCost())) resetEliteTimes();
}

void EliteScene::onBtnLast() {
    playClick();
    if (msCurPage <= 1) return;
    _changeByPage(msCurPage - 1);
}

void EliteScene::onBtnNext() {
    playClick();
    if (msCurPage >= mPageCount) return;
    _changeByPage(msCurPage + 1);
}

void EliteScene::onBtnBack() {
    playClick();
    Framework::shared().changeToLastState();
}

void EliteScene::_onNotification(const NotificationObserver& note) {
    if (note.getName() == "EliteFightBoss") {
        StaticDungeon& tables = StaticDungeon::shared();
        const int stage = DungeonsProxy::shared().tower.stageId;
        if (tables.hasElite(stage)) FightProxy::shared().bossId = tables.getEliteInfo(stage).boss.id;
        Framework::shared().popup("DlgFight");
    }
    refresh();
}

} // namespace velmora
