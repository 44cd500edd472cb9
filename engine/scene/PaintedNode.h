// The base of the nodes that show a picture or a text: anchored at their middle, and drawn plain, additive or grey.
#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

class PaintedNode : public Node {
public:
    // Adds the node's light to what lies under it.
    bool isAdditive() const { return mAdditive; }
    void setAdditive(bool additive) { mAdditive = additive; }
    // A grey picture shows its own brightness, whatever the node's colour and opacity; it still fades with its parent.
    bool isGray() const { return mGray; }
    void setGray(bool gray) { mGray = gray; }
    // Without smoothing, tiles meet without seams.
    void setSmooth(bool smooth) { mSmooth = smooth; }

protected:
    PaintedNode() { setAnchorPoint({0.5f, 0.5f}); }

    Paint paint(const DrawState& state) const {
        if (!mGray) return {getColor(), state.opacity, mAdditive, false, mSmooth};
        return {kWhite, state.inherited, mAdditive, true, mSmooth};
    }

private:
    bool mAdditive = false, mGray = false, mSmooth = true;
};

} // namespace engine
