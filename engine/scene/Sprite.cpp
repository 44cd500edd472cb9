/*
 * Gives a sprite its picture and draws it over the content size. Image files and frame names end
 * in `setFrame`, which resizes the node, while `setTexture` normally leaves the size alone. All
 * drawing goes through `drawLeftPart`, which cuts the target and the source by the same fraction.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) {
    auto sprite = create();
    sprite->setImage(file);
    return sprite;
}

Ref<Sprite> Sprite::createWithFrame(const std::string& name) {
    auto sprite = create();
    sprite->setFrame(name);
    return sprite;
}

void Sprite::setImage(const std::string& file) {
    setFrame(SpriteFrame::whole(TextureCache::shared().get(file)));
}

void Sprite::setFrame(const std::string& name) {
    setFrame(SpriteFrameCache::shared().get(name));
}

void Sprite::setFrame(SpriteFrame frame) {
    mFrame = std::move(frame);
    setContentSize(mFrame.rect.size());
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::shared().get(file));
}

void Sprite::readyToGrow(float largestScale) const {
    if (const Texture* texture = getTexture(); texture && !texture->getFile().empty())
        TextureCache::shared().prepare({{texture->getFile(), largestScale}});
}

void Sprite::setTexture(const Ref<Texture>& texture) {
    // Taken before the frame is replaced, as the new texture would make the test fail.
    const bool blank = !mFrame.texture && getContentSize() == Size{};
    mFrame = texture ? SpriteFrame::whole(texture) : SpriteFrame{};
    if (blank) setContentSize(mFrame.rect.size());
}

void Sprite::drawLeftPart(Renderer& renderer, const DrawState& state, float fraction) const {
    const Size size = getContentSize();
    const Rect target{0, 0, size.width * fraction, size.height};
    const Paint look = paint(state);
    // The empty frame must be turned away before the divisions by its width and height below.
    if (!mFrame.texture || mFrame.rect.isEmpty() || look.opacity <= 0) return;
    if (!renderer.shows(state.toWorld.apply(target))) return;

    Rect source = mFrame.rect;
    // The more stretched axis decides: a 50 by 50 frame over 100 by 200 gives 4, not 2.
    const float stretch = std::max(size.width / source.width, size.height / source.height);
    if (mFlipX) source = {source.right(), source.y, -source.width, source.height};
    if (mFlipY) source = {source.x, source.top(), source.width, -source.height};
    // Cut after mirroring, so a flipped picture also fills from the left: x 10, width 40 becomes
    // 50 and -40, and half of it runs from 50 to 30.
    source.width *= fraction;
    renderer.draw(renderer.brush(*mFrame.texture, state.toWorld.largestScale() * stretch, look), source, target,
                  state.toWorld);
}

} // namespace engine
