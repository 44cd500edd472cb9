// The premium-currency store. Declared here only as far as its openers need it.
#pragma once

#include "game/core/screen/Dialog.h"

namespace velmora {

class BuyMoneyDialog : public Dialog {
public:
    // The tab that the store opens on: 0 is the purchase tab.
    static inline int msCurTab = 0;
};

} // namespace velmora
