// The story caption of a map, opened with the map's number as its parameter. Here only what its openers set.
#pragma once

namespace velmora {

class CaptionDialog {
public:
    static inline bool msSkip = false;
};

} // namespace velmora
