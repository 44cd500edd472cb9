// A line of text drawn from a picture that holds a grid of equally large glyphs, in the order of their characters.
// A blank advances by a third of a glyph, as a space between words is narrower than a digit ("- 22" reads as one
// number); any other character outside the grid advances a whole glyph and draws nothing. It is anchored at its
// bottom left corner.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/PaintedNode.h"

namespace engine {

class AtlasLabel : public PaintedNode {
public:
    static Ref<AtlasLabel> create(std::string text, const std::string& file, Size glyph, char first);
    AtlasLabel(const std::string& file, Size glyph, char first);

    const std::string& getString() const { return mText; }
    void setString(std::string text);
    const Texture* getTexture() const { return mTexture.get(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _advance(char32_t character) const;

    Ref<Texture> mTexture;
    Size mGlyph;
    unsigned char mFirst;
    std::string mText;
    std::u32string mCharacters;
};

} // namespace engine
