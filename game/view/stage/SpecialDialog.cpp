/*
 * Shows the stages of the kind in msSpecialType as rows and starts the one that is tapped.
 * SpecialDialog::refresh builds a SpecialItem per id and hands it that id; the row fills itself
 * from the tables and the player's proxies, and a tap checks runs and energy before it sends
 * specialStart. The dialog, not the row, waits for the SpecialStart notification, then switches to
 * the tower scene and closes.
 */
#include "game/view/stage/SpecialDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/SpecialCommands.h"

namespace velmora {

LAYOUT_CLASS(SpecialDialog);
LAYOUT_CLASS(SpecialItem);

namespace {
constexpr float kRewardGap = 5;
constexpr float kRowLeft = 20;
} // namespace

// ---- a row ----

Ref<SpecialItem> SpecialItem::create(const Node*) {
    return layout::create<SpecialItem>();
}

void SpecialItem::bind(layout::Binder& b) {
    b.member("mDesc", mDesc);
    b.member("mCount", mCount);
    b.member("mBtnBg", mBtnBg);
    b.member("mEnergy", mEnergy);
    b.member("mEnergyIcon", mEnergyIcon);
    b.member("mDiffLabel", mDiffLabel);
    b.member("mGetTitle", mGetTitle);
    b.member("mIcon", mIcon);
    b.member("mReward", mReward);
    b.member("mLock", mLock);
    b.member("mBg", mBg);
    b.action("onBtnBg", &SpecialItem::onBtnBg);
}

void SpecialItem::onLoaded() {
    mGetTitle->setString(formatText("%s:", tr("GetReward")));
}

void SpecialItem::setID(int id) {
    mId = id;
    const xmlSpecialInfo* info = StaticDungeon::shared().getXMLSpecialInfo(id);
    // An id without a table entry leaves the row's widgets as they were, and onBtnBg returns early
    // on the same test.
    if (!info) return;
    // n is the last three digits of the id: one ending in 003 gives n = 3 and the picture lv3.png,
    // while an item reward's text counts from 0 and so has a key ending in _2.
    const int kind = static_cast<int>(specialTypeOf(id)), n = id % 1000;
    const int runs = DungeonsProxy::shared().getNumSpecial(id);
    const int level = UserProxy::shared().user.level;
    mDesc->setString(trId("SpecialSubTip_%d", kind));
    mCount->setString(formatText("%s %d", tr("TodayCountTitle"), info->times - runs));
    // The runs left do not count here: a row with none still takes the tap, and onBtnBg answers it
    // with a toast.
    mBtnBg->setEnabled(info->isOpen() && level >= info->level);
    mIcon->setImage(formatText("special_boss_%d.png", id));
    switch (specialTypeOf(id)) {
    case SpecialType::Exp: mReward->setString(formatText("%s x %s", tr("Exp"), gTQCommaPrint(info->exp))); break;
    case SpecialType::Coin: mReward->setString(formatGrouped("%s x %d", {tr("Coin"), info->coin})); break;
    case SpecialType::Item: mReward->setString(trId("SpecialSubReward_%d_%d", kind, n - 1)); break;
    }
    mReward->setPositionX(mGetTitle->getPosition().x + mGetTitle->getContentSize().width / 2 + kRewardGap);
    mEnergy->setString(formatText("-%d", info->energy));
    mLock->setString(tr("LevelLock", info->level));
    mDiffLabel->setImage(formatText("lv%d.png", n));
    // The lock and the gray follow the level alone. A row whose isOpen() is false is disabled yet
    // keeps its colours.
    const bool locked = level < info->level;
    mLock->setVisible(locked);
    // The element type is written out because the braces mix labels and sprites, from which no
    // common type can be deduced.
    for (Node* shown : std::initializer_list<Node*>{mEnergyIcon, mEnergy, mCount}) shown->setVisible(!locked);
    for (PaintedNode* part : std::initializer_list<PaintedNode*>{mDesc, mCount, mEnergy, mEnergyIcon, mDiffLabel,
                                                                 mGetTitle, mIcon, mReward, mBg})
        part->setGray(locked);
}

void SpecialItem::onBtnBg() {
    playClick();
    const xmlSpecialInfo* info = StaticDungeon::shared().getXMLSpecialInfo(mId);
    if (!info) return;
    if (DungeonsProxy::shared().getNumSpecial(mId) >= info->times) {
        showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::NoSpecialRun))));
        return;
    }
    if (gCheckEnergy(info->energy)) specialStart(mId);
}

// ---- the list ----

void SpecialDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &SpecialDialog::onBtnClose);
}

void SpecialDialog::onLoaded() {
    observe(this, {"SpecialStart"}, [this] {
        Framework::shared().changeState("TowerScene");
        close();
    });
}

void SpecialDialog::refresh() {
    // The rows hang in the scene tree and mRows only points at them, so they are detached first
    // and the pointers dropped right after.
    for (SpecialItem* row : mRows) row->removeFromParent();
    mRows.clear();
    mTitle->setString(trId("SpecialName_%d", msSpecialType));
    float y = kFirstRowY;
    for (const int id : StaticDungeon::shared().getIdsByType(static_cast<SpecialType>(msSpecialType))) {
        const Ref<SpecialItem> row = SpecialItem::create();
        row->setID(id);
        row->setPosition({kRowLeft, y});
        mRows.push_back(addChild(row));
        // y grows upwards, so the list runs down from kFirstRowY: rows 120 high stand at 654, then
        // at 654 - 120 - 20 = 514.
        y -= row->getContentSize().height + kRowGap;
    }
}

} // namespace velmora
