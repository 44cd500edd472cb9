// A black veil over the whole screen that swallows every touch which reaches it.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "game/core/Engine.h"

namespace velmora {

class Mask : public ColorLayer {
public:
    static Ref<Mask> create(float opacity, int touchPriority);

    bool onTouchBegan(const Touch&) override { return true; }
};

} // namespace velmora
