#include "game/view/stage/HelperItem.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/common/UserImage.h"

namespace velmora {

LAYOUT_CLASS(HelperItem);

namespace {

// Of the wish points of a companion's help: a wanderer's, then a friend's.
constexpr int kStrangerPoints = 0, kFriendPoints = 2;

} // namespace

Ref<HelperItem> HelperItem::create(const FriendInfo& helper) {
    Ref<HelperItem> row = layout::create<HelperItem>();
    row->mHelper = helper;
    row->setUserData(helper.gid);
    row->refresh();
    return row;
}

void HelperItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mAvatar", mAvatar);
    b.member("mPoint", mPoint);
    b.member("mPointTitle", mPointTitle).text("WishPointTitle");
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mBtnBg", mBtnBg);
    b.action("onBtnBg", &HelperItem::onBtnBg);
}

void HelperItem::refresh() {
    mName->setString(mHelper.name);
    mLevel->setString(fmt::format("LV. {}", mHelper.level));
    mAvatar->setVipLevel(UserProxy::getVipLevel(mHelper.pay));
    mAvatar->setAvatar(mHelper.avatar);
    mAvatar->setGid(mHelper.gid);
    const NumberList& points = StaticGlobal::shared().friends.helper;
    mPoint->setString(fmt::format("+{}", points[mHelper.isStranger ? kStrangerPoints : kFriendPoints]));
    mAttack->setString("+" + gWKTPrint(mHelper.atk));
    mDefense->setString("+" + gWKTPrint(mHelper.def));
}

void HelperItem::select(bool tappable) {
    mBtnBg->setEnabled(tappable);
}

void HelperItem::onBtnBg() {
    mTarget(*this);
}

} // namespace velmora
