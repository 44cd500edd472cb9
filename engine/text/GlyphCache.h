// The glyphs that have been drawn, rasterised once for each size and kept in the atlas.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/AtlasPage.h"
#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

namespace engine {

class GlyphCache : public Singleton<GlyphCache> {
public:
    struct Entry {
        std::unique_ptr<AtlasRegion> region; // null for a glyph without ink
        Rect box;                            // in pixels from the pen, y up
    };

    // Needs the GL context. The entry holds while the atlas's generation stays the same.
    const Entry& get(const Glyph& glyph, const GlyphStyle& style);
    // Rasterises those that are new side by side on the `Workers`, and places them in the order given, as `get` one
    // after the other would: a text's first drawing waits for its slowest glyph, not for all of them in a row.
    void prepare(const std::vector<std::pair<Glyph, GlyphStyle>>& glyphs);
    // Of the glyphs rasterised and kept.
    std::size_t count() const { return mEntries.size(); }

private:
    struct Key {
        const Typeface* typeface;
        unsigned index;
        GlyphStyle style;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    // Forgets the glyphs whose pages went since the last look.
    void followAtlas();
    void place(Entry& entry, const GlyphBitmap& bitmap);

    std::unordered_map<Key, Entry, Hash> mEntries;
    unsigned mGeneration = 0;
};

} // namespace engine
