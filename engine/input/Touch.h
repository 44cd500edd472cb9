// One finger on the screen, in world coordinates.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

} // namespace engine
