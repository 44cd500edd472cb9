// Shows its descendants, and lets them be touched, only within its own box. Clips nest.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    static Ref<ClipNode> create(Size size = {});

    bool isClipping() const { return mClipping; }
    void setClipping(bool clipping) { mClipping = clipping; }
    std::optional<Rect> worldClip() const override;

protected:
    void drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) override;

private:
    bool mClipping = true;
};

} // namespace engine
