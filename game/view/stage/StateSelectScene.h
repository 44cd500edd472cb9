// The stage list. Here only what its openers set before they enter it.
#pragma once

namespace velmora {

class StateSelectScene {
public:
    // 0 the list of stages, 1 the helper choice of the tower record's stage.
    static inline int msStep = 0;
};

} // namespace velmora
