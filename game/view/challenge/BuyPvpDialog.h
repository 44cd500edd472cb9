// Ends the arena's cool-down at once, for a fixed price in gems; shows the time still to wait.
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

class BuyPvpDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void onBtnOk();
    void onBtnCancel();

    Label *mDesc = nullptr, *mCDTimeTitle = nullptr, *mCDTime = nullptr;
    Button *mOkBtn = nullptr, *mCancelBtn = nullptr;
};

} // namespace velmora
