// The honour ranking. Declared here only as far as its openers need it.
#pragma once

namespace velmora {

class CreditRankDialog {
public:
    // The tab that the next one opens on; 0 is the ranking of honour titles.
    static inline int msCurTab = 0;
};

} // namespace velmora
