#include "engine/render/Renderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/Pipeline.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// With premultiplied alpha, a colour without alpha adds to what lies under it, so additive quads need no batch of
// their own.
Pixel premultiplied(const Paint& paint) {
    const float opacity = std::clamp(paint.opacity, 0.0f, 1.0f);
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>(std::lround(channel * opacity)); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), scaled(paint.additive ? 0 : 255)};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

// Whether the quad's corners lie on whole pixels and on whole texels, one texel to a pixel: then every pixel's centre
// samples a texel's centre, and nearest sampling gives what smooth sampling would.
bool liesOnWholePixels(const Quad& quad, const Material& material, Vec2 viewOrigin, float pixelsPerUnit) {
    if (!material.page || !material.smooth) return false;
    constexpr float kTolerance = 1e-3f;
    const auto near = [](float a, float b) { return std::abs(a - b) < kTolerance; };
    // What lies within the tolerance of the nearest whole number, without the library's rounding for each corner:
    // taking the whole part off is exact, and so is its distance to the next whole number.
    const auto nearWhole = [&](float x) {
        if (!(std::abs(x) < 0x1p62f)) return near(x, std::round(x));
        const float part = std::abs(x - static_cast<float>(static_cast<std::int64_t>(x)));
        return part < kTolerance || 1 - part < kTolerance;
    };
    const auto whole = [&](Vec2 at) { return nearWhole(at.x) && nearWhole(at.y); };
    const Vec2 texels{static_cast<float>(material.page->width()), static_cast<float>(material.page->height())};
    const auto texelsAt = [&](const Vertex& vertex) { return Vec2{vertex.uv.x * texels.x, vertex.uv.y * texels.y}; };
    const Vec2 low = (quad.front().position - viewOrigin) * pixelsPerUnit;
    const Vec2 high = (quad.back().position - viewOrigin) * pixelsPerUnit;
    const Vec2 uvLow = texelsAt(quad.front()), uvHigh = texelsAt(quad.back());
    return whole(low) && whole(high) && whole(uvLow) && whole(uvHigh) &&
           near(std::abs(high.x - low.x), std::abs(uvHigh.x - uvLow.x)) &&
           near(std::abs(high.y - low.y), std::abs(uvHigh.y - uvLow.y));
}

// Smaller quads cover no whole tile of a tiled rasteriser, which is where drawing one without blending saves
// drawing what lies under it; and each would split a batch of blended pictures.
constexpr float kLeastOpaqueSide = 128;

// A blended picture whose part drawn is wholly opaque is drawn without blending, which gives the same pixels.
Material materialFor(const Brush& brush, const Rect& uv, Size pixels) {
    Material material = brush.material;
    if (!material.blended || !brush.region || brush.color.a < 255 || pixels.width < kLeastOpaqueSide ||
        pixels.height < kLeastOpaqueSide)
        return material;
    const Vec2 origin = brush.region->origin(), pixel = brush.region->pixel();
    const Rect part{(std::min(uv.x, uv.right()) - origin.x) / pixel.x, (std::min(uv.y, uv.top()) - origin.y) / pixel.y,
                    std::abs(uv.width) / pixel.x, std::abs(uv.height) / pixel.y};
    material.blended = !brush.region->isOpaqueWithin(part);
    return material;
}

// Cuts an upright quad to the clip, which saves the draw calls that a scissor would cost.
void crop(Quad& quad, const Rect& clip) {
    const Vertex first = quad.front(), last = quad.back();
    const Vec2 extent = last.position - first.position, uvExtent = last.uv - first.uv;
    for (Vertex& vertex : quad) {
        vertex.position = {std::clamp(vertex.position.x, clip.x, clip.right()),
                           std::clamp(vertex.position.y, clip.y, clip.top())};
        const Vec2 along = vertex.position - first.position;
        vertex.uv = first.uv + Vec2{uvExtent.x * along.x / extent.x, uvExtent.y * along.y / extent.y};
    }
}

} // namespace

Brush Brush::solid(const Paint& paint) {
    const Pixel color = premultiplied(paint);
    return {{.blended = color.a < 255}, color};
}

Brush Brush::of(const AtlasRegion& region, float density, const Paint& paint) {
    const Brush painted{{nullptr, paint.gray ? Program::TextureGray : Program::TextureColor, paint.smooth},
                        premultiplied(paint)};
    return painted.on(region, density);
}

Brush Brush::on(const AtlasRegion& region, float density) const {
    const Material onRegion{&region.page(), material.program, material.smooth, !region.isOpaque() || color.a < 255};
    return {onRegion, color, region.origin(), region.pixel() * density, &region};
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawFrame() {
    buildFrame();
    submitFrame();
}

void Renderer::buildFrame() {
    const Director& director = Director::shared();
    mView = mClip = director.getVisibleRect();
    mPixelsPerUnit = director.getPixelsPerUnit();
    TextureCache& textures = TextureCache::shared();
    Atlas& atlas = Atlas::shared();
    // Else what every dialog opened over one state has shown would stay until the state changes. Only as much goes as
    // makes room for what the frame places, what was let go of longest ago first, so that the screen just left is
    // still there when the player goes back. A frame that places nothing and is over the budget all the same (a freed
    // picture leaves its page in use) goes a page below it, so that the frames after it do not each drop a page and
    // place again what it held.
    const std::size_t needed = atlas.bytes() + textures.bytesAsked(mPixelsPerUnit);
    textures.beginFrame(needed > mTextureBudget);
    const std::size_t below = textures.hasAsked() ? 0 : Atlas::kPageBytes;
    const bool freed = needed > mTextureBudget && textures.purge(needed - mTextureBudget + below);
    // A page mostly vacated is dropped only in a frame that places new pictures, which is slow anyway, or whose purge
    // freed some, and what is still in use from a dropped page is placed again at once: otherwise some later frame,
    // which draws it or one of its sizes first, would stop for it. Not after all pages outgrew their budget: then only
    // what is drawn comes back, or what is held but hidden would fill the fresh pages again.
    const unsigned generation = atlas.generation();
    atlas.tidy(textures.hasAsked() || freed);
    if (atlas.generation() != generation && !atlas.startedAfresh()) textures.placeDropped();
    mBatches.reset(mView);
    if (Node* scene = director.getScene()) scene->visit(*this, {});
    // After the drawing, which waited for the pictures it shows while the others decoded beside them.
    TextureCache::shared().placeAsked(mPixelsPerUnit);
    Label::rasteriseUnshown(mPixelsPerUnit);
}

void Renderer::submitFrame() {
    if (!mPipeline) mPipeline = std::make_unique<Pipeline>();
    mDrawCalls = mPipeline->draw(mBatches.all(), mView, Director::shared().getFrameSize());
}

void Renderer::contextLost() {
    if (mPipeline) mPipeline->abandon();
    mPipeline.reset();
    Atlas::shared().contextLost();
}

std::size_t Renderer::getTextureBytes() const {
    return Atlas::shared().bytes();
}

Brush Renderer::brush(Texture& texture, float scale, const Paint& paint) const {
    // An unsmoothed picture is never reduced below a pixel per unit, where a sheet's frames would run together.
    const float pixelsPerUnit = scale * mPixelsPerUnit;
    const int level = texture.levelFor(paint.smooth ? pixelsPerUnit : std::max(pixelsPerUnit, 1.0f));
    texture.markHeld(TextureCache::shared().frame());
    return Brush::of(texture.regionAt(level), texture.densityAt(level), paint);
}

void Renderer::draw(const Brush& brush, const Rect& source, const Rect& target, const Transform& toWorld) {
    const Rect bounds = toWorld.apply(target);
    if (bounds.isEmpty() || !shows(bounds)) return;

    const float left = brush.uvOrigin.x + source.x * brush.uvPerUnit.x;
    const float top = brush.uvOrigin.y + source.y * brush.uvPerUnit.y;
    const float right = left + source.width * brush.uvPerUnit.x, bottom = top + source.height * brush.uvPerUnit.y;
    Quad quad{{{toWorld.apply(target.origin()), {left, bottom}, brush.color},
               {toWorld.apply(Vec2{target.right(), target.y}), {right, bottom}, brush.color},
               {toWorld.apply(Vec2{target.x, target.top()}), {left, top}, brush.color},
               {toWorld.apply(Vec2{target.right(), target.top()}), {right, top}, brush.color}}};

    const bool upright = toWorld.b == 0 && toWorld.c == 0;
    Material material = materialFor(brush, {left, top, right - left, bottom - top}, bounds.size() * mPixelsPerUnit);
    if (mOuterClips.empty() || covers(mClip, bounds)) {
        // Nothing that was drawn before an opaque backdrop can be seen.
        if (!material.blended && upright && covers(bounds, mView)) mBatches.reset(mView);
        const bool pixelExact = upright && liesOnWholePixels(quad, material, mView.origin(), mPixelsPerUnit);
        return mBatches.add(material, quad, bounds, pixelExact);
    }
    if (upright)
        crop(quad, mClip);
    else
        material.scissor = mClip;
    mBatches.add(material, quad, bounds.intersection(mClip));
}

void Renderer::fill(const Rect& target, const Transform& toWorld, const Paint& paint) {
    if (paint.opacity > 0) draw(Brush::solid(paint), {}, target, toWorld);
}

void Renderer::pushClip(const Rect& world) {
    mOuterClips.push_back(mClip);
    mClip = mClip.intersection(world);
}

void Renderer::popClip() {
    mClip = mOuterClips.back();
    mOuterClips.pop_back();
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    const Vec2 pixel = (world - mView.origin()) * mPixelsPerUnit;
    return mView.origin() + Vec2{std::round(pixel.x), std::round(pixel.y)} / mPixelsPerUnit;
}

} // namespace engine
