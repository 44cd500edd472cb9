/*
 * Lets the player choose helpers against the current goblin and sends the invitation. `refresh`
 * only requests the list; its reply runs `_rebuild`, which makes one item per helper and keeps
 * pointers to them in `mRows`. Each tick box reports back to `_checkClick`, which enables Invite
 * while at least one is ticked. `onBtnInvite` collects the ticked ids, and the dialog closes when
 * the server's reply arrives.
 */
#include "game/view/dungeon/RaidHelperDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/common/UserImage.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(RaidHelperItem);
LAYOUT_CLASS(RaidHelperDialog);

namespace {

const RaidFighter& goblin() {
    return DungeonsProxy::shared().tower.raid;
}

} // namespace

Ref<RaidHelperItem> RaidHelperItem::create() {
    return layout::create<RaidHelperItem>();
}

void RaidHelperItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mAvatar", mAvatar);
}

// The box ranks by the dialog that it joins, so that it stays under any dialog opened above.
void RaidHelperItem::onLoaded() {
    // The item's child list holds the box; `mCheck` is a plain pointer for quick access.
    const Ref<CheckBox> box = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
    box->setName("mCheck");
    box->setPosition(kCheckAt);
    box->select(true);
    mCheck = addChild(box);
}

void RaidHelperItem::refresh() {
    mName->setString(mHelper.name);
    mLevel->setString(formatText("LV. %d", mHelper.level));
    mAvatar->setVipLevel(UserProxy::getVipLevel(mHelper.pay));
    mAvatar->setAvatar(mHelper.avatar);
    mAvatar->setGid(mHelper.gid);
}

void RaidHelperDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("InviteHelperFriend");
    b.member("mBtnInvite", mBtnInvite).text("Invite");
    b.member("mBtnCancel", mBtnCancel).text("Cancel");
    b.member("mScrollView", mScrollView);
    b.action("onBtnInvite", &RaidHelperDialog::onBtnInvite);
    b.action("onBtnCancel", &RaidHelperDialog::onBtnClose);
}

// The toast and the closing wait for the invitation's reply, so the dialog stays open until then.
void RaidHelperDialog::onLoaded() {
    observe(this, {"GetGobelinHelperList"}, &RaidHelperDialog::_rebuild);
    observe(this, {"InviteGoblinHelper"}, [this] {
        showToast(tr("InviteSucceed"));
        close();
    });
}

void RaidHelperDialog::refresh() {
    getGobelinHelperList(goblin().index, static_cast<int>(goblin().type));
}

void RaidHelperDialog::_rebuild() {
    // The pointers go before the children they point to, so `mRows` never refers to removed items.
    mRows.clear();
    Node& container = *mScrollView->getContainer();
    container.removeAllChildren();
    const int self = NetController::shared().gid;
    std::vector<const RaidHelper*> shown;
    for (const RaidHelper& helper : DungeonsProxy::shared().raidHelpers)
        if (helper.gid != self) shown.push_back(&helper);
    // With `mRows` empty this disables Invite, which covers the early return below.
    _checkClick();
    if (shown.empty()) return;
    // Rounds up, so a part-filled row counts: 7 helpers give (7 + 2) / 3 = 3 rows and a height of
    // 2 × 40 + 3 × 130 = 470.
    const int rows = (static_cast<int>(shown.size()) + kColumns - 1) / kColumns;
    const float height =
        static_cast<float>(rows - 1) * kRowGap + static_cast<float>(rows) * RaidHelperItem::kSize.height;
    mScrollView->setContainerSize({640, height});
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int column = static_cast<int>(k) % kColumns, row = static_cast<int>(k) / kColumns;
        const Ref<RaidHelperItem> item = RaidHelperItem::create();
        item->setHelper(*shown[k]);
        item->mAvatar->parentScrollView = mScrollView;
        item->refresh();
        item->getCheckBox()->setTarget({this, [this](CheckBox&) { _checkClick(); }});
        // Rows fill from the top while y grows upwards. The fifth of those 7 helpers (k = 4) is in
        // column 1, row 1: x = 50 + 162 = 212 and y = 470 - (40 + 260) = 170.
        item->setPosition({kFirstX + kColumnStep * static_cast<float>(column),
                           height - (static_cast<float>(row) * kRowGap +
                                     static_cast<float>(row + 1) * RaidHelperItem::kSize.height)});
        mRows.push_back(container.addChild(item));
    }
    // The new boxes start ticked, so Invite becomes available again.
    _checkClick();
    mScrollView->scrollToTop();
}

void RaidHelperDialog::_checkClick() {
    mBtnInvite->setEnabled(
        std::ranges::any_of(mRows, [](const RaidHelperItem* row) { return row->getCheckBox()->getIsSelect(); }));
}

void RaidHelperDialog::onBtnInvite() {
    playClick();
    std::vector<int> ids;
    for (const RaidHelperItem* row : mRows)
        if (row->getCheckBox()->getIsSelect()) ids.push_back(row->getHelper().gid);
    // Covers a call with nothing ticked: it shows a hint instead of sending an empty list.
    if (ids.empty()) return showToast(tr("SelectInviter"));
    inviteGoblinHelper(goblin().index, ids);
}

} // namespace velmora
