// Draws the scene. Nodes hand it quads in their own space; it culls, clips and batches them.
#pragma once

#include <memory>

#include "engine/base/Singleton.h"
#include "engine/render/Batches.h"
#include "engine/render/Paint.h"

namespace engine {

class AtlasRegion;
class Pipeline;
class Texture;

// A picture made ready to be drawn with one paint. It holds until the end of the frame.
struct Brush {
    Material material;
    Pixel color;
    Vec2 uvOrigin, uvPerUnit;
    const AtlasRegion* region = nullptr;

    static Brush solid(const Paint& paint);
    // `density` is the region's pixels per unit of the source rectangles.
    static Brush of(const AtlasRegion& region, float density, const Paint& paint);
    // With the same paint: what a text's glyphs share, worked out once for all of them.
    Brush on(const AtlasRegion& region, float density) const;
};

class Renderer : public Singleton<Renderer> {
public:
    Renderer();
    ~Renderer();

    // For hosts, with their GL context current.
    void drawFrame();
    // The two halves of `drawFrame`, to time them apart: the walk over the scene, and the draw calls.
    void buildFrame();
    void submitFrame();
    // The context was replaced. Everything is made again as it is needed.
    void contextLost();

    // Of the last frame.
    int getDrawCalls() const { return mDrawCalls; }
    std::span<const Batch> getBatches() const { return mBatches.all(); }
    std::size_t getTextureBytes() const;
    // Pictures that no node holds any more are kept for a quick return while all textures stay within this. Beyond
    // it, before a frame is built, they are let go, those that nothing has held for longest first, until what is let
    // go makes room for what the frame will place.
    void setTextureBudget(std::size_t bytes) { mTextureBudget = bytes; }

    // For nodes. `scale` is the world units that one unit of the texture will cover.
    Brush brush(Texture& texture, float scale, const Paint& paint) const;
    // `source` counts y from the top of the picture; a negative width or height mirrors it.
    void draw(const Brush& brush, const Rect& source, const Rect& target, const Transform& toWorld);
    void fill(const Rect& target, const Transform& toWorld, const Paint& paint);
    // Whether anything drawn there would show. Asking first saves loading what would not.
    bool shows(const Rect& world) const {
        return world.x < mClip.right() && world.right() > mClip.x && world.y < mClip.top() && world.top() > mClip.y &&
               !mClip.isEmpty();
    }

    // Clips nest: each is cut to those around it.
    void pushClip(const Rect& world);
    void popClip();

    float getPixelsPerUnit() const { return mPixelsPerUnit; }
    Vec2 snapToPixel(Vec2 world) const;

private:
    Batches mBatches;
    std::unique_ptr<Pipeline> mPipeline;
    Rect mView, mClip;
    std::vector<Rect> mOuterClips;
    float mPixelsPerUnit = 1;
    int mDrawCalls = 0;
    std::size_t mTextureBudget = std::size_t{56} << 20;
};

} // namespace engine
