#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Blending in the frame's gamma makes hairlines look fainter than they are, so partial coverage is lifted a little.
std::uint8_t lifted(int coverage) {
    return coverage + coverage * (255 - coverage) / 640;
}

// Replaces the shape by the outer edge of a round pen that follows it.
void widen(FT_Glyph& shape, float pixels) {
    FT_Stroker pen = nullptr;
    if (FT_Stroker_New(shape->library, &pen) != 0) return;
    FT_Stroker_Set(pen, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, pen, false, true);
    FT_Stroker_Done(pen);
}

GlyphBitmap bitmapOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& coverage = rendered.bitmap;
    const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0) return {};
    GlyphBitmap bitmap{Image(width + 2, height + 2), rendered.left - 1, rendered.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = lifted(coverage.buffer[y * coverage.pitch + x]);
            bitmap.image.at(x + 1, y + 1) = {ink, ink, ink, ink};
        }
    }
    return bitmap;
}

} // namespace

std::unique_ptr<Typeface> Typeface::open(std::string file) {
    std::unique_ptr<Typeface> typeface(new Typeface(std::move(file)));
    Face face;
    const bool opened = typeface->openFace(face);
    typeface->mLibrary = face.library;
    typeface->mFace = face.face;
    return opened && FT_IS_SCALABLE(typeface->mFace) ? std::move(typeface) : nullptr;
}

// Each face has a library of its own: a library is not to be used from two threads at once.
bool Typeface::openFace(Face& face) const {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(mFile.data());
    return FT_Init_FreeType(&face.library) == 0 &&
           FT_New_Memory_Face(face.library, bytes, static_cast<FT_Long>(mFile.size()), 0, &face.face) == 0;
}

Typeface::~Typeface() {
    // Each library closes its face too.
    for (const Face& face : mHelperFaces)
        if (face.library) FT_Done_FreeType(face.library);
    if (mLibrary) FT_Done_FreeType(mLibrary);
}

float Typeface::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / mFace->units_per_EM;
}

unsigned Typeface::indexOf(char32_t character) const {
    return FT_Get_Char_Index(mFace, character);
}

float Typeface::advance(unsigned index) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(mFace, index, FT_LOAD_NO_SCALE, &advance);
    return toEms(advance);
}

float Typeface::kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(mFace)) FT_Get_Kerning(mFace, left, right, FT_KERNING_UNSCALED, &kerning);
    return toEms(kerning.x);
}

float Typeface::ascent() const {
    return toEms(mFace->ascender);
}

float Typeface::descent() const {
    return toEms(-mFace->descender);
}

GlyphBitmap Typeface::rasterise(unsigned index, const GlyphStyle& style, unsigned lane) const {
    FT_Face face = mFace;
    if (lane > 0) {
        Face& own = mHelperFaces.at(lane - 1);
        if (!own.library) openFace(own);
        if (!own.face) return {};
        face = own.face;
    }
    // Light hinting fits heights to the pixels and leaves widths alone, so a text measures the same at every scale.
    constexpr FT_Int32 kFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP;
    if (FT_Set_Char_Size(face, 0, toFixed(style.size), 0, 0) != 0 || FT_Load_Glyph(face, index, kFlags) != 0) return {};

    FT_Outline_Translate(&face->glyph->outline, toFixed(style.shift), 0);
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (style.outline > 0) widen(shape, style.outline);

    GlyphBitmap bitmap;
    if (shape && FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = bitmapOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace engine
