/*
 * Takes the layout size once, at construction, so a later setLayoutSize leaves existing layers
 * unchanged.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoresAnchor(true);
    Node::setContentSize(Director::shared().getLayoutSize());
}

} // namespace engine
