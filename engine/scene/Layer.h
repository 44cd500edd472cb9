// A node as large as the layout area, placed by its bottom left corner and scaled about its middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

} // namespace engine
