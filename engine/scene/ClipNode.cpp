/*
 * Wraps the drawing of a subtree in a clip to the node's world box.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<ClipNode> ClipNode::create(Size size) {
    auto node = make<ClipNode>();
    node->setContentSize(size);
    return node;
}

std::optional<Rect> ClipNode::worldClip() const {
    return mClipping ? std::optional(worldBox()) : std::nullopt;
}

void ClipNode::drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    const auto clip = worldClip();
    if (!clip) return Node::drawTree(renderer, own, forChildren);
    // A box that the renderer does not show skips the whole subtree; with clipping off, it is
    // drawn as any node's.
    if (!renderer.shows(*clip)) return;
    renderer.pushClip(*clip);
    Node::drawTree(renderer, own, forChildren);
    renderer.popClip();
}

} // namespace engine
