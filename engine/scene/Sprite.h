// A picture, or a frame of a sheet, stretched over the node's content size.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/PaintedNode.h"

namespace engine {

class Sprite : public PaintedNode {
public:
    // Shows nothing until it is given a picture.
    static Ref<Sprite> create() { return make<Sprite>(); }
    static Ref<Sprite> create(const std::string& file);
    // A frame of a sheet that the SpriteFrameCache has loaded.
    static Ref<Sprite> createWithFrame(const std::string& name);

    // These take the size of the new picture.
    void setImage(const std::string& file);
    void setFrame(const std::string& name);
    void setFrame(SpriteFrame frame);
    // These keep the node's size, unless it has had no picture and no size so far.
    void setTexture(const std::string& file);
    void setTexture(const Ref<Texture>& texture);

    const SpriteFrame& getFrame() const { return mFrame; }
    // Null without a picture.
    Texture* getTexture() const { return mFrame.texture.get(); }
    // Its picture is placed, in the next frame, at up to that share of its natural size too, so that no frame pays for
    // it as the sprite grows (`TextureCache::prepare`).
    void readyToGrow(float largestScale) const;

    // Mirrors the picture in place, and not the children.
    bool isFlipX() const { return mFlipX; }
    void setFlipX(bool flip) { mFlipX = flip; }
    bool isFlipY() const { return mFlipY; }
    void setFlipY(bool flip) { mFlipY = flip; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override { drawLeftPart(renderer, state, 1); }
    void drawLeftPart(Renderer& renderer, const DrawState& state, float fraction) const;

private:
    bool mFlipX = false, mFlipY = false;
    SpriteFrame mFrame;
};

} // namespace engine
