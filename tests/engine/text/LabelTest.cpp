#include "engine/text/Label.h"

#include <cstring>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typeface.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using LabelTest = DrawingTest;

TEST(TextLayoutTest, WrapsByTheUnicodeRules) {
    struct Case {
        const char *text, *widthOf;
        std::vector<std::size_t> glyphsPerLine;
    };
    const Case cases[] = {
        {"", "x", {0}},
        {"open the door", "open the", {7, 4}},
        {"open the door", "open the do", {7, 4}},
        {"a\n\nb", "wide", {1, 0, 1}},
        {"mmmmmmm", "mmm", {3, 3, 1}},
        {"mm", "i", {1, 1}},
        {"勇者登上高塔", "勇者登上", {4, 2}},
        {"勇者登上。高塔", "勇者登上", {3, 4}}, // a full stop never begins a line
    };
    for (const auto& [text, widthOf, expected] : cases) {
        const float width = TextLayout::of(widthOf, Font::named(), 24).size().width;
        std::vector<std::size_t> counts;
        for (const auto& line : TextLayout::of(text, Font::named(), 24, width).lines)
            counts.push_back(line.glyphs.size());
        EXPECT_EQ(counts, expected) << text;
    }
}

// A label's new glyphs are rasterised side by side, each lane on a face of its own: every lane draws them as the face
// that measures does, outlined or shifted.
TEST(TextLayoutTest, EveryLaneRasterisesAGlyphAsTheFirstDoes) {
    for (const char32_t character : {U'W', U'g', U'塔', U'1'}) {
        const Glyph& glyph = Font::named().glyph(character);
        ASSERT_TRUE(glyph.typeface);
        for (const GlyphStyle style : {GlyphStyle{19, 0, 0}, GlyphStyle{19, 1.25f, 0.5f}, GlyphStyle{48, 3, 0}}) {
            const GlyphBitmap first = glyph.typeface->rasterise(glyph.index, style);
            ASSERT_GT(first.image.width(), 0);
            for (unsigned lane = 1; lane < Workers::kLanes; ++lane) {
                const GlyphBitmap other = glyph.typeface->rasterise(glyph.index, style, lane);
                EXPECT_EQ(std::tuple(other.left, other.top, other.image.width(), other.image.height()),
                          std::tuple(first.left, first.top, first.image.width(), first.image.height()));
                const std::size_t bytes = sizeof(Pixel) * first.image.width() * first.image.height();
                EXPECT_TRUE(other.image.width() == first.image.width() &&
                            std::memcmp(first.image.data(), other.image.data(), bytes) == 0)
                    << static_cast<unsigned>(character) << " on lane " << lane;
            }
        }
    }
}

// The breaks are found only once a line runs over or must end: a text is laid out as the same text is after a line
// feed that leads it, whose breaks are known from its first character.
TEST(TextLayoutTest, ATextIsLaidOutAsIfItsBreaksWereKnownFromTheStart) {
    Font& font = Font::named();
    const auto placesOf = [](const TextLayout::Line& line) {
        std::vector<std::pair<unsigned, float>> places;
        for (const auto& [glyph, x] : line.glyphs) places.emplace_back(glyph.index, x);
        return places;
    };
    for (const char* text : {"short", "AVAVAVAV", "open the door and climb", "勇者登上。高塔", "a\n\nb", "mmmmmmm",
                             "3 days ago you challenged Mormina and won: 1,200 coins, now rank 12."}) {
        const float own = TextLayout::of(text, font, 24).size().width;
        for (const float width : {0.0f, own, own + 0.5f, 2 * own, own - 1, own / 2, own / 3, 1.0f}) {
            const TextLayout laid = TextLayout::of(text, font, 24, width);
            const TextLayout led = TextLayout::of(std::string("\n") + text, font, 24, width);
            ASSERT_EQ(led.lines.size(), laid.lines.size() + 1) << text << " at " << width;
            for (std::size_t i = 0; i < laid.lines.size(); ++i) {
                EXPECT_EQ(placesOf(laid.lines[i]), placesOf(led.lines[i + 1])) << text << " at " << width;
                EXPECT_FLOAT_EQ(laid.lines[i].width, led.lines[i + 1].width) << text << " at " << width;
            }
        }
    }
}

TEST(LabelSizeTest, FollowsTheTextTheBoxAndTheFitWithoutAContext) {
    const auto label = Label::create("The gate is locked");
    const Size line = label->getContentSize();
    label->setDimensions({line.width - 10, 0});
    EXPECT_NEAR(label->getContentSize().height, 2 * line.height, 1);
    EXPECT_FALSE(label->overflows());
    label->setDimensions({line.width - 10, line.height});
    EXPECT_TRUE(label->overflows());

    label->setDimensions({});
    label->setFitWidth(100);
    EXPECT_EQ(label->getContentSize().width, 100);
    EXPECT_EQ(label->getLineCount(), 1);
    label->setString("T");
    EXPECT_EQ(label->getContentSize().height, line.height);
}

TEST_F(LabelTest, DrawsEachLanguageWithinItsSizeAndUnknownCharactersAsBoxes) {
    Label* label = place(Label::create(), {20, 50});
    label->setColor({255, 0, 0});
    std::set<std::vector<std::uint8_t>> frames;
    for (const char* text : {"Tower", "龙之塔", "龍之塔", "\U0010fffd之塔"}) {
        label->setString(text);
        frames.insert(draw());
        const Rect ink = inkBox();
        EXPECT_EQ(label->worldBox().intersection(ink), ink) << text;
        EXPECT_GT(ink.width, label->getContentSize().width - 8) << text;
    }
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_EQ(Font::named().missingCharacters("Tower\n龙龍 \U0010fffd\U0010fffd\xff").substr(0, 4), "\U0010fffd");
    EXPECT_EQ(Font::named().missingCharacters("Tower\n龙龍 "), "");
}

TEST_F(LabelTest, AlignsWithinItsBox) {
    Label* label = place(Label::create("H"), {});
    label->setDimensions({kSide, kSide});
    for (const auto& [across, down, at] : {std::tuple{HAlign::Left, VAlign::Top, Vec2{9, 186}},
                                           {HAlign::Center, VAlign::Center, {100, 100}},
                                           {HAlign::Right, VAlign::Bottom, {191, 14}}}) {
        label->setHorizontalAlignment(across);
        label->setVerticalAlignment(down);
        draw();
        EXPECT_LT((inkBox().center() - at).length(), 2);
    }
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersAndAShadowFallsBelow) {
    for (const char* text : {"H", "塔"}) {
        mScene->removeAllChildren();
        Label* label = place(Label::create(text, kDefaultFont, 50), {50, 50});
        draw();
        const Rect plain = inkBox();
        label->setOutline(Color{255, 0, 0});
        draw();
        const Rect outlined = inkBox();
        EXPECT_NEAR(outlined.width, plain.width + 6, 2);
        EXPECT_LT((outlined.center() - plain.center()).length(), 1.5f);
        label->setShadow(Color{0, 0, 255});
        draw();
        EXPECT_EQ(inkBox().y, outlined.y - 4);
    }
}

TEST_F(LabelTest, IsAsCrispScaledOrBetweenPixelsAsAtThatFontSize) {
    Label* label = place(Label::create("Hall", kDefaultFont, 40), {20, 20});
    label->setDimensions({160, 80});
    const auto reference = draw();

    Director::shared().setDesignResolution({kSide / 2, kSide / 2});
    label->setFontSize(10);
    label->setDimensions({40, 20});
    label->setScale(2);
    label->setPosition({10.2f, 9.9f});
    EXPECT_TRUE(draw() == reference);
}

TEST_F(LabelTest, ChangingTextAndScaleMakesNoNewTexture) {
    Label* label = place(Label::create("0"), {});
    draw();
    const std::size_t bytes = Renderer::shared().getTextureBytes();
    for (int frame = 0; frame < 300; ++frame) {
        Director::shared().update(1 / 60.0f);
        label->setString(fmt::format("生命 {}", frame * 37));
        label->setScale(1 + frame / 100.0f);
        Renderer::shared().drawFrame();
    }
    EXPECT_EQ(Renderer::shared().getTextureBytes(), bytes);
}

// A hidden text (a button that fades in when a count ends) gets its glyphs with its screen's first frame, and a number
// that counts gets with its first change the digits that it has yet to show, in each style it shows them.
TEST_F(LabelTest, AHiddenTextAndTheDigitsANumberWillShowAreRasterisedBeforeTheyShow) {
    Label* hidden = place(Label::create("Next stage", kDefaultFont, 30), {10, 10});
    hidden->setVisible(false);
    Label* count = place(Label::create("Exp 7/9", kDefaultFont, 20), {10, 100});
    count->setOutline(Color{0, 0, 0});
    draw();
    count->setString("Exp 8/9");
    draw();
    GlyphCache& glyphs = GlyphCache::shared();
    const std::size_t readied = glyphs.count();
    hidden->setVisible(true);
    for (const char* shown : {"Exp 12/345", "Exp 6789/8", "Exp 1234567890/1"}) {
        count->setString(shown);
        draw();
        EXPECT_EQ(glyphs.count(), readied) << shown;
    }
}

// A countdown changes within a second of showing: its digits come with its first showing, in the frame that opened
// what shows it. A number that is no clock waits for its first change, as above.
TEST_F(LabelTest, AClockGetsTheDigitsItWillShowWithItsFirstShowing) {
    Label* clock = place(Label::create("Back in 03:59:57", kDefaultFont, 20), {10, 10});
    Label* level = place(Label::create("Level 7", kDefaultFont, 20), {10, 100});
    draw();
    GlyphCache& glyphs = GlyphCache::shared();
    const std::size_t readied = glyphs.count();
    for (const char* shown : {"Back in 03:59:56", "Back in 03:48:12", "Back in 12:00:00", "Back in 01:39:45"}) {
        clock->setString(shown);
        draw();
        EXPECT_EQ(glyphs.count(), readied) << shown;
    }
    level->setString("Level 8");
    draw();
    EXPECT_GT(glyphs.count(), readied);
}

// A row built ahead below a list, out of view, gets its glyphs only when it scrolls in, hidden or not.
TEST_F(LabelTest, ATextOutOfViewGetsNoGlyphsUntilItComesIntoView) {
    Label* below = place(Label::create("Row", kDefaultFont, 30), {10, -300});
    place(Label::create("Hidden", kDefaultFont, 30), {10, -300})->setVisible(false);
    GlyphCache& glyphs = GlyphCache::shared();
    const std::size_t before = glyphs.count();
    draw();
    EXPECT_EQ(glyphs.count(), before);
    below->setPosition({10, 10});
    draw();
    EXPECT_EQ(glyphs.count(), before + 3);
}

// "4" lies beyond the grid and takes a glyph's room; the blank takes a third of it.
TEST_F(LabelTest, AnAtlasLabelSkipsWhatItsPictureLacksAndABlankIsNarrow) {
    writePicture("digits.png", 20, 20, [](int x, int y) { return y >= 10 ? kBlue : x < 10 ? kRed : kGreen; });
    const AtlasLabel* label = place(AtlasLabel::create("1 402", "digits.png", {10, 10}, '0'), {});
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40 + 10.0f / 3);
    EXPECT_EQ(label->getContentSize().height, 10);
    draw();
    const std::pair<int, std::array<int, 3>> expected[] = {
        {5, {0, 255, 0}}, {11, {}}, {18, {}}, {28, {255, 0, 0}}, {38, {0, 0, 255}}};
    for (const auto& [x, color] : expected) EXPECT_EQ(colorAt(x, 5), color) << x;
}

} // namespace
} // namespace engine
