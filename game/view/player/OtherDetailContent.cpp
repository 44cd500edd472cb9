/*
 * Fills the panel from the `OtherDetailInfo` in its user data, so the owner must set that data
 * before it calls `refresh`. Without it the panel stays as it was. Equipment is drawn in two
 * passes, first clearing the slots and then filling those that have a worn piece.
 */
#include "game/view/player/OtherDetailContent.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "game/core/text/Format.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/UserImage.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(OtherDetailContent);

namespace {

// The order is the equipment type: entry 2 is the weapon's icon, so `mIcons[2]` receives a piece
// of type 2. Moving a name here would show pieces in the wrong slots.
constexpr std::string_view kSlotIcons[] = {"mHelmIcon", "mNecklaceIcon", "mWeaponIcon", "mClothIcon",
                                           "mRingIcon", "mShoesIcon",    "mLegIcon",    "mOffHandIcon"};

} // namespace

void OtherDetailContent::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    b.member("mAvatar", mAvatar);
    b.member("mCreditIcon", mCreditIcon);
    for (int i = 0; i < kSlotCount; ++i) b.member(kSlotIcons[i], mIcons[i]);
}

void OtherDetailContent::refresh() {
    const OtherDetailInfo* other = getUserData().get<OtherDetailInfo>();
    if (!other) return;
    mName->setString(other->name);
    mLevel->setString(formatText("LV. %d", other->level));
    mAttack->setString(gWKTPrint(other->atk));
    mDefense->setString(gWKTPrint(other->def));
    mLife->setString(gWKTPrint(other->life));
    mAvatar->setVipLevel(UserProxy::getVipLevel(other->pay));
    mAvatar->setAvatar(other->avatar);

    // A piece is drawn only where one is worn, so a slot left empty this time would otherwise keep
    // the piece of an earlier refresh.
    for (EquipIcon* icon : mIcons) {
        icon->setVisible(false);
        icon->setTouch(false);
    }
    for (const EquipInfo& piece : other->equips) {
        const int type = static_cast<int>(piece.getType());
        if (!piece.equipped || type < 0 || type >= kSlotCount) continue; // an unknown slot has no place here
        EquipIcon* icon = mIcons[type];
        icon->setInfo(&piece, true, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setTouch(true);
        icon->setVisible(true);
    }

    // A title of 0 means that there is none, and the icon is then hidden without being given the
    // 0.
    mCreditIcon->setVisible(other->title != 0);
    if (other->title != 0) mCreditIcon->setInfo(other->title);
}

} // namespace velmora
