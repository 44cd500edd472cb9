// The detail of one item. Declared here only as far as its openers need it.
#pragma once

#include "game/core/screen/Dialog.h"

namespace velmora {

class ItemDetailDialog : public Dialog {
public:
    // Whether the next one shows its action buttons; its parameter is the item's id.
    static inline bool msShowBtns = false;
};

} // namespace velmora
