/*
 * Keeps the unread totals beside the lists they count. A chat line passes through addChat, which
 * finds or creates the other player's chat, inserts the line by time and raises the unread
 * counters. The totals are stored, not worked out on reading, so code that edits a chat's own
 * count must call updateUnreadChatCount.
 */
#include "game/data/player/social/MessageProxy.h"

#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {

int MessageProxy::getUnreadCount(bool ofSystem, bool ofChats) const {
    return (ofSystem ? privateMsgCount : 0) + (ofChats ? textMsgCount : 0);
}

void MessageProxy::updateUnreadChatCount() {
    textMsgCount = 0;
    for (const ChatInfo& chat : chats) textMsgCount += chat.unread;
}

ChatInfo* MessageProxy::getChat(int gid) {
    return findBy(chats, &ChatInfo::gid, gid);
}

void MessageProxy::addChat(const Json& line) {
    const int sender = line["gid"].asInt();
    // A line without a positive sender, or with the player's own gid, is an outgoing one and is
    // filed under its receiver.
    const bool fromPeer = sender > 0 && sender != UserProxy::shared().user.gid;
    const int peer = fromPeer ? sender : line["to"].asInt();
    ChatInfo* known = getChat(peer);
    ChatInfo& chat = known ? *known : chats.emplace_back(ChatInfo{.gid = peer});

    const std::int64_t time = line["time"].asInt64();
    // Equal times keep their order of arrival: a second 20 added to 10, 20, 30 lands just before
    // the 30.
    chat.items.insert(std::ranges::upper_bound(chat.items, time, {}, &ChatItemInfo::time),
                      {time, fromPeer, line["msg"]["msg"].asString()});
    // A line that arrives late must not put an older name or level over newer ones.
    if (chat.lastTime < time) {
        chat.lastTime = time;
        chat.name = line["name"].asString();
        chat.level = line["level"].asInt();
        chat.pay = line["pay"].asInt();
        chat.avatar = line["avata"].asInt();
        chat.sex = Sex(line["sex"].asInt());
    }
    if (line["flag"].asInt() == 0) {
        ++chat.unread;
        ++textMsgCount;
    }
    // Sorting moves the chats, so `chat` may refer to another player's from here on and must not
    // be used below.
    std::ranges::stable_sort(chats, std::greater(), &ChatInfo::lastTime);
}

void MessageProxy::clearSystem() {
    system.clear();
    privateMsgCount = 0;
}

void MessageProxy::clearChat() {
    chats.clear();
    textMsgCount = 0;
}

void MessageProxy::clearChatByGid(int gid) {
    std::erase_if(chats, [&](const ChatInfo& chat) { return chat.gid == gid; });
}

} // namespace velmora
