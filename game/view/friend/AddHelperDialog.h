// After a won stage, the offer to ask the stranger who fought alongside to be a friend. The parameter is the helper's
// `FriendInfo`. "CloseAddHelper" is posted once, however the dialog ends.
#pragma once

#include "game/core/screen/Dialog.h"
#include "game/data/player/social/FriendInfo.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class FriendItem;

class AddHelperDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnSend();
    void onBtnCancel();

    Label *mTitle = nullptr, *mTip = nullptr;
    FriendItem* mFriendInfo = nullptr;
    Button *mBtnSend = nullptr, *mBtnCancel = nullptr;

private:
    FriendInfo mHelper;
};

} // namespace velmora
