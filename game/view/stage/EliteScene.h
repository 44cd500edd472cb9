// The elite stages. Here only what its openers set before they enter it.
#pragma once

namespace velmora {

class EliteScene {
public:
    static inline int msCurStage = 0; // the elite stage to show
};

} // namespace velmora
