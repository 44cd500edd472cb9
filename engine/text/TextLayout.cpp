#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/text/Typeface.h"

namespace engine {
namespace {

// A text wrapped at its own measured width must stay on one line, whatever the rounding.
constexpr float kTolerance = 0.01f;

// For each character, whether a line may or must end after it.
std::vector<char> breaksOf(const std::u32string& characters) {
    std::vector<char> breaks(characters.size());
    if (characters.empty()) return breaks;
    // Without its index, the library searches its whole table for each character.
    [[maybe_unused]] static const bool indexed = (init_linebreak(), true);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,
                         breaks.data());
    breaks.back() = characters.back() == U'\n' ? LINEBREAK_MUSTBREAK : LINEBREAK_NOBREAK;
    return breaks;
}

float kerning(const Glyph* left, const Glyph& right) {
    return left && right.typeface && left->typeface == right.typeface
               ? right.typeface->kerning(left->index, right.index)
               : 0;
}

bool endsALine(char32_t character) {
    return character < U' ' || character == U'\u0085' || character == U'\u2028' || character == U'\u2029';
}

} // namespace

// The library's pass over the text is most of a short label's layout, and a text that is never cut or ended needs
// none: the breaks are found only when a line first runs over or must end, and the line goes on from there as if they
// had been known from the start.
TextLayout TextLayout::of(std::string_view text, Font& font, float fontSize, float wrapWidth) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<char> breaks;
    TextLayout layout{{1, Line{}}, font.ascent() * fontSize, font.lineHeight() * fontSize};

    // Where the line can be cut back to when it runs over.
    struct Cut {
        std::size_t nextCharacter = 0, glyphs = 0;
        float width = 0;
    };
    Cut cut;
    const Glyph* previous = nullptr;
    float inkWidth = 0; // without the blanks at the end, which may hang over
    const auto newLine = [&] {
        layout.lines.emplace_back();
        cut = {};
        previous = nullptr;
        inkWidth = 0;
    };
    // Until then the text is on its first line: the latest cut before `next` is the one that the breaks would have
    // left, with the glyphs and the ink's width that the line had there.
    const auto findBreaks = [&](std::size_t next) {
        breaks = breaksOf(characters);
        const std::vector<PlacedGlyph>& placed = layout.lines.front().glyphs;
        std::size_t glyphs = 0;
        float width = 0;
        for (std::size_t k = 0; k < next; ++k) {
            if (const Glyph& glyph = font.glyph(characters[k]); !glyph.blank)
                width = placed[glyphs++].x + glyph.advance * fontSize;
            if (breaks[k] == LINEBREAK_ALLOWBREAK) cut = {k + 1, glyphs, width};
        }
    };

    for (std::size_t i = 0; i < characters.size();) {
        Line& line = layout.lines.back();
        const Glyph& glyph = font.glyph(characters[i]);
        const float x = line.width + kerning(previous, glyph) * fontSize, end = x + glyph.advance * fontSize;
        const bool runsOver = wrapWidth > 0 && end > wrapWidth + kTolerance && !glyph.blank && !line.glyphs.empty();
        if (breaks.empty() && (runsOver || endsALine(characters[i]))) findBreaks(i);
        if (runsOver) {
            if (cut.glyphs == 0) cut = {i, line.glyphs.size(), inkWidth};
            line.glyphs.resize(cut.glyphs);
            line.width = cut.width;
            i = cut.nextCharacter;
            newLine();
            continue;
        }

        if (!glyph.blank) {
            line.glyphs.push_back({glyph, x});
            inkWidth = end;
        }
        line.width = wrapWidth > 0 ? std::max(inkWidth, std::min(end, wrapWidth)) : end;
        previous = &glyph;
        const char after = breaks.empty() ? LINEBREAK_NOBREAK : breaks[i];
        ++i;
        if (after == LINEBREAK_ALLOWBREAK) cut = {i, line.glyphs.size(), inkWidth};
        if (after == LINEBREAK_MUSTBREAK) newLine();
    }
    return layout;
}

Size TextLayout::size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, lineHeight * lines.size()};
}

} // namespace engine
