// The chat list: a table of conversations, newest first, each row with the other player's avatar, name, the time of
// the newest line, the oldest line's text and a badge while lines are unread.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/social/Messages.h"

namespace engine {
class Label;
class ListView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class UserImage;

class MsgItem : public Node {
public:
    static constexpr int kTag = 102;

    static Ref<MsgItem> create();

    void bind(layout::Binder& b);
    void setChat(const ChatInfo& chat) { mChat = chat; }
    const ChatInfo& getChat() const { return mChat; }
    void refresh();

    UserImage* mAvatar = nullptr;
    Label *mName = nullptr, *mTime = nullptr, *mContent = nullptr;
    Count* mNew = nullptr;

private:
    ChatInfo mChat;
};

class TableMsg : public Layer {
public:
    static constexpr Size kRowSize{624, 103};

    static Ref<TableMsg> create();

    // Lays the table over that rectangle of its parent.
    void fitTo(Rect frame);
    void reloadData();
    void setTableTouch(bool enabled);
    ListView* getTable() const { return mTable; }

private:
    void _fillRow(Node& cell, int index);
    void _touched(Node& cell, int index);

    ListView* mTable = nullptr;
};

} // namespace velmora
