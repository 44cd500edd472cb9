/*
 * Lets the player pick an avatar from a shuffled grid and sends the choice to the server. The grid
 * and its helpers are those of GenderScene, moved to this dialog's own height. The choice is kept
 * twice, as a place in the grid and as the avatar number at that place, and both must change
 * together. A press on an avatar moves the frame through refresh, and the ChangeAvata notification
 * closes the dialog.
 */
#include "game/view/account/ChangeAvatarDialog.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Checks.h"
#include "game/net/NetController.h"

namespace velmora {

LAYOUT_CLASS(ChangeAvatarDialog);

// Shifts the scene's position by the difference of the two grid tops. If the scene's top were 700,
// y would drop by 66 to fit 634. The buttons get the same shift in onLoaded, so frame and buttons
// stay aligned.
Vec2 ChangeAvatarDialog::avatarPosition(int position) {
    return GenderScene::avatarPosition(position) - Vec2{0, GenderScene::kGridTop - kGridTop};
}

void ChangeAvatarDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("SelectNewSexTip");
    b.member("mFirstTitle", mFirstTitle).text("FirstChangeAvatarFree");
    b.member("mBtnEnter", mBtnEnter).text("OK");
    b.member("mBtnClose", mBtnClose).text("Cancel");
    b.member("mRect", mRect);
    b.member("mNodeBase", mNodeBase);
    b.member("mMoneyIcon", mMoneyIcon);
    b.member("mMoney", mMoney);
    b.action("onBtnEnter", &ChangeAvatarDialog::onBtnEnter);
    b.action("onBtnClose", &ChangeAvatarDialog::close); // without a click
}

void ChangeAvatarDialog::onLoaded() {
    observe(this, {"ChangeAvata"}, [this] { close(); });

    // A number below 1 counts as avatar 1.
    const int current = std::max(UserProxy::shared().user.avatar, 1);
    mAvatars = GenderScene::shuffledAvatars();
    mAvatarButtons = GenderScene::addAvatarGrid(*mNodeBase, mAvatars, {this, &ChangeAvatarDialog::onBtnAvatar},
                                                GenderScene::kGridTop - kGridTop);
    const auto found = std::ranges::find(mAvatars, current);
    // An avatar that is not in the grid falls back to place 0, so the index below stays valid.
    mChosen = found == mAvatars.end() ? 0 : static_cast<int>(found - mAvatars.begin());
    mChosenAvatar = mAvatars[mChosen];
    // With the anchor in the corner, refresh can place the frame by its corner, one margin outside
    // the avatar.
    mRect->setAnchorPoint({0, 0});
    refresh();
}

void ChangeAvatarDialog::refresh() {
    mRect->setPosition(avatarPosition(mChosen) - Vec2{GenderScene::kFrameMargin, GenderScene::kFrameMargin});
    const UserProxy& user = UserProxy::shared();
    const bool free = user.changeAvatarTimes == 0;
    mFirstTitle->setVisible(free);
    mMoneyIcon->setVisible(!free);
    mMoney->setVisible(!free);
    if (!free) mMoney->setString(gTQCommaPrint(user.getChangeAvatarCost()));
}

void ChangeAvatarDialog::onBtnAvatar(Button& sender) {
    playClick();
    // The button is found by address; its place is also the place of its avatar in mAvatars.
    if (const auto found = std::ranges::find(mAvatarButtons, &sender); found != mAvatarButtons.end()) {
        mChosen = static_cast<int>(found - mAvatarButtons.begin());
        mChosenAvatar = mAvatars[mChosen];
        refresh();
    }
}

// The current avatar too is sent, and counted.
void ChangeAvatarDialog::onBtnEnter() {
    playClick();
    UserProxy& user = UserProxy::shared();
    user.pendingSex = GenderScene::isFemale(mChosenAvatar) ? Sex::Female : Sex::Male;
    user.pendingAvatar = mChosenAvatar;
    // With no change made yet the gem check is skipped, since the first one is free.
    if (user.changeAvatarTimes > 0 && !gCheckMoney(user.getChangeAvatarCost())) return;
    NetController::shared().changeAvata(mChosenAvatar, static_cast<int>(user.pendingSex));
}

} // namespace velmora
