// The equipment page of the bag. Here only what its openers set before they enter it.
#pragma once

namespace velmora {

class PEquipContent {
public:
    static inline int msSortKind = 0; // the filter that the page opens with; 2 shows what can be enhanced
};

} // namespace velmora
