/*
 * Rasterises glyphs and keeps each one's place in the shared atlas, keyed by typeface, index and
 * style. `get` and `prepare` first drop the entries that the atlas cannot restore, then look up
 * their keys. `prepare` rasterises on the worker lanes and places the bitmaps once that run is
 * over; `get` fills in or restores the rest.
 */
#include "engine/text/GlyphCache.h"

#include <unordered_set>

#include "engine/base/Workers.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

// The hollow box of a character that no font has.
GlyphBitmap boxBitmap(const GlyphStyle& style) {
    const auto pixels = [&](float ems) { return std::max(1, static_cast<int>(std::lround(ems * style.size))); };
    const int rim = static_cast<int>(std::lround(style.outline));
    const int width = pixels(0.5f) + 2 * rim, height = pixels(0.7f) + 2 * rim, stroke = pixels(0.05f) + 2 * rim;

    // At size 20 without an outline, 10 by 14 pixels of ink lie in a 12 by 16 image with left 1
    // and top 15: the unpainted pixel around them is allowed for, so the box stands on the
    // baseline.
    GlyphBitmap bitmap{Image(width + 2, height + 2), pixels(0.1f) - rim - 1, height - rim + 1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (std::min({x, y, width - 1 - x, height - 1 - y}) < stroke)
                bitmap.image.at(x + 1, y + 1) = {255, 255, 255, 255};
    return bitmap;
}

GlyphBitmap rasterise(const Glyph& glyph, const GlyphStyle& style, unsigned lane = 0) {
    return glyph.typeface ? glyph.typeface->rasterise(glyph.index, style, lane) : boxBitmap(style);
}

} // namespace

// The typeface is left out, so equal indices of two typefaces collide and `operator==` tells them
// apart.
std::size_t GlyphCache::Hash::operator()(const Key& key) const {
    const GlyphStyle& style = key.style;
    return key.index * std::size_t{8191} +
           static_cast<std::size_t>(style.size * 32 + style.outline * 4 + style.shift * 3);
}

void GlyphCache::followAtlas() {
    const unsigned generation = Atlas::shared().generation();
    // Glyphs without ink have no region and stay.
    if (std::exchange(mGeneration, generation) != generation)
        std::erase_if(mEntries,
                      [](const auto& item) { return item.second.region && !item.second.region->canRestore(); });
}

void GlyphCache::place(Entry& entry, const GlyphBitmap& bitmap) {
    const auto width = static_cast<float>(bitmap.image.width()), height = static_cast<float>(bitmap.image.height());
    // An empty bitmap leaves the region null; the entry still stays, so the glyph is not
    // rasterised again.
    if (width > 0)
        entry = {Atlas::shared().place(bitmap.image, AtlasUse::Glyph),
                 {static_cast<float>(bitmap.left), bitmap.top - height, width, height}};
}

const GlyphCache::Entry& GlyphCache::get(const Glyph& glyph, const GlyphStyle& style) {
    followAtlas();
    const auto [item, isNew] = mEntries.try_emplace({glyph.typeface, glyph.index, style});
    // After a lost context the glyph goes back to its spot.
    if (AtlasRegion* region = item->second.region.get(); !isNew && region && !region->isAlive())
        region->restore(rasterise(glyph, style).image);
    if (isNew) place(item->second, rasterise(glyph, style));
    return item->second;
}

void GlyphCache::prepare(const std::vector<std::pair<Glyph, GlyphStyle>>& glyphs) {
    followAtlas();
    std::vector<std::pair<Glyph, GlyphStyle>> missing;
    std::unordered_set<Key, Hash> listed;
    for (const auto& [glyph, style] : glyphs) {
        const Key key{glyph.typeface, glyph.index, style};
        // A known key whose region is no longer alive is not listed: `get` restores it.
        if (!mEntries.contains(key) && listed.insert(key).second) missing.emplace_back(glyph, style);
    }
    if (missing.size() < 2) return; // `get` draws it as soon
    std::vector<GlyphBitmap> bitmaps(missing.size());
    // Each task writes only its own slot, and the lane picks the face, so no lock is taken.
    Workers::shared().run(missing.size(), [&](std::size_t i, unsigned lane) {
        bitmaps[i] = rasterise(missing[i].first, missing[i].second, lane);
    });
    for (std::size_t i = 0; i < missing.size(); ++i)
        place(mEntries[{missing[i].first.typeface, missing[i].first.index, missing[i].second}], bitmaps[i]);
}

} // namespace engine
