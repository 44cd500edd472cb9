/*
 * Packs images onto shelves of one GL texture and notes, for each image placed, what drawing it
 * needs. Inserting finds a shelf, takes the next spot on it and uploads; a region then records the
 * spot, the page's epoch and what is opaque. A lost context clears the texture's name but not the
 * shelves. The next upload makes a new texture and raises the epoch, so regions of an older epoch
 * are not alive until each is restored.
 */
#include "engine/render/AtlasPage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Images of about the same height share a shelf.
constexpr int kShelfStep = 8;

// Eight pixels at a time: a word holds two, and the alpha bytes of the four words taken together are all set only
// when all eight pixels are opaque.
std::vector<std::uint8_t> opaqueCells(const Image& image) {
    constexpr int kCell = AtlasRegion::kOpaqueCell;
    static_assert(kCell == 8 && sizeof(Pixel) == 4);
    // Copying real pixels into the word puts the alpha bits where this machine's byte order has
    // them.
    const std::uint64_t alpha = [] {
        const std::array<Pixel, 2> opaque{Pixel{0, 0, 0, 255}, Pixel{0, 0, 0, 255}};
        std::uint64_t word = 0;
        std::memcpy(&word, opaque.data(), sizeof word);
        return word;
    }();
    const int width = image.width(), columns = (width + kCell - 1) / kCell;
    // Sizes round up, so a width of 20 gives three columns. Squares start opaque, and one pixel
    // that is not clears its square for good.
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(columns * ((image.height() + kCell - 1) / kCell)), 1);
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* pixel = image.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::uint8_t* cells = opaque.data() + static_cast<std::ptrdiff_t>(y / kCell) * columns;
        int column = 0;
        for (; (column + 1) * kCell <= width; ++column) {
            std::array<std::uint64_t, 4> words{};
            std::memcpy(words.data(), pixel + column * kCell, sizeof words);
            cells[column] &= static_cast<std::uint8_t>((words[0] & words[1] & words[2] & words[3] & alpha) == alpha);
        }
        // The last, partial column goes pixel by pixel: at width 20 that is pixels 16 to 19, where
        // a read of eight would run past the row.
        for (; column < columns; ++column)
            for (int x = column * kCell; x < width; ++x) cells[column] &= static_cast<std::uint8_t>(pixel[x].a == 255);
    }
    return opaque;
}

} // namespace

AtlasPage::AtlasPage(int width, int height) : mWidth(width), mHeight(height) {
    makeTexture();
}

void AtlasPage::makeTexture() {
    glGenTextures(1, &mName);
    glBindTexture(GL_TEXTURE_2D, mName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ++mEpoch;
}

void AtlasPage::release() {
    if (hasTexture()) glDeleteTextures(1, &mName);
    // Clearing the name makes a second release harmless, as when the destructor follows an
    // explicit one.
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
    // Filters belong to the texture, so each bind sets both, whatever the last one left.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

AtlasPage::Shelf* AtlasPage::shelfFor(int width, int height) {
    // A height of 20 rounds to 24 and takes shelves 20 to 30 high, so little height is wasted.
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves)
        if (shelf.height >= height && shelf.height <= rounded * 5 / 4 && shelf.filled + width <= mWidth) return &shelf;

    const int top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    if (width > mWidth || top + height > mHeight) return nullptr;
    // The bottom edge may cut a shelf short: on a page 100 high, an image of 100 rounds to 104 but
    // gets 100. The pointer holds only until another shelf is added.
    return &mShelves.emplace_back(Shelf{top, std::min(rounded, mHeight - top), 0});
}

std::optional<AtlasPage::Spot> AtlasPage::insert(const Image& image) {
    Shelf* shelf = shelfFor(image.width(), image.height());
    if (!shelf) return std::nullopt;
    const Spot spot{shelf->filled, shelf->y};
    // Shelves only fill up; the spot of a region that is gone is not handed out again.
    shelf->filled += image.width();
    upload(spot, image);
    return spot;
}

AtlasRegion::AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasPage::Spot spot, const Image& image, Opacity opacity,
                         int rim)
    : mPage(std::move(page)),
      mSpot(spot), mPixel{1.0f / mPage->width(), 1.0f / mPage->height()}, mOrigin{spot.x * mPixel.x, spot.y * mPixel.y},
      mArea(image.width() * image.height()), mRim(rim), mEpoch(mPage->epoch()), mOpacity(opacity),
      mWidth(image.width()), mHeight(image.height()) {
    // The first sum only grows, while a region's end lowers the second; their ratio tells when the
    // page is mostly vacated.
    mPage->mHandedOut += mArea;
    mPage->mOccupied += mArea;
    learnOpacity(image);
}

void AtlasRegion::learnOpacity(const Image& image) {
    if (mOpacity.parts) {
        mOpaqueCells = opaqueCells(image);
        mOpaque = mOpacity.whole && std::ranges::all_of(mOpaqueCells, [](std::uint8_t cell) { return cell != 0; });
    } else {
        mOpaque = mOpacity.whole && image.isOpaque();
    }
}

// Smooth sampling reads up to a pixel beyond the part drawn; past the image's edge it reads the edge again, from the
// rim or by clamping, so the pixels to look at end there.
bool AtlasRegion::isOpaqueWithin(const Rect& pixels) const {
    if (mOpaque) return true;
    if (mOpaqueCells.empty() || pixels.isEmpty()) return false;
    // With x 8 and width 8 in a wide image, pixels 7 to 16 are looked at, which touches columns 0
    // to 2.
    const int left = std::clamp(static_cast<int>(std::floor(pixels.x)) - 1, 0, mWidth - 1);
    const int top = std::clamp(static_cast<int>(std::floor(pixels.y)) - 1, 0, mHeight - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(pixels.x + pixels.width)) + 1, 1, mWidth);
    const int bottom = std::clamp(static_cast<int>(std::ceil(pixels.y + pixels.height)) + 1, 1, mHeight);
    const int columns = (mWidth + kOpaqueCell - 1) / kOpaqueCell;
    for (int row = top / kOpaqueCell; row <= (bottom - 1) / kOpaqueCell; ++row)
        for (int column = left / kOpaqueCell; column <= (right - 1) / kOpaqueCell; ++column)
            if (!mOpaqueCells[static_cast<std::size_t>(row * columns + column)]) return false;
    return true;
}

void AtlasRegion::restore(const Image& image) {
    // The first region restored gives the page its new texture; the others still differ in epoch,
    // and so restore themselves too.
    if (isAlive() || !canRestore()) return;
    if (mRim > 0)
        mPage->restore({mSpot.x - mRim, mSpot.y - mRim}, image.extruded());
    else
        mPage->restore(mSpot, image);
    // Read only after the upload, which may have raised it.
    mEpoch = mPage->epoch();
    // The file may have been read anew, and what is drawn without blending must follow its pixels.
    learnOpacity(image);
}

} // namespace engine
