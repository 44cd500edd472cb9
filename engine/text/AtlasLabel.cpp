#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<AtlasLabel> AtlasLabel::create(std::string text, const std::string& file, Size glyph, char first) {
    auto label = make<AtlasLabel>(file, glyph, first);
    label->setString(std::move(text));
    return label;
}

AtlasLabel::AtlasLabel(const std::string& file, Size glyph, char first)
    : mTexture(TextureCache::shared().get(file)), mGlyph{std::max(glyph.width, 1.0f), std::max(glyph.height, 1.0f)},
      mFirst(first) {
    setAnchorPoint({});
}

void AtlasLabel::setString(std::string text) {
    mText = std::move(text);
    setContentSize({mGlyph.width * mText.size(), mGlyph.height});
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
    const Paint look = paint(state);
    if (look.opacity <= 0 || !renderer.shows(state.toWorld.apply(Rect::of({}, getContentSize())))) return;

    const int columns = static_cast<int>(mTexture->getContentSize().width / mGlyph.width);
    const int rows = static_cast<int>(mTexture->getContentSize().height / mGlyph.height);
    const Brush brush = renderer.brush(*mTexture, state.toWorld.largestScale(), look);
    for (std::size_t i = 0; i < mText.size(); ++i) {
        const int cell = static_cast<unsigned char>(mText[i]) - mFirst;
        if (cell < 0 || cell >= columns * rows) continue;
        const int column = cell % columns, row = cell / columns;
        renderer.draw(brush, Rect::of({column * mGlyph.width, row * mGlyph.height}, mGlyph),
                      Rect::of({i * mGlyph.width, 0}, mGlyph), state.toWorld);
    }
}

} // namespace engine
