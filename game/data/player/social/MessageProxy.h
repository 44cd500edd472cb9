// The mailbox and the chats, with their unread counts.
#pragma once

#include "game/core/Engine.h"
#include "game/data/player/social/Messages.h"

namespace velmora {

class MessageProxy : public Singleton<MessageProxy> {
public:
    int getUnreadCount(bool ofSystem, bool ofChats) const;
    void updateUnreadChatCount();

    // Files one line, as the server sends it, under the other player.
    void addChat(const Json& line);
    // Good until the chats next change.
    ChatInfo* getChat(int gid);

    void clearSystem();
    void clearChat();
    void clearChatByGid(int gid);

    std::vector<MessageInfo> system;
    std::vector<ChatInfo> chats; // newest first
    int privateMsgCount = 0;     // system messages
    int textMsgCount = 0;        // unread chat lines
};

} // namespace velmora
