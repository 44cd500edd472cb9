/*
 * Fills the layer's content box with its colour, and keeps its opacity from cascading to its
 * children.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
    setCascadesOpacity(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(Rect::of({}, getContentSize()), state.toWorld, {getColor(), state.opacity});
}

} // namespace engine
