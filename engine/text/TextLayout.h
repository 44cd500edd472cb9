// A text broken into lines by the Unicode rules, with a place for each glyph.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Font.h"

namespace engine {

struct TextLayout {
    struct PlacedGlyph {
        Glyph glyph;
        float x;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs; // without the blank ones
        float width = 0;
    };

    // A `wrapWidth` of 0 breaks at line feeds only. A word that is wider than a line is broken anywhere.
    static TextLayout of(std::string_view text, Font& font, float fontSize, float wrapWidth = 0);

    // The widest line by the height of all. An empty text has one empty line.
    Size size() const;

    std::vector<Line> lines;
    float ascent = 0, lineHeight = 0;
};

} // namespace engine
