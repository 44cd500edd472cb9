// Writes one message to a player, from the friend's page. The parameter is that player's `OtherDetailInfo`. The dialog
// closes once the server has taken the message, and stays open when it refuses it.
#pragma once

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class EditBox;

class SendMsgDialog : public Dialog {
public:
    static constexpr Size kInputSize{478, 214};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnSend();
    void onBtnCancel();

    int getRecipient() const { return mGid; }

    Label* mTime = nullptr;
    Button *mBtnCancel = nullptr, *mBtnSend = nullptr;
    EditBox* mInput = nullptr;

private:
    int mGid = 0;
};

} // namespace velmora
