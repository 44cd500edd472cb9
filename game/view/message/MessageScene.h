// The mailbox: the system's letters, friend requests and wishes as rows, and the private conversations as a table,
// one switch button between the two. Each list is fetched when it is chosen, and drawn when its reply arrives.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class ListView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class MainMenu;
class MessageRow;
class TableMsg;
class UserInfo;

class MessageScene : public Layer {
public:
    static constexpr float kListWidth = 640;

    void bind(layout::Binder& b);
    void onLoaded();

    void refresh();
    void onBtnChange();

    bool showsChats() const { return mShowChats; }
    // The row of that letter, while it is built (in view or just ahead); null otherwise.
    MessageRow* rowOf(int letterIndex) const;
    TableMsg* getChatTable() const { return mChatTable; }

    Label *mTitle = nullptr, *mLimit = nullptr, *mNoneTip = nullptr;
    ListView* mScroll = nullptr;
    Node *mNodeChat = nullptr, *mTopNode = nullptr;
    Button* mBtnChange = nullptr;
    Count* mNew = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;

private:
    void _refreshView();
    void _showPublic();
    void _showPrivate();
    void _fitChatTable();
    void _onCollected(int points);
    // The letter that a row of the list shows.
    static int _letterAt(int row);

    bool mShowChats = false;
    float mTitleY = 0; // the layout's, over the letters' line
    TableMsg* mChatTable = nullptr;
};

} // namespace velmora
