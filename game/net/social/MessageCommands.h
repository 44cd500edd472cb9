// The mailbox and the chats. The names are crossed: "GetPrivateMessage" brings the system's mail (notices, friend
// requests, wishes, rewards) and "GetTextMessage" the chats; both under "privateMsgList".
#pragma once

#include <any>
#include <string>

#include "engine/base/Json.h"

namespace velmora {

void getPrivateMessage();
void delMessage(int index);
void updatePrivateMessageFlag(int id);
void getRewardMsg(int index);
void getTextMessage();
void sendTextMsg(int gid, const std::string& msg);
// Both go in the background; their replies change nothing.
void delTextMessage(int from);
void updateTextMessageFlag(int from);

namespace net {

// Replaces the system's mail: an entry is kept when its "msg" is an object and it comes from the system or is of a
// kind other than a notice.
void _readPrivateMessage(const engine::Json& list);
// The same in two halves, for the replies that carry the whole box. The first touches no state, so the HTTP client's
// worker may run it; the second puts a box so read into `MessageProxy` and leaves in `read` the letters that it
// replaced, to be freed with the answer, or reads `list` itself when `read` holds no box.
std::any _readPrivateMessageAhead(const engine::Json& list);
void _takePrivateMessage(const engine::Json& list, std::any& read);
// The reader of a reply whose "data" holds the box as its "privateMsgList".
std::any _readBoxAhead(const engine::Json& data);

} // namespace net
} // namespace velmora
