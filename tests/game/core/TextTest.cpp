#include <functional>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Xml.h"
#include "engine/storage/Disk.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/StringUtil.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(Format, FillsInLikePrintf) {
    EXPECT_EQ(formatText("NCError%08x", 0x2000000b), "NCError2000000b");
    EXPECT_EQ(formatText("%s: %02d, %0.2f%%", std::string("塔"), 7, 12.345f, "surplus"), "塔: 07, 12.35%");
    EXPECT_EQ(formatText("%2$s %1$d", 5'000'000'000, "gems"), "gems 5000000000");
}

TEST(Format, AFormatThatDoesNotFitIsShownAsItStands) {
    for (const char* format : {"%s %s", "%d", "%n", "%999999999s", "%*s", "50%"}) {
        EXPECT_EQ(formatText(format, "text"), format);
        EXPECT_EQ(engine::log::takeContentErrors().size(), 1u) << format;
    }
}

TEST(Format, AReadTextGroupsItsPlainFiguresAndNoOther) {
    EXPECT_EQ(formatGrouped("%d gems, %s, %02d:%ld, %%d %u, %6d", {20000, "12345", 5, 1234567, 999, 10000}),
              "20,000 gems, 12345, 05:1,234,567, %d 999,  10000");
    EXPECT_EQ(formatGrouped("%2$s %1$d", {5'000'000'000, "gems"}), "gems 5000000000");
    EXPECT_EQ(groupedRatio(101715, 101715), "101,715/101,715");
    // A string for a "%d" is the content error that it always was, shown as it stands.
    EXPECT_EQ(formatGrouped("%d of %d", {12000, "text"}), "%d of %d");
    EXPECT_EQ(engine::log::takeContentErrors().size(), 1u);
}

TEST(StringUtil, ChecksMailAddresses) {
    using enum EmailCheck;
    const std::pair<const char*, EmailCheck> cases[] = {
        {"", Empty},           {"a b", HasBlank},   {"a@@b.cd", BadAtSign}, {"@ab.cde", BadAtSign},
        {"abcde@", BadAtSign}, {"a@b.c", TooShort}, {"a@b.cd", Valid},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringUtil::emailCheck(text), expected) << text;
}

TEST(StringUtil, SplitsAndReplaces) {
    EXPECT_THAT(StringUtil::split("a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(StringUtil::split("a,b,c", ",", 1), ElementsAre("a", "b,c"));
    EXPECT_THAT(StringUtil::split("", ","), ElementsAre(""));
    std::string text = "aa";
    StringUtil::replace(text, "a", "aa");
    EXPECT_EQ(text, "aaaa");
}

TEST(StringUtil, ReadsLeadingNumbers) {
    EXPECT_EQ(StringUtil::parseInt(" +12abc"), 12);
    EXPECT_EQ(StringUtil::parseInt("99999999999"), INT32_MAX);
    EXPECT_EQ(StringUtil::parseInt("x"), 0);
    EXPECT_FLOAT_EQ(StringUtil::parseReal("-1.5,2"), -1.5f);
}

// Each text of each language, with its file and id, and the number of texts.
int forEachShippedText(const char* language,
                       const std::function<void(const std::string& text, const std::string& where)>& use) {
    const auto root = engine::disk::defaultAssetsRoot() / "config" / "localize";
    int texts = 0;
    for (const auto& file : std::filesystem::directory_iterator(root / language)) {
        const auto document = engine::XmlDocument::parse(engine::disk::read(file.path()).value_or(""));
        EXPECT_TRUE(document.root) << file.path();
        if (!document.root) continue;
        for (const engine::XmlElement& entry : document.root->children) {
            if (entry.name != "s") continue;
            ++texts;
            use(entry.attribute("v"), file.path().filename().string() + ' ' + entry.attribute("id"));
        }
    }
    return texts;
}

// A character that no font has would show as a box: in a shipped text, that is a fault of the content.
TEST(ShippedTexts, HaveAGlyphForEveryCharacterInEveryLanguage) {
    for (const char* language : {"en_us", "zh_cn", "zh_tw"}) {
        const int texts = forEachShippedText(language, [](const std::string& text, const std::string& where) {
            EXPECT_EQ(engine::Font::named().missingCharacters(text), "") << where;
        });
        EXPECT_GT(texts, 500) << language;
    }
}

// A text's breaks are looked for only once a line runs over or must end. Every shipped text is laid out as it is
// after a leading line feed, whose breaks are known from the first character, and measured as it is laid out.
TEST(ShippedTexts, AreLaidOutAsIfTheirBreaksWereKnownFromTheStart) {
    engine::Font& font = engine::Font::named();
    const auto placesOf = [](const engine::TextLayout::Line& line) {
        std::vector<std::pair<unsigned, float>> places;
        for (const auto& [glyph, x] : line.glyphs) places.emplace_back(glyph.index, x);
        return places;
    };
    for (const char* language : {"en_us", "zh_cn", "zh_tw"})
        forEachShippedText(language, [&](const std::string& text, const std::string& where) {
            const float own = engine::TextLayout::of(text, font, 20).size().width;
            for (const float width : {0.0f, own, own - 1, 120.0f, 260.0f, 560.0f}) {
                const engine::TextLayout laid = engine::TextLayout::of(text, font, 20, width);
                const engine::TextLayout led = engine::TextLayout::of("\n" + text, font, 20, width);
                ASSERT_EQ(led.lines.size(), laid.lines.size() + 1) << where << " at " << width;
                for (std::size_t i = 0; i < laid.lines.size(); ++i) {
                    ASSERT_EQ(placesOf(laid.lines[i]), placesOf(led.lines[i + 1])) << where << " at " << width;
                    ASSERT_EQ(laid.lines[i].width, led.lines[i + 1].width) << where << " at " << width;
                }
            }
        });
}

} // namespace
} // namespace velmora
