// The notice of maintenance or of a new client version: a page of the game's servers in the host's web view, with one
// or two buttons whose meaning follows the mode it was opened with.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/net/NetController.h"

namespace velmora {

class MaintainDialog : public Dialog {
public:
    // The modes of the server client (MaintainMode), and the one of the login screen.
    enum class Mode { Maintenance = 1, ServerMaintenance = 2, ForcedUpdate = 3, OptionalUpdate = 4 };
    static_assert(static_cast<int>(Mode::Maintenance) == static_cast<int>(MaintainMode::Maintenance));
    static_assert(static_cast<int>(Mode::ForcedUpdate) == static_cast<int>(MaintainMode::ForcedUpdate));
    static_assert(static_cast<int>(Mode::OptionalUpdate) == static_cast<int>(MaintainMode::OptionalUpdate));

    // A notice is open: the back key does nothing meanwhile.
    static inline bool msPopup = false;

    // The page of a mode: its base, then the device's language, the page and a fresh number against stale copies.
    static std::string pageUrl(Mode mode, int nonce);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtn1();
    void onBtn2();

    Mode getMode() const { return mMode; }

protected:
    void onCleanup() override;

private:
    Node* mContentNode = nullptr;
    Button *mBtn1 = nullptr, *mBtn2 = nullptr;
    Mode mMode = Mode::Maintenance;
};

} // namespace velmora
