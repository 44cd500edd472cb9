#include "engine/render/AtlasPage.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Images of about the same height share a shelf.
constexpr int kShelfStep = 8;

} // namespace

AtlasPage::AtlasPage(int width, int height) : mWidth(width), mHeight(height) {
    makeTexture();
}

void AtlasPage::makeTexture() {
    glGenTextures(1, &mName);
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ++mEpoch;
}

void AtlasPage::release() {
    if (hasTexture()) glDeleteTextures(1, &mName);
    abandon();
    mReleased = true;
}

void AtlasPage::upload(Spot spot, const Image& image) {
    if (!hasTexture()) makeTexture();
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.data());
}

void AtlasPage::restore(Spot spot, const Image& image) {
    if (isAlive()) upload(spot, image);
}

void AtlasPage::bind(bool smooth) const {
    glBindTexture(GL_TEXTURE_2D, mName);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

AtlasPage::Shelf* AtlasPage::shelfFor(int width, int height) {
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves)
        if (shelf.height >= height && shelf.height <= rounded * 5 / 4 && shelf.filled + width <= mWidth) return &shelf;

    const int top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    if (width > mWidth || top + height > mHeight) return nullptr;
    return &mShelves.emplace_back(Shelf{top, std::min(rounded, mHeight - top), 0});
}

std::optional<AtlasPage::Spot> AtlasPage::insert(const Image& image) {
    Shelf* shelf = shelfFor(image.width(), image.height());
    if (!shelf) return std::nullopt;
    const Spot spot{shelf->filled, shelf->y};
    shelf->filled += image.width();
    upload(spot, image);
    return spot;
}

AtlasRegion::AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasPage::Spot spot, const Image& image, bool opaque,
                         int rim)
    : mPage(std::move(page)),
      mSpot(spot), mPixel{1.0f / mPage->width(), 1.0f / mPage->height()}, mOrigin{spot.x * mPixel.x, spot.y * mPixel.y},
      mArea(image.width() * image.height()), mRim(rim), mEpoch(mPage->epoch()), mOpaque(opaque) {
    mPage->mHandedOut += mArea;
    mPage->mOccupied += mArea;
}

void AtlasRegion::restore(const Image& image) {
    if (isAlive() || !canRestore()) return;
    if (mRim > 0)
        mPage->restore({mSpot.x - mRim, mSpot.y - mRim}, image.extruded());
    else
        mPage->restore(mSpot, image);
    mEpoch = mPage->epoch();
}

} // namespace engine
