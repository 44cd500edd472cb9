// A text in a font. Its content size is right as soon as anything about the text is set.
#pragma once

#include "engine/scene/PaintedNode.h"
#include "engine/text/TextLayout.h"

namespace engine {

class AtlasRegion;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public PaintedNode {
public:
    static constexpr float kDefaultFontSize = 24;

    static Ref<Label> create(std::string text = {}, std::string font = kDefaultFont, float size = kDefaultFontSize);
    explicit Label(std::string text = {}, std::string font = kDefaultFont, float size = kDefaultFontSize);
    ~Label() override;

    // Rasterises the labels in view that were given a text and have never been drawn, at the scale at which they
    // stand: a screen's texts that show later (a button that fades in, a result that is revealed) get their glyphs in
    // the frame that opened it, not in the frame that first shows them. Called after a frame's drawing.
    static void rasteriseUnshown(float pixelsPerUnit);
    // The texts of a tree built off the scene ahead of its showing (a dialog that a screen will open later) are
    // rasterised with those, after this frame's drawing, at the scale at which each stands within the tree.
    static void rasteriseAhead(Node& tree);

    const std::string& getString() const { return mText; }
    void setString(std::string text);
    const std::string& getFontName() const { return mFontName; }
    void setFontName(std::string font);
    float getFontSize() const { return mFontSize; }
    void setFontSize(float size);

    // A width wraps the text; a height leaves out the lines that do not fit. A side of 0 follows the text.
    Size getDimensions() const { return mDimensions; }
    void setDimensions(Size dimensions);
    // A text that is wider shrinks to this width; 0 for no limit.
    void setFitWidth(float width);
    HAlign getHorizontalAlignment() const { return mHAlign; }
    void setHorizontalAlignment(HAlign alignment);
    VAlign getVerticalAlignment() const { return mVAlign; }
    void setVerticalAlignment(VAlign alignment);

    // Neither changes the label's size.
    void setOutline(std::optional<Color> color);
    void setShadow(std::optional<Color> color) { mShadow = color; }

    // Of the text itself, whatever the dimensions.
    Size getTextSize() const { return mLayout.size(); }
    // Where the text itself lies in the label, by its alignment, cut to the label's size.
    Rect getTextBox() const;
    int getLineCount() const { return static_cast<int>(mLayout.lines.size()); }
    // Some of the text lies outside the dimensions.
    bool overflows() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Stamp {
        const AtlasRegion* region;
        Rect box; // in the raster's pixels
    };
    // The glyphs at one scale.
    struct Raster {
        float scale = 0; // pixels per unit; 0 when out of date
        unsigned atlasGeneration = 0;
        std::vector<Stamp> glyphs, outlines;
    };

    // The labels given a text since the last frame that have never been rasterised.
    static std::vector<Label*>& unshown();
    static void rasteriseWithin(Node& node, float pixelsPerUnit);
    // At the scale at which it stands, as it would be drawn; the first drawing then finds its glyphs.
    void rasteriseAsItStands(float pixelsPerUnit);
    void layOut();
    std::size_t shownLines() const;
    float rasterScaleFor(float scale, float deviceScale);
    void rasterise(float scale);

    std::string mText, mFontName;
    float mFontSize, mFitWidth = 0;
    Size mDimensions;
    HAlign mHAlign = HAlign::Left;
    VAlign mVAlign = VAlign::Top;
    std::optional<Color> mOutline, mShadow;

    TextLayout mLayout;
    float mFittedFontSize = 0;
    Raster mRaster;
    bool mRasterised = false, mListedUnshown = false;
    float mLastScale = 0;
    std::uint64_t mLastFrame = 0;
};

} // namespace engine
