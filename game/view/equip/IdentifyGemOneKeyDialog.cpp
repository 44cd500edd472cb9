// A dialog that nothing opens: identifying every gem at once is a button of the gem factory. It keeps its name so that
// it can still be opened by it, and only closes.
#include "engine/layout/Binder.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class IdentifyGemOneKeyDialog : public Dialog {
public:
    void bind(layout::Binder& b) { b.action("onBtnClose", &IdentifyGemOneKeyDialog::onBtnClose); }
};

LAYOUT_CLASS(IdentifyGemOneKeyDialog);

} // namespace velmora
