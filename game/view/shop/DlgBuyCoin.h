// The offer of coins for gems, or of ore for coins. Here only how its openers configure the next one.
#pragma once

#include <string>

namespace velmora {

enum class DlgBuyCoinType { CoinsForGems = 0, OreForCoins = 1 };

class DlgBuyCoin {
public:
    static void initWithType(DlgBuyCoinType type, std::string title, int index) {
        msType = type;
        msTitle = std::move(title);
        msIndex = index;
    }

    static inline DlgBuyCoinType msType = DlgBuyCoinType::CoinsForGems;
    static inline std::string msTitle;
    static inline int msIndex = 0;
};

} // namespace velmora
