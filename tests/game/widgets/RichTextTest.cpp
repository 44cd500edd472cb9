/*
 * Checks how coloured markup becomes lines of labels. Text of the form words|red|green|blue is
 * parsed into runs, and a field cuts each run into pieces that fit its width, preferably between
 * words. One addText() makes one line node, and wrapped pieces become further children of that
 * node at lower positions. The log tests cover trimming, replacing the last line and scrolling.
 */
#include "game/widgets/RichText.h"

#include "engine/text/Label.h"
#include "tests/game/widgets/WidgetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct RichTextTest : WidgetTest {
    // Measures with the same font and size as the fields under test, so the expected widths hold
    // whatever the font's letters measure.
    static float widthOf(const std::string& text) {
        return Label::create(text, kDefaultFont, 20)->getContentSize().width;
    }
    // The cast is unchecked, so this is for line nodes whose children are all labels.
    static std::vector<std::string> texts(const Node& line) {
        std::vector<std::string> result;
        for (const Ref<Node>& child : line.getChildren()) result.push_back(static_cast<Label&>(*child).getString());
        return result;
    }
};

TEST_F(RichTextTest, MarkupIsReadInCompleteGroupsOfFour) {
    EXPECT_THAT(parseColorMarkup("[12:00]  |200|200|200"), ElementsAre(FieldsAre("[12:00]  ", Color{200, 200, 200})));
    // The second group has two numbers instead of three, so it is dropped along with its text.
    EXPECT_THAT(parseColorMarkup("a|1|2|3|b|4|5"), ElementsAre(FieldsAre("a", Color{1, 2, 3})));
    // A run of cuts is one cut, 256 keeps its low eight bits, and a piece without digits reads as 0.
    EXPECT_THAT(parseColorMarkup("|a||256| 7x|-1|"), ElementsAre(FieldsAre("a", Color{0, 7, 255})));
    // Here the third number is present but unreadable, so the group counts as complete and blue
    // becomes 0.
    EXPECT_THAT(parseColorMarkup("b|1|2|x"), ElementsAre(FieldsAre("b", Color{1, 2, 0})));
    EXPECT_THAT(parseColorMarkup(""), ElementsAre());
}

TEST_F(RichTextTest, Utf8SubstringCountsCharactersNotBytes) {
    const std::string text = "aé我"; // one, two and three bytes
    // A count of -1 means up to the end. A start at the end gives an empty text, and a count that
    // reaches too far gives what is there.
    const struct {
        int start, count;
        std::string expected;
    } cases[] = {{1, 1, "é"}, {1, -1, "é我"}, {0, 0, ""}, {3, 1, ""}, {2, 5, "我"}, {0, -1, text}};
    for (const auto& [start, count, expected] : cases)
        EXPECT_EQ(utf8Substring(text, start, count), expected) << start << "," << count;
    // A text that begins in the middle of a character gives nothing, even though letters follow.
    EXPECT_EQ(utf8Substring("\x80"
                            "abc",
                            0, 2),
              "");
}

TEST_F(RichTextTest, ARunThatFitsExactlyStaysOnItsLineAndAWiderOneSplits) {
    const std::string run = "abcdefghij";
    const auto exact = RichTextField::create({widthOf(run), 200}, kDefaultFont, 20);
    exact->addText(run + "|255|255|255", true);
    EXPECT_THAT(texts(*exact->getLines()[0]), ElementsAre(run));

    // Half the width takes half the characters; the rest goes on the next line.
    const auto half = RichTextField::create({widthOf("aaaaa") + 0.5f, 200}, kDefaultFont, 20);
    half->addText("aaaaaaaaaa|255|255|255", true);
    const Node& line = *half->getLines()[0];
    EXPECT_THAT(texts(line), ElementsAre("aaaaa", "aaaaa"));
    // Both pieces belong to one line node, so the second sits one line height below the first.
    EXPECT_EQ(line.getChildren()[1]->getPosition().y, -half->getLineHeight());
}

TEST_F(RichTextTest, ALineEndsBetweenWordsAndCutsOnlyAWordWiderThanALine) {
    // fits is how many characters the width allows, and the result is how many to take. "Found an
    // " is 9 characters, so a limit of 11 goes back to 9. A result of 0 means that the line
    // already holds something and the word should start on the next one.
    const struct {
        std::string text;
        int fits;
        bool lineIsEmpty;
        int expected;
    } cases[] = {{"Found an iron sword", 11, true, 9}, // "Found an ir" would cut "iron"
                 {"Found an iron sword", 9, true, 9},  // already at a blank
                 {"ironsword", 4, false, 0},           // the whole word goes to the next line
                 {"ironsword", 4, true, 4},            // a word wider than the line is cut
                 {"发现了一把铁剑", 3, false, 3},      // a script without blanks breaks anywhere
                 {"[铁剑]", 1, false, 1}};
    for (const auto& [text, fits, lineIsEmpty, expected] : cases)
        EXPECT_EQ(wordBreakBefore(text, fits, lineIsEmpty), expected) << text << " " << fits;

    // Twelve characters fit, which would end inside "iron". The cut goes back to the blank, and
    // the blank stays with the first piece.
    const auto log = RichTextField::create({widthOf("Found an iro"), 200}, kDefaultFont, 20);
    log->addText("Found an iron sword|255|255|255", true);
    EXPECT_THAT(texts(*log->getLines()[0]), ElementsAre("Found an ", "iron sword"));
}

TEST_F(RichTextTest, ALineTakesAtLeastOneCharacterInANarrowView) {
    // No letter fits into a width of 1. Taking none would leave the rest as long as before, so
    // each line must take one.
    const auto narrow = RichTextField::create({1, 200}, kDefaultFont, 20);
    narrow->addText("abc|1|1|1", false);
    EXPECT_THAT(texts(*narrow->getLines()[0]), ElementsAre("a", "b", "c"));
}

TEST_F(RichTextTest, TheLogKeepsThirtyLinesWhoseSpaceStays) {
    const auto log = RichTextField::create({400, 100}, kDefaultFont, 20);
    for (int line = 0; line < 31; ++line) log->addText("line " + std::to_string(line) + "|255|255|255", true);
    log->clearByMax();
    EXPECT_EQ(log->getLines().size(), 30u);
    EXPECT_EQ(static_cast<Label&>(*log->getLines().front()->getChildren()[0]).getString(), "line 1");
    // The container stays 31 lines high although 30 remain, so the kept lines do not move when the
    // oldest goes.
    EXPECT_EQ(log->getContainerSize().height, 31 * log->getLineHeight());
    EXPECT_EQ(log->getContentOffset().y, 0); // the newest line shows at the bottom
}

TEST_F(RichTextTest, EditingTheLastLineReplacesIt) {
    const auto log = RichTextField::create({400, 300}, kDefaultFont, 20);
    // With no line to replace, the edit adds one. The later edit finds "second" and replaces it,
    // which leaves two lines.
    log->editLastText("first|255|255|255", true);
    log->addText("second|255|255|255", true);
    log->editLastText("third|255|255|255", true);
    ASSERT_EQ(log->getLines().size(), 2u);
    EXPECT_THAT(texts(*log->getLines()[1]), ElementsAre("third"));
    EXPECT_EQ(log->getLines()[1]->getPosition().y, -log->getLineHeight());
    EXPECT_EQ(log->getContentOffset().y, 300 - 2 * log->getLineHeight()); // short content sits at the top
}

TEST_F(RichTextTest, AMultiColourLineLaysItsRunsEndToEnd) {
    const auto line = MultiColorTextField::create(kDefaultFont, 20);
    line->setString("ab|255|0|0|cd|0|255|0");
    ASSERT_EQ(line->getRunsNode()->getChildren().size(), 2u);
    // The second run starts where the first one ends, with no gap between them.
    EXPECT_FLOAT_EQ(line->getRunsNode()->getChildren()[1]->getPosition().x, widthOf("ab"));
    EXPECT_FLOAT_EQ(line->getContentSizeX().width, widthOf("ab") + widthOf("cd"));
    // An empty text must also remove the old runs and bring the width back to 0.
    line->setString("");
    EXPECT_TRUE(line->getRunsNode()->getChildren().empty());
    EXPECT_EQ(line->getContentSizeX().width, 0);
}

} // namespace
} // namespace velmora
