// The premium-currency store. Here only what its openers set before they open it.
#pragma once

namespace velmora {

enum class BuyMoneyTab { Packs = 0, Welfare = 1 };

class BuyMoneyDialog {
public:
    static inline BuyMoneyTab msCurTab = BuyMoneyTab::Packs;
};

} // namespace velmora
