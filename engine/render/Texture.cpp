/*
 * Places a picture's pixels in the atlas, one region per level of detail, when a level is wanted
 * that has no live region. levelFor picks the level from the drawn scale; regionAt, placeAhead and
 * placeDropped then go through load, which takes the pixels from the Decoder or decodes them on
 * the spot. A region can die while mRegions still holds it, so a non-null entry alone does not
 * mean that the level can be drawn.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Decoder.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Bilinear sampling begins to skip pixels at two to one.
constexpr float kMostMinification = 1.9f;

// A file that fails to decode gives a placeholder of the size passed in, so a layout built on that
// size still holds.
Image pixelsOf(const std::string& file, const std::string& keptBytes, Size size) {
    if (!file.empty()) {
        auto image = Image::decode(keptBytes.empty() ? Files::shared().read(file).value_or("") : keptBytes);
        if (image) return std::move(*image);
        log::contentError("picture \"{}\" cannot be decoded", file);
    }
    return Image::placeholder(static_cast<int>(size.width), static_cast<int>(size.height));
}

bool isAlive(const std::unique_ptr<AtlasRegion>& region) {
    return region && region->isAlive();
}

} // namespace

Texture::Texture(std::string file, Size pixels, int density, std::string keptBytes)
    : mFile(std::move(file)), mKeptBytes(std::move(keptBytes)), mPixels(pixels), mDensity(density) {}

// Defined here because deleting through the unique_ptrs needs AtlasRegion to be complete, and the
// header only declares it.
Texture::~Texture() = default;

// At density 2 and 1 pixel per unit, 2 exceeds 1.9 but the next level's 1 does not, so level 1 is
// chosen.
int Texture::levelFor(float pixelsPerUnit) const {
    int level = 0;
    while (level + 1 < kLevels && densityAt(level) > pixelsPerUnit * kMostMinification) ++level;
    return level;
}

const AtlasRegion& Texture::regionAt(int level) {
    if (!isAlive(mRegions[level])) load(level);
    return *mRegions[level];
}

void Texture::placeAhead(float pixelsPerUnit) {
    const int level = levelFor(pixelsPerUnit);
    if (!isAlive(mRegions[level])) load(level);
}

// From the coarsest: one decoding places that level and the finer ones down to the natural size.
void Texture::placeDropped() {
    for (int level = kLevels - 1; level >= 0; --level)
        if (mRegions[level] && !isAlive(mRegions[level]) && !mRegions[level]->canRestore()) load(level);
}

bool Texture::isDecodedAhead() const {
    return mDecoding && Decoder::shared().isReady(mDecoding);
}

std::size_t Texture::placedBytes() const {
    std::size_t bytes = 0;
    for (const auto& region : mRegions)
        if (isAlive(region)) bytes += region->bytes();
    return bytes;
}

std::size_t Texture::bytesToPlace(float pixelsPerUnit) const {
    const int level = levelFor(pixelsPerUnit);
    if (isAlive(mRegions[level])) return 0;
    // Each level halves the one before, rounding up.
    const auto side = [level](float pixels) {
        // Taking one off before the shift rounds up: 5 pixels give 1 + (4 >> 1) = 3 at level 1,
        // and 2 at level 2.
        return std::size_t{1} + ((std::max(1, static_cast<int>(pixels)) - 1) >> level);
    };
    return sizeof(Pixel) * side(mPixels.width) * side(mPixels.height);
}

// What is drawn small is often about to grow, so the levels up to its natural size come from the same decoding.
void Texture::load(int level) {
    // With a natural level of 0, asking for level 2 places 0, 1 and 2; a level finer than the
    // natural one is placed alone.
    const int finest = std::min(level, levelFor(Director::shared().getPixelsPerUnit()));
    Decoder& decoder = Decoder::shared();
    std::shared_ptr<const Image> pixels = mDecoding ? decoder.pixels(mDecoding) : nullptr;
    if (!pixels) {
        pixels = std::make_shared<const Image>(pixelsOf(mFile, mKeptBytes, mPixels));
        mDecoding = decoder.keep(pixels);
    }
    std::optional<Image> smaller;
    const Image* image = pixels.get();
    for (int i = 0; i <= level; ++i) {
        // The halved image is made before emplace destroys the one it was made from. Levels that
        // are skipped below are still halved, as the next is built from them.
        if (i > 0) image = &smaller.emplace(image->halved());
        if (i < finest || isAlive(mRegions[i])) continue;
        // Restoring keeps the region object, so references from regionAt stay valid; placing anew
        // destroys it.
        if (mRegions[i] && mRegions[i]->canRestore())
            mRegions[i]->restore(*image);
        else
            mRegions[i] = Atlas::shared().place(*image);
    }
}

} // namespace engine
