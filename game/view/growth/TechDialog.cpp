/*
 * Lists the technologies in a scroll view and upgrades them with technology points. Each TechItem
 * draws its own row from UserProxy's levels and the static tables, and its button sends the
 * command and tells the dialog which type was raised. When the notification arrives, the dialog
 * builds all rows anew and uses that remembered type to find the row to animate. A running guide
 * lesson takes a separate command and notification.
 */
#include "game/view/growth/TechDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/growth/GrowthCommands.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {

LAYOUT_CLASS(TechDialog);
LAYOUT_CLASS(TechItem);

namespace {

constexpr int kLifeType = 2;
constexpr float kContentWidth = 640, kNeedGap = 5;
constexpr float kAnimSeconds = 0.2f, kAnimScale = 1.4f;
constexpr int kAnimOpacity = 10;

} // namespace

// The type and the dialog are set before refresh, which already needs the type to look up its row.
// If the layout does not load, the empty reference is returned, and the caller has to check for
// it.
Ref<TechItem> TechItem::create(int type, TechDialog* dialog) {
    auto item = layout::load("TechItem").as<TechItem>();
    if (!item) return item;
    item->mType = type;
    item->mDialog = dialog;
    item->refresh();
    return item;
}

void TechItem::bind(layout::Binder& b) {
    b.member("mIcon", mIcon);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mDesc", mDesc);
    b.member("mNeedTitle", mNeedTitle).text("NeedTechPointTitle");
    b.member("mNeed", mNeed);
    b.member("mBtnUpgrade", mBtnUpgrade).text("Upgrade");
    b.action("onBtnUpgrade", &TechItem::onBtnUpgrade);
}

void TechItem::onLoaded() {
    // Placed after the title's measured width, since the translated title differs in length.
    mNeed->setPositionX(mNeedTitle->getPosition().x + mNeedTitle->getContentSize().width + kNeedGap);
}

// The types share one list of bonuses but have their own costs; type 2 counts its bonuses double.
// Both the display and the button's check go through here, so they agree on the cost and on
// whether the row is full.
growth::TechRow TechItem::getRow() const {
    const xmlTechInfo& tech = StaticGlobal::shared().tech;
    return growth::techRow(tech.value, tech.costs.at(mType), UserProxy::shared().techLevels[mType], mType == kLifeType);
}

void TechItem::refresh() {
    SpriteFrameCache::shared().addSheet("tech.plist");
    mIcon->setFrame(formatText("tech%d.png", mType));
    mName->setString(trId("tn%d", mType));
    const int level = UserProxy::shared().techLevels[mType];
    const growth::TechRow row = getRow();
    mLevel->setString(formatText("LV. %d (+%d) ", level, row.bonus));
    mNeed->setVisible(!row.full);
    mNeedTitle->setVisible(!row.full);
    mBtnUpgrade->setEnabled(!row.full && row.usable);
    // A full row has no next level: its cost and gain are 0, so the method leaves before writing
    // them.
    if (row.full) {
        mDesc->setString(tr("FullLevel"));
        return;
    }
    mNeed->setString(gTQCommaPrint(row.cost));
    mDesc->setString(trGrouped(formatText("TechTip%d", mType), row.gain));
}

void TechItem::onBtnUpgrade() {
    playClick();
    const UserProxy& user = UserProxy::shared();
    // During the lesson the guide's command is sent without the checks below for points, level and
    // a full row.
    if (user.lessonPart == kLesson) {
        upgradeTechnologyByGuide(mType);
        mDialog->setUpgradeType(mType);
        return;
    }
    const growth::TechRow row = getRow();
    // Comes before the comparison of points, because a full row has a cost of 0, which any balance
    // would meet.
    if (row.full || !row.usable) return;
    if (user.user.technologyPoint < row.cost) return showToast(tr("TPNotEnough"));
    if (user.techLevels[mType] >= user.user.level) return showToast(tr("UpgradeLevelError"));
    upgradeTechnology(mType);
    mDialog->setUpgradeType(mType);
}

// The label is anchored at its right edge; it grows about its middle and goes back.
void TechItem::playLevelAnim() {
    using namespace engine::act;
    // A label 60 wide with its right edge at 300 moves to x = 270 with its anchor in the middle,
    // so it looks unmoved. _animFinish adds the 30 back, which fits as long as the text keeps its
    // width meanwhile.
    const float half = mLevel->getContentSize().width / 2;
    mLevel->stopAllActions();
    mLevel->setAnchorPoint({0.5f, 0.5f});
    mLevel->setPositionX(mLevel->getPosition().x - half);
    mLevel->runAction(sequence(spawn(fadeTo(kAnimSeconds, kAnimOpacity), scaleTo(kAnimSeconds, kAnimScale)),
                               spawn(fadeTo(kAnimSeconds, 255), scaleTo(kAnimSeconds, 1)),
                               call({this, &TechItem::_animFinish})));
}

void TechItem::_animFinish() {
    mLevel->setAnchorPoint({1, 0.5f});
    mLevel->setPositionX(mLevel->getPosition().x + mLevel->getContentSize().width / 2);
}

void TechDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("TechTitle");
    b.member("mCurTP", mCurTP);
    b.member("mName", mName);
    b.member("mBtnClose", mBtnClose);
    b.member("mScrollView", mScrollView);
    b.action("onBtnClose", &TechDialog::onBtnClose);
}

void TechDialog::onLoaded() {
    observe(this, {"UpgradeTechnology"}, &TechDialog::_onUpgraded);
    // The guide moves on after the rows are rebuilt, so its next step finds the new row nodes and
    // not the removed ones.
    observe(this, {"UpgradeTechnologyByGuide"}, [this] {
        _onUpgraded();
        QNPlayerGuide::shared().nextStep();
    });
    QNPlayerGuide::startIfDue(TechItem::kLesson);
}

TechItem* TechDialog::getItem(int type) const {
    const auto found = mItems.find(type);
    return found == mItems.end() ? nullptr : found->second;
}

void TechDialog::refresh() {
    Node* content = mScrollView->getContainer();
    // mItems points at children of the content, so it is emptied together with them; otherwise
    // getItem could return a removed row.
    content->removeAllChildren();
    mItems.clear();
    const int rows = UserProxy::shared().techLevels.size();
    const float height = TechItem::kHeight * static_cast<float>(rows);
    mScrollView->setContainerSize({kContentWidth, height});
    for (int i = 0; i < rows; ++i) {
        const Ref<TechItem> item = TechItem::create(i, this);
        if (!item) continue;
        // Y grows upwards, so row 0 gets the highest place, height less one row, and the last row
        // stands at 0. A row that failed to load leaves its place empty.
        item->setPosition({0, height - TechItem::kHeight * static_cast<float>(i + 1)});
        mItems[i] = content->addChild(item);
    }
    mScrollView->scrollToTop();
    mCurTP->setString(trGrouped("CurTP", UserProxy::shared().user.technologyPoint));
}

void TechDialog::_onUpgraded() {
    // The order matters: refresh replaces every item, so an animation started before it would
    // vanish with the old row. getItem then returns the new one, or null if the type has no row.
    refresh();
    if (TechItem* item = getItem(mUpgradeType)) item->playLevelAnim();
}

} // namespace velmora
