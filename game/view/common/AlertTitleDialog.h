// A two-button confirm with a title. No screen configures it: it shows the texts of its layout, and either button
// closes it.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class AlertTitleDialog : public Dialog {
public:
    void bind(layout::Binder& b);

    void onOkBtnClick();
    void onCancelBtnClick();

private:
    Label *mTitle = nullptr, *mDesc = nullptr;
    Button *mOkBtn = nullptr, *mCancelBtn = nullptr;
};

} // namespace velmora
