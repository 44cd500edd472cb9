#include "engine/text/GlyphCache.h"

#include "engine/render/Atlas.h"

namespace engine {
namespace {

// The hollow box of a character that no font has.
GlyphBitmap boxBitmap(const GlyphStyle& style) {
    const auto pixels = [&](float ems) { return std::max(1, static_cast<int>(std::lround(ems * style.size))); };
    const int rim = static_cast<int>(std::lround(style.outline));
    const int width = pixels(0.5f) + 2 * rim, height = pixels(0.7f) + 2 * rim, stroke = pixels(0.05f) + 2 * rim;

    GlyphBitmap bitmap{Image(width + 2, height + 2), pixels(0.1f) - rim - 1, height - rim + 1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (std::min({x, y, width - 1 - x, height - 1 - y}) < stroke)
                bitmap.image.at(x + 1, y + 1) = {255, 255, 255, 255};
    return bitmap;
}

} // namespace

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    const GlyphStyle& style = key.style;
    return key.index * std::size_t{8191} +
           static_cast<std::size_t>(style.size * 32 + style.outline * 4 + style.shift * 3);
}

const GlyphCache::Entry& GlyphCache::get(const Glyph& glyph, const GlyphStyle& style) {
    Atlas& atlas = Atlas::shared();
    if (std::exchange(mGeneration, atlas.generation()) != atlas.generation())
        std::erase_if(mEntries,
                      [](const auto& item) { return item.second.region && !item.second.region->canRestore(); });

    const auto [item, isNew] = mEntries.try_emplace({glyph.typeface, glyph.index, style});
    const auto rasterise = [&] {
        return glyph.typeface ? glyph.typeface->rasterise(glyph.index, style) : boxBitmap(style);
    };
    // After a lost context the glyph goes back to its spot.
    if (AtlasRegion* region = item->second.region.get(); !isNew && region && !region->isAlive())
        region->restore(rasterise().image);
    if (isNew) {
        const GlyphBitmap bitmap = rasterise();
        const auto width = static_cast<float>(bitmap.image.width()), height = static_cast<float>(bitmap.image.height());
        if (width > 0)
            item->second = {atlas.place(bitmap.image, AtlasUse::Glyph),
                            {static_cast<float>(bitmap.left), bitmap.top - height, width, height}};
    }
    return item->second;
}

} // namespace engine
