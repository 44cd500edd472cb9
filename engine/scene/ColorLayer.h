// A layer filled with its colour. Its opacity is that of the fill alone, so a dimming layer does not dim its children.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color = kBlack, int opacity = 255) { return make<ColorLayer>(color, opacity); }
    explicit ColorLayer(Color color = kBlack, int opacity = 255);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
