/*
 * Takes a new name from a text box, checks it and sends it to the server. The text reaches mName
 * when editing ends, and both the OK button and refresh work from mName. The dialog stays open
 * after the request, until the Rename notification confirms it with a toast and closes it.
 */
#include "game/view/account/ChangeNameDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Checks.h"
#include "game/net/NetController.h"
#include "game/view/login/GenderScene.h"

namespace velmora {

LAYOUT_CLASS(ChangeNameDialog);

void ChangeNameDialog::bind(layout::Binder& b) {
    b.member("mNameTitle", mNameTitle).text("InputNameTip");
    b.member("mFirstTitle", mFirstTitle).text("FirstChangeNameFree");
    b.member("mBtnChange", mBtnChange).text("OK");
    b.member("mBtnClose", mBtnClose).text("Cancel");
    b.member("mNameSprite", mNameSprite);
    b.member("mMoneyIcon", mMoneyIcon);
    b.member("mMoney", mMoney);
    b.action("onBtnChange", &ChangeNameDialog::onBtnChange);
    b.action("onBtnClose", &ChangeNameDialog::onBtnClose);
}

void ChangeNameDialog::onLoaded() {
    observe(this, {"Rename"}, [this] {
        showToast(tr("ModifySucceed"));
        close();
    });
    // The layout's field becomes the box's ground.
    mNameSprite->removeFromParent();
    // The sprite has just left its parent; the Ref member keeps it alive until the box has it.
    mNameBox = addChild(TextInput::create(kNameBoxSize, mNameSprite));
    mNameBox->setName("mNameBox");
    mNameBox->setText(mName);
    mNameBox->setMaxLength(kLongestName);
    mNameBox->setPosition(kNameBoxAt);
    mNameBox->setEditingEndedHandler({this, [this](TextInput& box) { mName = box.getText(); }});
}

void ChangeNameDialog::refresh() {
    // Shows the last finished text again. The box is made in onLoaded, which must therefore run
    // before this.
    mNameBox->setText(mName);
    const UserProxy& user = UserProxy::shared();
    // The free notice and the price exclude each other: at 0 renames just the notice shows, from 1
    // on the icon and cost.
    const bool free = user.renameTimes == 0;
    mFirstTitle->setVisible(free);
    mMoneyIcon->setVisible(!free);
    mMoney->setVisible(!free);
    if (!free) mMoney->setString(gTQCommaPrint(user.getChangeNameCost()));
}

void ChangeNameDialog::onBtnChange() {
    playClick();
    // checkName answers with the text key of its objection; an empty key means the name may pass.
    if (const std::string_view refusal = GenderScene::checkName(mName); !refusal.empty()) return showToast(tr(refusal));
    UserProxy& user = UserProxy::shared();
    if (user.renameTimes > 0 && !gCheckMoney(user.getChangeNameCost())) return; // the observer offers gems
    // Set only after both checks, so a refused name never becomes the pending one.
    user.pendingName = mName;
    NetController::shared().rename(mName);
}

} // namespace velmora
