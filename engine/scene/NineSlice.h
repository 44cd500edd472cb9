// A picture that takes any size: its corners stay as they are, and its edges and middle stretch.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/PaintedNode.h"

namespace engine {

// The widths of the rims that do not stretch.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class NineSlice : public PaintedNode {
public:
    static Ref<NineSlice> create() { return make<NineSlice>(); }
    static Ref<NineSlice> create(const std::string& file);

    // The node keeps its size; one that has none takes the picture's.
    void setImage(const std::string& file);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& getFrame() const { return mFrame; }
    Size getOriginalSize() const { return mFrame.rect.size(); }

    // Without insets, the picture is cut into thirds.
    Insets getInsets() const;
    void setInsets(std::optional<Insets> insets) { mInsets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame mFrame;
    std::optional<Insets> mInsets;
};

} // namespace engine
