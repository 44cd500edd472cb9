// A web page in the host's web view, over the dialog's content area. The page goes when the dialog does.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class DlgNotice : public Dialog {
public:
    static inline std::string msUrl;
    // A notice is open: the back key does nothing meanwhile.
    static inline bool msPopup = false;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    Node* mContentNode = nullptr;
    Button* mBtnClose = nullptr;

protected:
    void onCleanup() override { msPopup = false; }
};

} // namespace velmora
