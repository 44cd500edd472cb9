// The offer of a supply for gems. Here only how its openers configure the next one.
#pragma once

#include <string>

namespace velmora {

enum class DlgBuyItemType { Coin = 1, ArenaAttempts = 2, RawGems = 3, Energy = 4, MopUps = 5 };

class DlgBuyItem {
public:
    // For raw gems, index 1 words the offer as a shortage.
    static void initWithType(DlgBuyItemType type, int index, std::string title) {
        msType = type;
        msIndex = index;
        msTitle = std::move(title);
    }

    static inline DlgBuyItemType msType = DlgBuyItemType::Energy;
    static inline int msIndex = 0;
    static inline std::string msTitle;
};

} // namespace velmora
