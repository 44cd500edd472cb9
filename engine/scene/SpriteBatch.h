// A layer of many sprites. The renderer batches by itself, so it needs no capacity and takes sprites of any texture.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class SpriteBatch : public Node {
public:
    static Ref<SpriteBatch> create() { return make<SpriteBatch>(); }
};

} // namespace engine
