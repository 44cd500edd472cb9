// One font file: its measures, in ems, and the pixels of its glyphs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Workers.h"
#include "engine/render/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// White, with a clear rim.
struct GlyphBitmap {
    Image image{0, 0};
    int left = 0, top = 0; // from the pen to the top left corner, y up
};

// All in pixels.
struct GlyphStyle {
    float size = 0;
    float outline = 0; // how far the shape is widened
    float shift = 0;   // to the right, by a fraction of a pixel

    bool operator==(const GlyphStyle&) const = default;
};

class Typeface {
public:
    // Null when the data is no scalable font.
    static std::unique_ptr<Typeface> open(std::string file);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    // 0 for a character that the font lacks.
    unsigned indexOf(char32_t character) const;
    float advance(unsigned index) const;
    float kerning(unsigned left, unsigned right) const;
    float ascent() const;
    float descent() const;

    // On a lane of the `Workers`: each lane has a face of its own, opened when it is first needed, since a face draws
    // one glyph at a time. Lane 0 is the face that measures.
    GlyphBitmap rasterise(unsigned index, const GlyphStyle& style, unsigned lane = 0) const;

private:
    struct Face {
        FT_LibraryRec_* library = nullptr;
        FT_FaceRec_* face = nullptr;
    };

    explicit Typeface(std::string file) : mFile(std::move(file)) {}
    float toEms(long fontUnits) const;
    bool openFace(Face& face) const;

    std::string mFile; // the faces read from it for as long as they live
    FT_LibraryRec_* mLibrary = nullptr;
    FT_FaceRec_* mFace = nullptr;
    mutable std::array<Face, Workers::kLanes - 1> mHelperFaces; // of lanes 1 and up
};

} // namespace engine
