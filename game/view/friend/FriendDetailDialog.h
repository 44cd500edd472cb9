// A friend's page, the answer to "GetInfo" for a friend: the player's panel, a button that writes to the friend and one
// that ends the friendship. The parameter is the `OtherDetailInfo` to show; the dialog keeps its own copy.
#pragma once

#include "game/core/screen/Dialog.h"
#include "game/data/player/social/FriendProxy.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class OtherDetailContent;

class FriendDetailDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnSend();
    void onBtnDelect();

    Label *mTitle = nullptr, *mName = nullptr;
    OtherDetailContent* mDetail = nullptr;
    Button *mBtnClose = nullptr, *mBtnSend = nullptr, *mBtnDelect = nullptr;

private:
    void _delFriend();

    OtherDetailInfo mOther;
};

} // namespace velmora
