// The pop-up that sells coins for gems, or rough stones for coins. Declared here only as far as its openers need it.
#pragma once

#include <string>

#include "game/core/screen/Dialog.h"

namespace velmora {

enum class BuyMultiItemType { Coin = 0, RoughStone = 1 };

class DlgBuyCoin : public Dialog {
public:
    // What the next "DlgBuyCoin" offers; the index chooses its wording.
    static void initWithType(BuyMultiItemType type, std::string title, int index) {
        msType = type;
        msTitle = std::move(title);
        msIndex = index;
    }

    static inline BuyMultiItemType msType = BuyMultiItemType::Coin;
    static inline std::string msTitle;
    static inline int msIndex = 0;
};

} // namespace velmora
