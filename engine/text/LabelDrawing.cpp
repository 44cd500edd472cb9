// How a label reaches the frame: rasterised at the size at which it shows, and set on whole pixels.
#include <algorithm>
#include <array>

#include "engine/base/Lifetime.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kOutlineEms = 0.06f, kShadowEms = 0.07f, kShadowOpacity = 0.75f;
// In pixels. Larger text is magnified.
constexpr float kLargestRaster = 200;
// Glyphs are cached in steps of this part of a pixel, in size and in place.
constexpr float kSizeStep = 0.25f, kShiftStep = 0.5f;
// Even spacing needs shifts only for narrow letters at small sizes.
constexpr float kWidestShifted = 24;

// 0 for left and top, 1 for right and bottom.
template <class Alignment>
float fractionOf(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0f;
}

float roundedTo(float step, float value) {
    return std::round(value / step) * step;
}

// A number that changes as it shows (a count, a clock, a bar's value) soon shows the digits it does not show yet, and
// its narrow glyphs (a slash, a colon) between other pixels: they are rasterised as it is first rasterised again (its
// first change), in every style in which it shows a digit, rather than each in the frame that first shows it.
// A clock gets them with its first showing instead (`showsAClock`).
void addWhatANumberWillShow(const std::string& text, Font& font, std::vector<std::pair<Glyph, GlyphStyle>>& wanted) {
    if (std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; })) return;
    std::array<Glyph, 10> digits;
    for (int d = 0; d < 10; ++d) digits[d] = font.glyph(U'0' + d);
    const auto isDigit = [&](const Glyph& glyph) {
        return std::ranges::any_of(
            digits, [&](const Glyph& digit) { return digit.typeface == glyph.typeface && digit.index == glyph.index; });
    };
    const auto isShifted = [](const Glyph& glyph, const GlyphStyle& style) {
        return glyph.advance < 1 && glyph.advance * style.size < kWidestShifted;
    };
    std::vector<GlyphStyle> styles;
    const std::size_t shown = wanted.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto [glyph, style] = wanted[i];
        if (isShifted(glyph, style))
            for (const float shift : {0.0f, kShiftStep})
                wanted.emplace_back(glyph, GlyphStyle{style.size, style.outline, shift});
        if (const GlyphStyle plain{style.size, style.outline, 0};
            isDigit(glyph) && std::ranges::find(styles, plain) == styles.end())
            styles.push_back(plain);
    }
    for (const GlyphStyle& style : styles)
        for (const Glyph& digit : digits)
            for (const float shift : {0.0f, kShiftStep})
                if (shift == 0 || isShifted(digit, style))
                    wanted.emplace_back(digit, GlyphStyle{style.size, style.outline, shift});
}

// The trees whose texts `rasteriseAhead` readies at the end of the frame; each goes with its owner.
std::vector<Weak<Node>>& readiedAhead() {
    static std::vector<Weak<Node>> trees;
    return trees;
}

// A time shown to the second or the minute (digits on either side of a colon: a countdown, a clock) changes within a
// second or a minute of showing, so its digits are rasterised with its first showing, in the frame that opened what
// shows it, rather than in whichever frame its first change falls on. Other numbers wait for their first change:
// readying every number's digits as it first shows made the openings that show many of them slower.
bool showsAClock(const std::string& text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t colon = text.find(':', 1); colon != std::string::npos && colon + 1 < text.size();
         colon = text.find(':', colon + 1))
        if (isDigit(text[colon - 1]) && isDigit(text[colon + 1])) return true;
    return false;
}

Color grayOf(Color color) {
    const auto brightness = static_cast<std::uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
    return {brightness, brightness, brightness};
}

} // namespace

// While the scale changes from frame to frame, one raster is stretched instead of making a new one each time.
float Label::rasterScaleFor(float scale, float deviceScale) {
    const std::uint64_t frame = Director::shared().getFrameNumber();
    const bool changing = frame == mLastFrame + 1 && std::abs(scale - mLastScale) > scale / 1000 && mLastScale > 0;
    mLastFrame = frame;
    if (std::abs(scale - mLastScale) > scale / 1000) mLastScale = scale;
    const float wanted = changing ? deviceScale * std::max(1.0f, std::round(scale / deviceScale)) : mLastScale;
    return std::min(wanted, kLargestRaster / mFittedFontSize);
}

void Label::rasterise(float scale) {
    const bool shownBefore = std::exchange(mRasterised, true);
    mRaster = {scale, Atlas::shared().generation()};
    const float size = std::max(1.0f, roundedTo(kSizeStep, mFittedFontSize * scale));
    const float outline = std::max(1.0f, roundedTo(kSizeStep, size * kOutlineEms));
    const Size box = getContentSize();
    const std::size_t lines = shownLines();
    const float top = box.height - (box.height - lines * mLayout.lineHeight) * fractionOf(mVAlign);
    // Every glyph of the text with its style and pen, and its outline after it.
    const auto eachGlyph = [&](const auto& visit) {
        for (std::size_t i = 0; i < lines; ++i) {
            const TextLayout::Line& line = mLayout.lines[i];
            const float left = (box.width - line.width) * fractionOf(mHAlign);
            const float baseline = std::round((top - mLayout.ascent - i * mLayout.lineHeight) * scale);
            for (const auto& [glyph, x] : line.glyphs) {
                const bool shifted = glyph.advance < 1 && glyph.advance * size < kWidestShifted;
                const float exact = roundedTo(shifted ? kShiftStep : 1, (left + x) * scale);
                const Vec2 pen{std::floor(exact), baseline};
                visit(mRaster.glyphs, glyph, GlyphStyle{size, 0, exact - pen.x}, pen);
                if (mOutline) visit(mRaster.outlines, glyph, GlyphStyle{size, outline, exact - pen.x}, pen);
            }
        }
    };

    GlyphCache& cache = GlyphCache::shared();
    std::vector<std::pair<Glyph, GlyphStyle>> wanted;
    eachGlyph([&](std::vector<Stamp>&, const Glyph& glyph, const GlyphStyle& style, Vec2) {
        wanted.emplace_back(glyph, style);
    });
    if (shownBefore || showsAClock(mText)) addWhatANumberWillShow(mText, Font::named(mFontName), wanted);
    cache.prepare(wanted);
    eachGlyph([&](std::vector<Stamp>& stamps, const Glyph& glyph, const GlyphStyle& style, Vec2 pen) {
        const auto& [region, glyphBox] = cache.get(glyph, style);
        if (region) stamps.push_back({region.get(), Rect::of(pen + glyphBox.origin(), glyphBox.size())});
    });
}

void Label::rasteriseAsItStands(float pixelsPerUnit) {
    const float scale = nodeToWorld().largestScale() * pixelsPerUnit;
    if (scale > 0) rasterise(std::min(scale, kLargestRaster / mFittedFontSize));
}

void Label::rasteriseUnshown(float pixelsPerUnit) {
    const Rect view = Director::shared().getVisibleRect();
    for (Label* label : std::exchange(unshown(), {})) {
        label->mListedUnshown = false;
        // One out of view, a row further down a list, is rasterised when it scrolls in, as before.
        if (label->mRasterised || label->mText.empty() || !label->isOnScene() || !label->worldBox().intersects(view))
            continue;
        label->rasteriseAsItStands(pixelsPerUnit);
    }
    for (const Weak<Node>& tree : std::exchange(readiedAhead(), {}))
        if (Node* root = tree.get()) rasteriseWithin(*root, pixelsPerUnit);
}

void Label::rasteriseAhead(Node& tree) {
    readiedAhead().emplace_back(&tree);
}

void Label::rasteriseWithin(Node& node, float pixelsPerUnit) {
    if (auto* label = dynamic_cast<Label*>(&node); label && !label->mRasterised && !label->mText.empty())
        label->rasteriseAsItStands(pixelsPerUnit);
    for (const Ref<Node>& child : node.getChildren()) rasteriseWithin(*child, pixelsPerUnit);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float scale = state.toWorld.largestScale() * renderer.getPixelsPerUnit();
    const float margin = mFittedFontSize / 2;
    const Rect reach = Rect::of({-margin, -margin}, getContentSize() + Size{2 * margin, 2 * margin});
    if (mText.empty() || state.opacity <= 0 || !(scale > 0) || !renderer.shows(state.toWorld.apply(reach))) return;

    const float rasterScale = rasterScaleFor(scale, renderer.getPixelsPerUnit());
    if (mRaster.scale != rasterScale || mRaster.atlasGeneration != Atlas::shared().generation()) rasterise(rasterScale);

    Transform toWorld = state.toWorld * Transform{1 / rasterScale, 0, 0, 1 / rasterScale};
    const Vec2 origin = renderer.snapToPixel({toWorld.tx, toWorld.ty});
    toWorld.tx = origin.x;
    toWorld.ty = origin.y;

    const auto pass = [&](const std::vector<Stamp>& stamps, Color color, float opacity, float drop) {
        if (stamps.empty()) return;
        const Brush look =
            Brush::of(*stamps.front().region, 1, {isGray() ? grayOf(color) : color, opacity, isAdditive()});
        for (const auto& [region, box] : stamps)
            renderer.draw(look.on(*region, 1), Rect::of({}, box.size()), {box.x, box.y - drop, box.width, box.height},
                          toWorld);
    };
    if (mShadow) {
        const float drop = std::max(1.0f, std::round(mFittedFontSize * rasterScale * kShadowEms));
        pass(mOutline ? mRaster.outlines : mRaster.glyphs, *mShadow, state.opacity * kShadowOpacity, drop);
    }
    if (mOutline) pass(mRaster.outlines, *mOutline, state.opacity, 0);
    pass(mRaster.glyphs, getColor(), state.opacity, 0);
}

} // namespace engine
