/*
 * Shows one mail and lays out its rewards as a row of cells. `refresh` copies the message, adapts
 * texts and buttons to the static mode `msOnlyRead`, and has `_addCells` rebuild the row. The
 * opener must set that mode before the dialog refreshes, since it decides which text field is read
 * and whether the collect button works. Collecting only sends a request; the dialog closes when
 * the `GetRewardMsg` notification arrives.
 */
#include "game/view/message/MessageDetailDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/net/social/MessageCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(MessageDetailDialog);

namespace {

constexpr Vec2 kIconAt{-28, -28}, kPictureAt{0, 8}, kAmountAt{0, -17};
constexpr float kEquipScale = 0.148f, kItemScale = 0.5f, kDrawScale = 0.7f;
constexpr float kAmountSize = 16;
constexpr Color kAmountColor{254, 251, 0};

} // namespace

std::string mailDate(std::int64_t time) {
    const std::tm date = GlobalProxy::shared().getTM(time);
    // `std::tm` counts years from 1900 and months from 0, so 114, 2 and 5 become "2014.3.5".
    return formatText("%d.%d.%d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

void MessageDetailDialog::bind(layout::Binder& b) {
    b.member("mContent", mContent);
    b.member("mTime", mTime);
    b.member("mBtnCancel", mBtnCancel).text("OK");
    b.member("mBtnReply", mBtnReply).text("Reply");
    b.action("onBtnCancel", &MessageDetailDialog::onBtnCancel);
    b.action("onBtnReply", &MessageDetailDialog::onBtnReply);
    b.action("onBtnClose", &MessageDetailDialog::onBtnClose);
}

void MessageDetailDialog::onLoaded() {
    observe(this, {"GetRewardMsg"}, &MessageDetailDialog::close);
}

void MessageDetailDialog::refresh() {
    // Without a `MessageInfo` as parameter the copy from before stays in use.
    if (const MessageInfo* message = getUserData().get<MessageInfo>()) mMessage = *message;
    const bool reward = msOnlyRead == Mode::Reward;
    mBtnCancel->setTitle(tr(reward ? "Cancel" : "OK"));
    mBtnReply->setVisible(reward);
    mBtnReply->setEnabled(reward);
    // Remembered once, before the button is first moved. Reading it at each refresh would take the
    // middle position of read mode for the layout's own.
    if (!mCancelX) mCancelX = mBtnCancel->getPosition().x;
    mBtnCancel->setPositionX(reward ? *mCancelX : getContentSize().width / 2); // alone, it stands in the middle
    if (reward) mBtnReply->setTitle(tr("PvpGetAward"));
    // Reward mails carry their text under "text", the others under "msg".
    mContent->setString(mMessage.msg[reward ? "text" : "msg"].asString());
    mTime->setString(mailDate(mMessage.time));
    _addCells();
}

// The old cells must leave both the scene and `mCells`: `_addCell` derives the next position from
// the size of that vector, so leftovers would push the new row to the right.
void MessageDetailDialog::_addCells() {
    for (Node* cell : mCells) cell->removeFromParent();
    mCells.clear();
    for (const EquipInfo& piece : mMessage.equips) {
        const Ref<EquipIcon> icon = EquipIcon::create();
        // The address points into `mMessage`, the dialog's own copy, so it does not depend on the
        // opener's message.
        icon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setPosition(kIconAt);
        icon->setScale(kEquipScale);
        _addCell().addChild(icon);
    }
    for (const PropInfo& item : mMessage.props) {
        const Ref<ItemCount> icon = ItemCount::create(item.id, item.count, false);
        icon->setPosition(kIconAt);
        icon->setScale(kItemScale);
        _addCell().addChild(icon);
    }
    _addAmount("icon_coin.png", mMessage.coin);
    _addAmount("icon_money.png", mMessage.money);
    _addAmount("choujiang_xiaochouma.png", mMessage.freeDraw, kDrawScale);
    _addAmount("icon_ash.png", mMessage.pvpCoin);
    _addAmount("icon_wb.png", mMessage.wbCoin);
    // A refill has no amount to print, so its cell holds just the picture.
    if (mMessage.energyFull > 0) _addCell().addChild(Sprite::create("icon_energypotion.png"));
}

Node& MessageDetailDialog::_addCell() {
    const Ref<Node> cell = make<Node>();
    // Uses the count before this cell is added: the first stands at x 121, the third at 121 + 2 *
    // 70 = 261.
    cell->setPosition(kFirstCell + Vec2{kCellStep * static_cast<float>(mCells.size()), 0});
    cell->addChild(Sprite::create("reward_bg.png"));
    mCells.push_back(addChild(cell));
    // The reference stays valid after the local `Ref` is gone, because the node is a child of the
    // dialog by now.
    return *cell;
}

void MessageDetailDialog::_addAmount(const char* picture, int amount, float scale) {
    // Returns before a cell is made, so an absent reward leaves no gap in the row.
    if (amount <= 0) return;
    Node& cell = _addCell();
    const Ref<Sprite> icon = Sprite::create(picture);
    icon->setPosition(kPictureAt);
    icon->setScale(scale);
    cell.addChild(icon);
    const Ref<Label> label = Label::create(gTQCommaPrint(amount), kDefaultFont, kAmountSize);
    label->setColor(kAmountColor);
    label->setPosition(kAmountAt);
    cell.addChild(label);
}

void MessageDetailDialog::onBtnCancel() {
    playClick();
    close();
}

// A full refill is refused here while energy is full, so that the mail stays for later.
void MessageDetailDialog::onBtnReply() {
    if (msOnlyRead != Mode::Reward) return;
    if (mMessage.energyFull == 1 && UserProxy::shared().user.energy >= StaticGlobal::shared().player.energyMax)
        return showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::EnergyFull))));
    getRewardMsg(mMessage.index);
}

} // namespace velmora
