/*
 * Fills the character sheet from UserProxy and EquipProxy and draws it again when replies arrive.
 * onLoaded() subscribes to the reply names and draws everything once; after that _onNotification()
 * picks the smallest redraw that fits the reply. The sheet keeps no copy of the player's data, so
 * the proxies must be up to date by the time a reply's notification gets here. Three buttons only
 * post a request to open a screen, while the honour button checks the level and opens its dialog
 * itself.
 */
#include "game/view/home/HomeSceneContent.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/challenge/CreditRankDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(HomeSceneContent);

namespace {

// The order is the equipment type's number: index 0 is the helm, 7 the off hand. _refresh() uses a
// piece's type as the index into mIcons, so reordering these names would show pieces in the wrong
// slots. The count must match kSlotCount, which bounds the loop in bind().
constexpr std::string_view kSlotIcons[] = {"mHelmIcon", "mNecklaceIcon", "mWeaponIcon", "mClothIcon",
                                           "mRingIcon", "mShoesIcon",    "mLegIcon",    "mOffHandIcon"};

// Replies after which the whole sheet is drawn again.
constexpr std::string_view kWholeSheet[] = {"GetSelfInfo",
                                            "LoadEquipage",
                                            "UnloadEquipage",
                                            "EvolveEquipage",
                                            "ResetEquipageExtSave",
                                            "IntensifyEquipageExt",
                                            "RefineAll",
                                            "Refine10",
                                            "IntensifyEquipage",
                                            "IntensifyEquipageByMoney",
                                            "IntensifyEquipageByMoneyByGuide",
                                            "MountGem",
                                            "UnmountGem",
                                            "MakeEquipageHole",
                                            "SellEquipage"};
// These replies and the two below redraw the figures, and the first two groups of marks follow
// their own reply. Honour and equipment icons stay as they are.
constexpr std::string_view kTechReplies[] = {"UpgradeTechnology", "UpgradeTechnologyByGuide"};
constexpr std::string_view kProficiencyReply = "UpgradeProficiency", kTrainReply = "TrainSave";

bool isIn(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void HomeSceneContent::bind(layout::Binder& b) {
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    for (int i = 0; i < kSlotCount; ++i) b.member(kSlotIcons[i], mIcons[i]);
    b.member("mVip", mVip);
    b.member("mCreditIcon", mCreditIcon);
    b.member("mCreditName", mCreditName);
    b.member("mCreditLevel", mCreditLevel);
    b.member("mBtnCredit", mBtnCredit);
    b.member("mBtnTech", mBtnTech);
    b.member("mBtnTrain", mBtnTrain);
    b.member("mBtnProficiency", mBtnProficiency);
    b.member("mTechLabel", mTechLabel).text("TechTitle");
    b.member("mTrainLabel", mTrainLabel).text("Train");
    b.member("mProficiencyLabel", mProficiencyLabel).text("Proficiency");
    b.member("mNumTech", mNumTech);
    b.member("mNumTrain", mNumTrain);
    b.member("mBg", mBg);
    // A layout may lack this label; the pointer then stays null, which is why _refresh() tests it.
    b.optionalMember("mNoTitle", mNoTitle);
    b.action("onBtnTech", &HomeSceneContent::onBtnTech);
    b.action("onBtnTrain", &HomeSceneContent::onBtnTrain);
    b.action("onBtnProficiency", &HomeSceneContent::onBtnProficiency);
    b.action("onBtnCredit", &HomeSceneContent::onBtnCredit);
}

// Each name that _onNotification() tells apart has to be subscribed here. A name added to
// kWholeSheet or kTechReplies is picked up by itself; a new single name needs its own push_back.
// The views point at string literals, so they outlive the local vector.
void HomeSceneContent::onLoaded() {
    std::vector<std::string_view> names(std::begin(kWholeSheet), std::end(kWholeSheet));
    names.insert(names.end(), std::begin(kTechReplies), std::end(kTechReplies));
    names.push_back(kProficiencyReply);
    names.push_back(kTrainReply);
    NotificationCenter::shared().addObserver(this, names, &HomeSceneContent::_onNotification);

    for (Count* mark : {mNumTech, mNumTrain}) mark->mCount->setVisible(false); // marks, not counts
    _refresh();
    _refreshTechNew();
    _refreshTrainNew();

    VisibleRect::contentSize(mBg);
    // Moves up by the same half height as the header bar in HomeScene, so the two keep their
    // distance. The shift adds to the current position, so it must be applied only once.
    mVip->setPositionY(mVip->getPosition().y + VisibleRect::msBlackSize.height / 2);
}

// A whole-sheet reply ends at _refresh(), which includes the figures but leaves the two marks
// alone. The other replies redraw the figures first, then the mark that belongs to them;
// "UpgradeProficiency" has no mark and stops at the figures.
void HomeSceneContent::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    if (isIn(kWholeSheet, name)) return _refresh();
    _refreshBase();
    if (isIn(kTechReplies, name)) _refreshTechNew();
    if (name == kTrainReply) _refreshTrainNew();
}

void HomeSceneContent::_refresh() {
    _refreshBase();

    const int title = UserProxy::shared().user.title;
    // Zero or less means no honour: the three nodes are hidden and their old content is left
    // unfilled. Title 3 shows the "honour_3" text and "LV. 3".
    const bool titled = title >= 1;
    for (Node* node : std::initializer_list<Node*>{mCreditIcon, mCreditName, mCreditLevel}) node->setVisible(titled);
    if (mNoTitle) mNoTitle->setVisible(!titled);
    if (titled) {
        mCreditIcon->setInfo(title);
        mCreditName->setString(trId("honour_%d", title));
        mCreditLevel->setString(formatText("LV. %d", title));
    }

    // All slots are emptied first, because the loop below visits only pieces that exist. Without
    // this, a slot whose piece was taken off would go on showing it and taking touches.
    for (EquipIcon* icon : mIcons) {
        icon->setVisible(false);
        icon->setTouch(false);
    }
    // The list holds unworn pieces too. If two worn pieces shared a type, the later one would take
    // the slot.
    for (const EquipInfo& piece : EquipProxy::shared().equips) {
        const int type = static_cast<int>(piece.getType());
        // The range test must come before the index, since operator[] on the array checks nothing:
        // type 7 is the last accepted, 8 is skipped.
        if (!piece.equipped || type < 0 || type >= kSlotCount) continue; // an unknown slot has no place here
        EquipIcon* icon = mIcons[type];
        // The icon is handed the address of the proxy's own element, not of a copy, so that
        // pointer is good only as long as the element stays in place.
        icon->setInfo(&piece, true, EquipDetailType::Own, EquipIconGemShowType::Filled);
        icon->setTouch(true);
        icon->setVisible(true);
        icon->setBtnPriority(kIconButtonPriority);
    }
}

void HomeSceneContent::_refreshBase() {
    const UserProxy& account = UserProxy::shared();
    mAttack->setString(gWKTPrint(account.user.atk));
    mDefense->setString(gWKTPrint(account.user.def));
    mLife->setString(gWKTPrint(account.user.life));
    const int vip = account.getVipLevel();
    mVip->setVisible(vip > 0);
    // The texture is set only above level 0, so no "VIP0.png" is ever asked for; level 3 takes
    // "VIP3.png".
    if (vip > 0) mVip->setTexture(formatText("VIP%d.png", vip));
}

void HomeSceneContent::_refreshTechNew() {
    const UserProxy& account = UserProxy::shared();
    // Both conditions must hold: the account's mark is set and the player has reached the
    // feature's level. If that level were 10, a player at 9 would see no mark and one at 10 would.
    mNumTech->setVisible(account.isTechMark() && account.user.level >= StaticGlobal::shared().tech.level);
}

void HomeSceneContent::_refreshTrainNew() {
    const UserProxy& account = UserProxy::shared();
    mNumTrain->setVisible(account.isTrainMark() && account.user.level >= StaticGlobal::shared().train.level);
}

// Only announces the wish; whoever observes "OpenTech" does the opening. Unlike onBtnCredit(),
// this and the next two handlers test no level.
void HomeSceneContent::onBtnTech() {
    playClick();
    post("OpenTech");
}

void HomeSceneContent::onBtnTrain() {
    playClick();
    post("OpenTrain");
}

void HomeSceneContent::onBtnProficiency() {
    playClick();
    post("OpenProficiency");
}

void HomeSceneContent::onBtnCredit() {
    playClick();
    const int arenaLevel = StaticChallenge::shared().level;
    // A player exactly at the required level gets in; one below it sees an alert naming that
    // level, and no dialog opens.
    if (UserProxy::shared().user.level < arenaLevel) {
        showAlert({.text = tr("NeedLevel", arenaLevel), .onlyOneButton = true});
        return;
    }
    // The tab is static and so outlasts any one dialog. Setting it before popup() makes the dialog
    // start from tab 0, whatever value was left there.
    CreditRankDialog::msCurTab = 0;
    Framework::shared().popup("CreditRankDialog");
}

} // namespace velmora
