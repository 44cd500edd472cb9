/*
 * Shows an avatar and badge from a layout and turns a tap into a page: the player's own gid opens
 * it directly, another one goes through getInfo. Until setGid is called, a tap does nothing.
 */
#include "game/view/common/UserImage.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/social/FriendCommands.h"

namespace velmora {

LAYOUT_CLASS(UserImage);

Ref<UserImage> UserImage::create(const Node*) {
    return layout::load("UserImage").as<UserImage>();
}

void UserImage::bind(layout::Binder& b) {
    b.member("mAvatar", mAvatar);
    b.member("mBtnBg", mBtnBg);
    b.member("mVip", mVip);
    b.action("onBtnBg", &UserImage::onBtnBg);
}

void UserImage::setAvatar(int id) {
    avatar = id == 0 ? 1 : id;
    mAvatar->setTexture(formatText("avatar_%d.jpg", avatar)); // keeps the size that the layout gives
}

void UserImage::setVipLevel(int level) {
    vipLevel = level;
    mVip->setVisible(level > 0);
}

void UserImage::onBtnBg() {
    if (gid == kNoGid || UserProxy::shared().inLesson()) return;
    // The pointer is weak and may be unset: with no view, or one that is already gone, the tap
    // simply counts.
    if (const ScrollView* view = parentScrollView.get(); view && view->isTouchMoved()) return;
    playClick();
    if (gid == UserProxy::shared().user.gid)
        Framework::shared().popup("PlayerDetailScene");
    else
        getInfo(gid); // the global observer opens the page
}

} // namespace velmora
