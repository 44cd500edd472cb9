/*
 * Lays out a label's text and derives its content size before anything is drawn. Setters that can
 * change the lines or the size go through `layOut`; those for alignment and outline only set the
 * raster's scale to 0, which no drawing scale equals, so the next drawing rasterises anew.
 * `layOut` also lists labels never yet rasterised, for `rasteriseUnshown`.
 */
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 1, kLargestFontSize = 512;
// The room above and below a line's letters may be cut without loss.
constexpr float kSpareLineHeight = 0.15f;

} // namespace

Ref<Label> Label::create(std::string text, std::string font, float size) {
    return make<Label>(std::move(text), std::move(font), size);
}

Label::Label(std::string text, std::string font, float size)
    : mText(std::move(text)), mFontName(std::move(font)), mFontSize(size) {
    layOut();
}

Label::~Label() {
    // The list holds bare pointers, so a label must leave it before it goes.
    if (mListedUnshown) std::erase(unshown(), this);
}

std::vector<Label*>& Label::unshown() {
    static std::vector<Label*> labels;
    return labels;
}

void Label::setString(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    layOut();
}

void Label::setFontName(std::string font) {
    mFontName = std::move(font);
    layOut();
}

void Label::setFontSize(float size) {
    mFontSize = size;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    mDimensions = dimensions;
    layOut();
}

void Label::setFitWidth(float width) {
    mFitWidth = width;
    layOut();
}

void Label::setHorizontalAlignment(HAlign alignment) {
    mHAlign = alignment;
    mRaster.scale = 0;
}

void Label::setVerticalAlignment(VAlign alignment) {
    mVAlign = alignment;
    mRaster.scale = 0;
}

void Label::setOutline(std::optional<Color> color) {
    mOutline = color;
    mRaster.scale = 0;
}

void Label::layOut() {
    Font& font = Font::named(mFontName);
    mFittedFontSize = mFontSize > kSmallestFontSize ? std::min(mFontSize, kLargestFontSize) : kSmallestFontSize;
    if (mFitWidth > 0) {
        const float natural = TextLayout::of(mText, font, mFittedFontSize).size().width;
        // Widths follow the font size: 300 wide at size 24 under a limit of 200 gives size 16.
        if (natural > mFitWidth) mFittedFontSize *= mFitWidth / natural;
    }
    mLayout = TextLayout::of(mText, font, mFittedFontSize, mDimensions.width);
    mRaster.scale = 0;
    if (!mRasterised && !mListedUnshown && !mText.empty()) {
        mListedUnshown = true;
        unshown().push_back(this);
    }

    const Size text = mLayout.size();
    // Rounding up must not pass the limit: a text 99.6 wide under a limit of 99.8 gives 99.8, not
    // 100.
    const float width = mFitWidth > 0 ? std::min(std::ceil(text.width), mFitWidth) : std::ceil(text.width);
    setContentSize({mDimensions.width > 0 ? mDimensions.width : width,
                    mDimensions.height > 0 ? mDimensions.height : std::ceil(text.height)});
}

std::size_t Label::shownLines() const {
    const float fitting = getContentSize().height / mLayout.lineHeight + kSpareLineHeight;
    return fitting > 1 ? static_cast<std::size_t>(std::min<float>(fitting, mLayout.lines.size())) : 1;
}

Rect Label::getTextBox() const {
    const Size box = getContentSize();
    // Cut to the box first, so that the spare room is never negative.
    const Size text{std::min(getTextSize().width, box.width), std::min(getTextSize().height, box.height)};
    const Size spare = box - text;
    const float x = mHAlign == HAlign::Left ? 0 : mHAlign == HAlign::Center ? spare.width / 2 : spare.width;
    const float y = mVAlign == VAlign::Top ? spare.height : mVAlign == VAlign::Center ? spare.height / 2 : 0;
    return {x, y, text.width, text.height};
}

bool Label::overflows() const {
    const Size excess = getTextSize() - getContentSize();
    // Allows the same part of a line as `shownLines`, so a last line that still shows is no
    // overflow.
    return !mText.empty() && (excess.width > 1 || excess.height > mLayout.lineHeight * kSpareLineHeight);
}

} // namespace engine
