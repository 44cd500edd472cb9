/*
 * Paints one picture over a box of any size as a grid of nine cells. The frame set last supplies
 * the picture and the default rims. At each draw the same rims cut both the picture and the box,
 * and the cells are paired by row and column.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Where the three slices of a length begin and end. Rims that do not fit shrink alike.
std::array<float, 4> cuts(float length, float firstRim, float lastRim) {
    // With rims of 30 and 10 in a length of 20, shrink is 0.5 and the cuts are 0, 15, 15 and 20.
    // Unshrunk, the middle slice would have a negative length.
    const float rims = firstRim + lastRim;
    const float shrink = rims > length ? length / rims : 1;
    return {0, firstRim * shrink, length - lastRim * shrink, length};
}

} // namespace

Ref<NineSlice> NineSlice::create(const std::string& file) {
    auto slice = create();
    slice->setImage(file);
    return slice;
}

void NineSlice::setImage(const std::string& file) {
    setFrame(SpriteFrame::whole(TextureCache::shared().get(file)));
}

void NineSlice::setFrame(SpriteFrame frame) {
    mFrame = std::move(frame);
    if (getContentSize() == Size{}) setContentSize(getOriginalSize());
}

Insets NineSlice::getInsets() const {
    const Size third = getOriginalSize() * (1.0f / 3);
    // Worked out from the current picture at each call, so the default follows a change of frame.
    return mInsets.value_or(Insets{third.width, third.height, third.width, third.height});
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Rect box = Rect::of({}, getContentSize()), &picture = mFrame.rect;
    const Paint look = paint(state);
    if (!mFrame.texture || box.isEmpty() || look.opacity <= 0 || !renderer.shows(state.toWorld.apply(box))) return;

    const Insets rim = getInsets();
    const auto sourceX = cuts(picture.width, rim.left, rim.right), sourceY = cuts(picture.height, rim.bottom, rim.top);
    const auto targetX = cuts(box.width, rim.left, rim.right), targetY = cuts(box.height, rim.bottom, rim.top);
    const Brush brush = renderer.brush(*mFrame.texture, state.toWorld.largestScale(), look);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the bottom, but the picture's y runs down from its top: with a
            // height of 90 and rims of 30, row 0 is read from 60 to 90.
            const Rect source{picture.x + sourceX[column], picture.y + picture.height - sourceY[row + 1],
                              sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]};
            const Rect target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                              targetY[row + 1] - targetY[row]};
            renderer.draw(brush, source, target, state.toWorld);
        }
    }
}

} // namespace engine
