// How a picture or a plain rectangle is put on the frame.
#pragma once

#include "engine/base/Color.h"

namespace engine {

struct Paint {
    Color color;
    float opacity = 1;
    bool additive = false, gray = false, smooth = true;
};

} // namespace engine
