/*
 * Fills the dialogs of a touched tile and turns the player's button into a "kVCTowerMoveTo"
 * notification, with a number where there is a choice to make. Each refresh first calls tile,
 * which copies the tile out of the dialog's parameter and also sets whether a shrine can be
 * reached. The item and potion cards then draw by the tile's type and param, while the box and
 * shrine dialogs show prices and check the player's means before a paid choice is posted. Prices
 * and potion or gem values are read from the tables at the moment of use.
 */
#include "game/view/tower/dialogs/TileDialogs.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(DlgDungeonItem);
LAYOUT_CLASS(DlgDungeonHP);
LAYOUT_CLASS(OpenDialog);
LAYOUT_CLASS(GodDialog);

namespace {

constexpr float kItemFrameTime = 0.2f;
constexpr int kBoxFrames = 12, kPotionFrames = 3, kGemFrames = 3;
constexpr int kAttackGem = 0;
// These numbers travel with "kVCTowerMoveTo", and offerings use the same notification with their
// own numbering: 1 is the silver way for a box but the free offering at a shrine. The receiver has
// to know the tile's type to read them.
enum BoxWay : int { kCopper = 0, kSilver = 1, kGold = 2 };
enum Offering : int { kFreeOffering = 1, kGoldOffering = 2 };
constexpr float kLessonLift = 180; // clear of the tutorial's hand
constexpr float kLockTextWider = 80, kLockTextUp = 50, kLockTextLead = 20;

// Takes a pointer to the wanted field, so one null check serves life, attack and defence values.
// Without a current stage the value is 0.
int stageValue(int xmlStageInfo::*value) {
    const xmlStageInfo* stage = DungeonsProxy::shared().getCurStageInfo();
    return stage ? stage->*value : 0;
}

} // namespace

std::string potionDetail() {
    return tr("PVEHPDesc", gTQCommaPrint(stageValue(&xmlStageInfo::hp)));
}

// Without a tile parameter, the tile read earlier is kept. The reach flag is static in GodDialog
// and is written here for whichever tile dialog asks, so it tells of the tile read last; the
// reference returned is to mTile and lives as long as the dialog.
const TowerTileInfo& TileDialog::tile() {
    if (const TowerTileParam* given = towerTileParam(getUserData())) {
        mTile = given->tile;
        GodDialog::msCanReach = given->reachable;
    }
    return mTile;
}

// No choice posts the notification without a value, which is different from posting 0, the number
// of the copper way.
void TileDialog::moveTo(std::optional<int> choice) {
    if (choice)
        post("kVCTowerMoveTo", *choice);
    else
        post("kVCTowerMoveTo");
}

// The pattern takes the tile's param and then a frame number from 0: a box of param 1 runs from
// "tower_box_1-0.png" to "tower_box_1-11.png". At least one frame is needed, as the first one
// makes the sprite, and the sheet must be loaded before the call.
void TileDialog::showAnimatedItem(Node& holder, const std::string& pattern, int param, int frames) {
    std::vector<std::string> names;
    names.reserve(frames);
    for (int i = 0; i < frames; ++i) names.push_back(formatText(pattern, param, i));
    const auto picture = Sprite::createWithFrame(names.front());
    picture->runAction(act::repeatForever(act::animate(kItemFrameTime, names)));
    holder.addChild(picture);
}

void DlgDungeonItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDetail", mDetail);
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mBtnUse", mBtnUse).text("Get");
    b.member("mNodeIcon", mNodeIcon);
    b.member("mIcon2", mIcon2);
    b.action("onBtnClose", &DlgDungeonItem::onBtnClose);
    b.action("onBtnUse", &DlgDungeonItem::onBtnUse);
}

void DlgDungeonItem::refresh() {
    mNodeIcon->removeAllChildren();
    SpriteFrameCache::shared().addSheet("tower_item.plist");
    // The flag is static and read just at refresh, so it has to be set before the card is shown.
    mBtnUse->setEnabled(msShowUse);
    const TowerTileInfo& at = tile();
    switch (at.type) {
    case TowerObjectType::Box:
        mName->setString(tr("PVEBox"));
        mDetail->setString(tr("PVEBoxDesc"));
        showAnimatedItem(*mNodeIcon, "tower_box_%d-%d.png", at.param, kBoxFrames);
        break;
    case TowerObjectType::Potion:
        mName->setString(tr("PVEHP"));
        mDetail->setString(potionDetail());
        showAnimatedItem(*mNodeIcon, "tower_hp_%d-%d.png", at.param, kPotionFrames);
        break;
    case TowerObjectType::Gem: {
        // Param 0 is the attack gem and any other value the defence gem. Name, text and stage
        // value all follow this one test, so they cannot disagree.
        const bool attack = at.param == kAttackGem;
        mName->setString(tr(attack ? "PVEAtkGem" : "PVEDefGem"));
        mDetail->setString(tr(attack ? "PVEAtkGemDesc" : "PVEDefGemDesc",
                              gTQCommaPrint(stageValue(attack ? &xmlStageInfo::atkGem : &xmlStageInfo::defGem))));
        showAnimatedItem(*mNodeIcon, "tower_gem_%d-%d.png", at.param, kGemFrames);
        break;
    }
    // A key's card shows the door it opens, and a door's the key it needs.
    case TowerObjectType::Key: return showLockCard("KeyClickTip", formatText("tower_door_%d.png", at.param));
    // Key and door share their param, so a door of param 2 shows "tower_key_2.png". The lock cards
    // return here because the line after the switch would hide the picture they have just set.
    case TowerObjectType::Door: return showLockCard("DoorClickTip", formatText("tower_key_%d.png", at.param));
    default: return;
    }
    mIcon2->setVisible(false);
}

// A lock card only informs: the name and the use button go, the close button moves to the middle,
// and the text gets a wider box. Disabling the use button here overrides what refresh took from
// msShowUse.
void DlgDungeonItem::showLockCard(const char* tip, const std::string& picture) {
    const float middle = VisibleRect::msVisibleRect.center().x;
    mName->setVisible(false);
    const Size box = mDetail->getDimensions();
    mDetail->setDimensions({box.width + kLockTextWider, box.height});
    mDetail->setString(tr(tip));
    // Centred under the picture: the label stands on its middle, so no half width is taken off.
    mDetail->setPosition({middle + kLockTextLead, mDetail->getPosition().y + kLockTextUp});
    mIcon2->setFrame(picture);
    mIcon2->setPositionX(middle);
    mIcon2->setVisible(true);
    mBtnUse->setVisible(false);
    mBtnUse->setEnabled(false);
    mBtnClose->setPositionX(middle);
}

void DlgDungeonItem::onBtnUse() {
    playClick();
    moveTo(std::nullopt);
    close();
}

void DlgDungeonHP::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDetail", mDetail);
    b.member("mTip", mTip).text("AddLifeTip");
    b.member("mNeverTip", mNeverTip).text("NoRemind");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mBtnUse", mBtnUse).text("Get");
    b.member("mNodeIcon", mNodeIcon);
    b.action("onBtnClose", &DlgDungeonHP::onBtnClose);
    b.action("onBtnUse", &DlgDungeonHP::onBtnUse);
}

void DlgDungeonHP::onLoaded() {
    // The box is built in code and starts unticked, so closing without touching it keeps the
    // warning on. It must exist before either button is pressed, because save reads it.
    const auto check = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
    check->select(false);
    check->setPosition({163, 440});
    check->setTouchPriority(priorityAhead(3));
    mCheck = addChild(check);
}

void DlgDungeonHP::refresh() {
    mNodeIcon->removeAllChildren();
    SpriteFrameCache::shared().addSheet("tower_item.plist");
    const TowerTileInfo& at = tile();
    // Any other tile leaves the card without a picture, and its name and detail as they were.
    if (at.type != TowerObjectType::Potion) return;
    mName->setString(tr("PVEHP"));
    mDetail->setString(potionDetail());
    showAnimatedItem(*mNodeIcon, "tower_hp_%d-%d.png", at.param, kPotionFrames);
}

// A ticked box means: do not ask again.
void DlgDungeonHP::save() const {
    // The stored value means "warn", the opposite of the tick: a ticked box saves false. Both
    // buttons come through here, so the tick counts even when the potion is declined.
    DungeonsProxy::saveEatHPTip(!mCheck->getIsSelect());
}

void DlgDungeonHP::onBtnClose() {
    playClick();
    save();
    close();
}

void DlgDungeonHP::onBtnUse() {
    playClick();
    moveTo(std::nullopt);
    save();
    close();
}

// Both paid prices depend on the stage of the current run, so they are looked up again at each
// call.
int OpenDialog::silverPrice() {
    return StaticDungeon::shared().getDungeonBoxCoin(DungeonsProxy::shared().tower.stageId);
}

int OpenDialog::goldPrice() {
    return StaticDungeon::shared().getDungeonBoxMoney(DungeonsProxy::shared().tower.stageId);
}

void OpenDialog::bind(layout::Binder& b) {
    b.member("mFree", mFree).text("Free");
    b.member("mCoin", mCoin);
    b.member("mMoney", mMoney);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnCopper", mBtnCopper).text("Open");
    b.member("mBtnSilver", mBtnSilver).text("Open");
    b.member("mBtnGold", mBtnGold).text("Open");
    b.member("mSpriteCopper", mSpriteCopper);
    b.member("mSpriteSliver", mSpriteSliver);
    b.member("mSpriteGold", mSpriteGold);
    b.action("onBtnClose", &OpenDialog::onBtnClose);
    b.action("onBtnCopper", &OpenDialog::onBtnCopper);
    b.action("onBtnSilver", &OpenDialog::onBtnSilver);
    b.action("onBtnGold", &OpenDialog::onBtnGold);
}

void OpenDialog::onLoaded() {
    // The dialog is lifted before the guide takes its next step, so that step finds it at its
    // final place.
    if (!UserProxy::shared().inLesson()) return;
    setPositionY(getPosition().y + kLessonLift);
    QNPlayerGuide::shared().nextStep();
}

void OpenDialog::refresh() {
    // Called for its side effects; the tile it returns is not needed, since the prices depend on
    // the stage.
    tile();
    mCoin->setString(gTQCommaPrint(silverPrice()));
    // Shows the price that onBtnGold will really ask: nothing in the tutorial, the table's price
    // otherwise.
    mMoney->setString(UserProxy::shared().inLesson() ? "0" : gTQCommaPrint(goldPrice()));
}

// The click sounds even for a tap that is then ignored. This only asks; the button handlers set
// mChosen themselves, once a choice has been posted.
bool OpenDialog::mayChoose() {
    playClick();
    return !mChosen;
}

void OpenDialog::onBtnCopper() {
    if (!mayChoose()) return;
    moveTo(kCopper);
    mChosen = true;
    close();
}

void OpenDialog::onBtnSilver() {
    if (!mayChoose()) return;
    // When the coins do not suffice, nothing is posted and mChosen stays false, but the dialog
    // closes all the same.
    if (gCheckCoin(silverPrice())) {
        moveTo(kSilver);
        mChosen = true;
    }
    close();
}

// In the tutorial the gold box is free, and opens without a check.
void OpenDialog::onBtnGold() {
    if (!mayChoose()) return;
    if (UserProxy::shared().inLesson()) {
        moveTo(kGold);
        // The choice is posted first and then the guide ends, so the tutorial's last step here is
        // the opening of the gold box.
        QNPlayerGuide::shared().exit();
        mChosen = true;
    } else if (gCheckMoney(goldPrice())) {
        moveTo(kGold);
        mChosen = true;
    }
    close();
}

// Unlike a box's price, this one comes from the global table and is the same for all stages.
int GodDialog::goldPrice() {
    return StaticGlobal::shared().dungeon.chance;
}

void GodDialog::bind(layout::Binder& b) {
    b.member("mMoney", mMoney);
    b.member("mBtnClose", mBtnClose);
    b.member("mFree", mFree).text("Free");
    b.member("mTip", mTip).text("ShangXiangTip");
    b.member("mBtnCopper", mBtnCopper).text("ShangXiang1");
    b.member("mBtnGold", mBtnGold).text("ShangXiang2");
    b.member("mSpriteCopper", mSpriteCopper);
    b.member("mSpriteGold", mSpriteGold);
    b.action("onBtnClose", &GodDialog::onBtnClose);
    b.action("onBtnCopper", &GodDialog::onBtnCopper);
    b.action("onBtnGold", &GodDialog::onBtnGold);
}

void GodDialog::refresh() {
    // Must come before the buttons are set, because it refreshes msCanReach from the tile's
    // parameter. A shrine out of reach can be looked at, but neither offering can be pressed.
    tile();
    mMoney->setString(gTQCommaPrint(goldPrice()));
    mBtnCopper->setEnabled(msCanReach);
    mBtnGold->setEnabled(msCanReach);
}

void GodDialog::onBtnCopper() {
    playClick();
    // Keeps a second tap during the close from posting another offering.
    if (mChosen) return;
    moveTo(kFreeOffering);
    mChosen = true;
    close();
}

void GodDialog::onBtnGold() {
    playClick();
    if (mChosen) return;
    // As with the boxes, a failed check posts no offering, and the dialog closes either way.
    if (gCheckMoney(goldPrice())) {
        moveTo(kGoldOffering);
        mChosen = true;
    }
    close();
}

} // namespace velmora
