// The mailbox: the system's letters, friend requests and wishes as rows, and the private conversations as a table,
// one switch button between the two. Each list is fetched when it is chosen, and drawn when its reply arrives.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class ScrollView;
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
    const std::vector<MessageRow*>& getRows() const { return mRows; }
    TableMsg* getChatTable() const { return mChatTable; }

    Label *mTitle = nullptr, *mLimit = nullptr, *mNoneTip = nullptr;
    ScrollView* mScroll = nullptr;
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

    bool mShowChats = false;
    float mTitleY = 0; // the layout's, over the letters' line
    TableMsg* mChatTable = nullptr;
    std::vector<MessageRow*> mRows;
};

} // namespace velmora
