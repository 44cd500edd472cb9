/*
 * Draws the chat list straight from the `chats` of `MessageProxy`, which `TableMsg` reads afresh
 * in its callbacks and never stores. Its `ListView` asks for the count, has empty cells made, and
 * passes a cell with an index to `_fillRow`, which gives the `MsgItem` inside a copy of its chat
 * and then redraws it. A touch finds that same `MsgItem` by its tag and opens the chat dialog with
 * the copy it holds.
 */
#include "game/view/message/MsgItem.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/UserImage.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(MsgItem);

Ref<MsgItem> MsgItem::create() {
    return layout::create<MsgItem>();
}

void MsgItem::bind(layout::Binder& b) {
    b.member("mAvatar", mAvatar);
    b.member("mName", mName);
    b.member("mTime", mTime);
    b.member("mContent", mContent);
    b.member("mNew", mNew);
}

// The text is the conversation's oldest line, beside the time of its newest.
void MsgItem::refresh() {
    mAvatar->setVipLevel(UserProxy::getVipLevel(mChat.pay));
    mAvatar->setAvatar(mChat.avatar);
    mAvatar->setGid(mChat.gid);
    // Opening the conversation is the work of the table's touch callback, so the avatar's own
    // button is switched off in a row.
    mAvatar->mBtnBg->setEnabled(false);
    mName->setString(mChat.name);
    mTime->setString(GlobalProxy::shared().getTimeStr(mChat.lastTime));
    // `front()` on an empty vector is undefined, so a conversation without lines shows a blank
    // text.
    mContent->setString(mChat.items.empty() ? std::string() : mChat.items.front().msg);
    mNew->setVisible(mChat.unread > 0);
    mNew->setCount(mChat.unread);
}

Ref<TableMsg> TableMsg::create() {
    Ref<TableMsg> table = make<TableMsg>();
    const Ref<ListView> view = ListView::create(kRowSize);
    view->setName("mTable");
    view->setSource({.count = [] { return static_cast<int>(MessageProxy::shared().chats.size()); },
                     .rowSize = [](int) { return kRowSize; },
                     .makeRow =
                         [] {
                             // The row sits inside a plain node, and the tag is the only way
                             // `_fillRow` and `_touched` find it again.
                             Ref<Node> cell = make<Node>();
                             const Ref<MsgItem> row = MsgItem::create();
                             row->setTag(MsgItem::kTag);
                             cell->addChild(row);
                             return cell;
                         },
                     .fillRow = {table.get(), &TableMsg::_fillRow},
                     .touched = {table.get(), &TableMsg::_touched}});
    table->mTable = table->addChild(view);
    return table;
}

void TableMsg::fitTo(Rect frame) {
    mTable->setPosition({frame.x, frame.y});
    mTable->setViewSize(frame.size());
}

void TableMsg::reloadData() {
    mTable->reloadData();
}

void TableMsg::setTableTouch(bool enabled) {
    mTable->setTouchEnabled(enabled);
}

void TableMsg::_fillRow(Node& cell, int index) {
    const std::vector<ChatInfo>& chats = MessageProxy::shared().chats;
    auto* row = dynamic_cast<MsgItem*>(cell.getChildByTag(MsgItem::kTag));
    // The index is checked against the chats as they are now; a cell beyond their end is left as
    // it was.
    if (!row || index >= std::ssize(chats)) return;
    row->setChat(chats[index]);
    row->refresh();
}

void TableMsg::_touched(Node& cell, int) {
    auto* row = dynamic_cast<MsgItem*>(cell.getChildByTag(MsgItem::kTag));
    if (!row) return;
    playClick();
    // The dialog gets the chat that the row was last filled with, so what opens matches what the
    // row shows even if the list has changed since.
    Framework::shared().popup("ChatDialog", row->getChat());
}

} // namespace velmora
