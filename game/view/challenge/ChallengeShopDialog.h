// The arena's shop and the world boss's. Declared here only as far as its openers need it.
#pragma once

namespace velmora {

class ChallengeShopDialog {
public:
    static constexpr int kHonourShop = 0, kWorldBossShop = 1;
    // The shop that the next one shows.
    static inline int msShopID = kHonourShop;
};

} // namespace velmora
