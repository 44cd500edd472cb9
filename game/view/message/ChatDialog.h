// One conversation as speech bubbles, with a field to answer and a button that deletes the conversation. The parameter
// is the `ChatInfo`; the dialog keeps the other player's gid and reads the conversation from the mailbox each time,
// since it writes there itself.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game/core/screen/Dialog.h"
#include "game/data/player/social/Messages.h"

namespace engine {
class Button;
class ListView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class EditBox;

class ChatDialog : public Dialog {
public:
    static constexpr Size kInputSize{480, 40};
    static constexpr Vec2 kInputAt{25, 805};
    static constexpr float kTextSize = 22, kWidestText = 450, kListWidth = 600;
    // The own avatar stands at x 540, so an avatar may be 60 wide to stay inside the list.
    static constexpr float kAvatarWidth = 60;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnReply();
    void onBtnClear();

    int getPeer() const { return mPeer; }

    ListView* mScroll = nullptr;
    Button *mBtnClear = nullptr, *mBtnClose = nullptr, *mBtnReply = nullptr;
    EditBox* mInput = nullptr;

private:
    void _delMessage();
    void _onRefused();

    int mPeer = 0;
    std::deque<std::string> mPending; // own lines that the server has not answered yet
    std::optional<ChatInfo> mShown;   // the conversation as the rows show it
    bool mListReady = false;
};

} // namespace velmora
