// Putting a gem into a hole of a piece, or taking one out. Declared here only as far as its openers need it: they set
// the hole, then open it with the piece.
#pragma once

namespace velmora {

class ChangeGemDialog {
public:
    static inline int msHoleIndex = 0;
};

} // namespace velmora
