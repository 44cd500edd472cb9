/*
 * Draws text by copying cells out of a grid picture. `setString` decodes the text and sizes the
 * node by the sum of the advances; `draw` walks the same characters with the same advances, so the
 * glyphs fill exactly that box.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"

namespace engine {

Ref<AtlasLabel> AtlasLabel::create(std::string text, const std::string& file, Size glyph, char first) {
    auto label = make<AtlasLabel>(file, glyph, first);
    label->setString(std::move(text));
    return label;
}

// Glyph sides are at least 1, so that `draw` never divides by zero.
AtlasLabel::AtlasLabel(const std::string& file, Size glyph, char first)
    : mTexture(TextureCache::shared().get(file)), mGlyph{std::max(glyph.width, 1.0f), std::max(glyph.height, 1.0f)},
      mFirst(first) {
    setAnchorPoint({});
}

namespace {

constexpr float kBlankShare = 1.0f / 3; // of a glyph's width

} // namespace

float AtlasLabel::_advance(char32_t character) const {
    // With glyphs 12 wide, "- 22" takes 12 + 4 + 12 + 12 = 40.
    return character == U' ' ? mGlyph.width * kBlankShare : mGlyph.width;
}

void AtlasLabel::setString(std::string text) {
    mText = std::move(text);
    mCharacters = decodeUtf8(mText);
    float width = 0;
    for (const char32_t character : mCharacters) width += _advance(character);
    setContentSize({width, mGlyph.height});
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
    const Paint look = paint(state);
    const Rect box = Rect::of({}, getContentSize());
    if (look.opacity <= 0 || !renderer.shows(state.toWorld.apply(box))) return;

    const Brush brush = renderer.brush(*mTexture, state.toWorld.largestScale(), look);
    // The placeholder is not cut into cells but stretched over the whole text.
    if (mTexture == TextureCache::shared().placeholder())
        return renderer.draw(brush, Rect::of({}, mTexture->getContentSize()), box, state.toWorld);

    // Only whole cells count: a width of 130 holds 10 columns of 12. A picture smaller than one
    // glyph gives no cells, so the range check below also keeps `% columns` from dividing by zero.
    const int columns = static_cast<int>(mTexture->getContentSize().width / mGlyph.width);
    const int rows = static_cast<int>(mTexture->getContentSize().height / mGlyph.height);
    float x = 0;
    for (const char32_t character : mCharacters) {
        // With '0' (48) first and 16 columns, 'A' (65) is cell 17: column 1, row 1.
        const int cell = static_cast<int>(character) - mFirst;
        if (cell >= 0 && cell < columns * rows) {
            const int column = cell % columns, row = cell / columns;
            renderer.draw(brush, Rect::of({column * mGlyph.width, row * mGlyph.height}, mGlyph),
                          Rect::of({x, 0}, mGlyph), state.toWorld);
        }
        x += _advance(character);
    }
}

} // namespace engine
