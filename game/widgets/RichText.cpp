/*
 * Splits colour markup into runs and lays each run out as labels. RichTextField stacks wrapped
 * lines downwards in a scrolling container: cursorX and cursorY hold the place of the next text,
 * and y within a line node falls by lineHeight at each wrap. MultiColorTextField sets its runs
 * side by side in one row without wrapping. Positions in text are counted in UTF-8 characters, so
 * utf8Length, utf8Substring and wordBreakBefore work together.
 */
#include "game/widgets/RichText.h"

#include "engine/text/Label.h"
#include "game/core/text/StringUtil.h"
#include "game/widgets/Utf8.h"

namespace velmora {
namespace {

constexpr std::size_t kGroup = 4;
// Measures the widest and the tallest characters of the font.
constexpr const char *kWideSample = "我", *kLineSample = "abc";

std::uint8_t component(const std::string& piece) {
    return static_cast<std::uint8_t>(StringUtil::parseInt(piece));
}

// A letter or digit of a script that spaces its words; a line may break between two characters of other scripts.
bool isWordCharacter(std::string_view character) {
    // Punctuation passes as well. The empty string that utf8Substring gives outside the text does
    // not.
    return character.size() == 1 && static_cast<unsigned char>(character[0]) > ' ';
}

} // namespace

int wordBreakBefore(std::string_view text, int fits, bool lineIsEmpty) {
    // A break is free unless word characters stand on both sides of it. For "hello world" with
    // fits 8 the break falls between "o" and "r", so the search goes back to the space at 5 and
    // returns 6, which keeps "hello " on the line.
    if (!isWordCharacter(utf8Substring(text, fits - 1, 1)) || !isWordCharacter(utf8Substring(text, fits, 1)))
        return fits;
    for (int at = fits - 1; at >= 0; --at)
        if (utf8Substring(text, at, 1) == " ") return at + 1;
    // With no space to break at, 0 sends the word to the next line. On an empty line that would
    // gain nothing, so the word is split.
    return lineIsEmpty ? fits : 0;
}

std::vector<ColorRun> parseColorMarkup(std::string_view markup) {
    const std::vector<std::string> pieces = StringUtil::split(markup, "|");
    std::vector<ColorRun> runs;
    // Four pieces make a run: "Hi|255|0|0|you|0|255|0" gives a red "Hi" and a green "you". An
    // incomplete group at the end is dropped.
    for (std::size_t at = 0; at + kGroup <= pieces.size(); at += kGroup)
        runs.push_back({pieces[at], {component(pieces[at + 1]), component(pieces[at + 2]), component(pieces[at + 3])}});
    return runs;
}

std::string utf8Substring(std::string_view text, int start, int count) {
    // A negative count means up to the end of the text. A start before or past the text gives an
    // empty string, which wordBreakBefore relies on.
    if (count == 0 || start < 0) return {};
    std::size_t at = 0, from = std::string_view::npos;
    for (int index = 0; at < text.size(); ++index) {
        if (index == start) from = at;
        if (count > 0 && from != std::string_view::npos && index == start + count) break;
        const std::size_t bytes = utf8::leadLength(text[at]);
        // A byte that cannot lead a character, met before the end of the range, makes the whole
        // result empty.
        if (bytes == 0) return {};
        at = std::min(at + bytes, text.size());
    }
    if (from == std::string_view::npos) return {};
    return std::string(text.substr(from, at - from));
}

int utf8Length(std::string_view text) {
    int length = 0;
    // A stray byte counts as one character, which keeps the walk moving.
    for (std::size_t at = 0; at < text.size(); ++length) at += std::max<std::size_t>(utf8::leadLength(text[at]), 1);
    return length;
}

Ref<RichTextField> RichTextField::create(Size viewSize, const std::string& fontName, float fontSize) {
    return make<RichTextField>(viewSize, fontName, fontSize);
}

RichTextField::RichTextField(Size viewSize, std::string font, float size)
    : viewWidth(static_cast<int>(viewSize.width)), viewHeight(static_cast<int>(viewSize.height)),
      fontName(std::move(font)), fontSize(static_cast<int>(size)), linesNode(getContainer()->addChild(Node::create())) {
    setViewSize(viewSize);
    setDirection(Direction::Vertical);
    const auto sample = Label::create(kWideSample, fontName, static_cast<float>(fontSize));
    // The sizes are cut to whole units, as the cursor positions are integers too.
    wideCharWidth = static_cast<int>(sample->getContentSize().width);
    lineHeight = static_cast<int>(sample->getContentSize().height + kLineSpacing);
}

void RichTextField::addText(std::string_view markup, bool scrollToEnd) {
    // editLastText goes back to this place, so it must be saved before the text moves the cursor.
    lastLineX = cursorX;
    lastLineY = cursorY;
    const auto line = Node::create();
    line->setPosition({static_cast<float>(cursorX), static_cast<float>(cursorY)});
    linesNode->addChild(line);
    lines.push_back(line);
    int y = 0;
    for (const ColorRun& run : parseColorMarkup(markup)) y = placeRun(*line, run.text, run.color, y);
    // placeRun returns the y of the last row used. With a line height of 30, text on two rows
    // returns -30, and cursorY falls by 60.
    cursorY += y - lineHeight;
    cursorX = 0;
    fitContent(scrollToEnd);
}

Label* RichTextField::addRunLabel(Node& line, const std::string& text, Color color, int y) {
    Label* label = line.addChild(Label::create(text, fontName, static_cast<float>(fontSize)));
    label->setColor(color);
    // The anchor is the top left corner, so y marks the top of the row and labels extend downwards
    // from it.
    label->setAnchorPoint({0, 1});
    label->setPosition({static_cast<float>(cursorX), static_cast<float>(y)});
    cursorX += static_cast<int>(label->getContentSize().width);
    return label;
}

int RichTextField::placeRun(Node& line, const std::string& text, Color color, int y) {
    const float width = Label::create(text, fontName, static_cast<float>(fontSize))->getContentSize().width;
    if (cursorX + width <= viewWidth) {
        addRunLabel(line, text, color, y);
        return y;
    }
    // Split by proportion, but not inside a word of spaced script: such a word moves whole to the next line, unless it
    // is wider than a line of its own. Every line takes at least one character.
    const int length = utf8Length(text);
    // The share of the width that has room is applied to the character count, as an estimate. With
    // a view of 300, cursorX at 200 and a run 200 wide with 20 characters, half the width fits, so
    // fits is 10.
    int fits = static_cast<int>(length * (1 - (cursorX + width - viewWidth) / width));
    if (fits > 0) fits = wordBreakBefore(text, fits, cursorX == 0);
    if (fits <= 0 && cursorX == 0) fits = 1;
    if (fits > 0) addRunLabel(line, utf8Substring(text, 0, fits), color, y);
    // The rest starts at the left edge one row lower. There at least one character is placed, so
    // the recursion ends.
    cursorX = 0;
    const std::string rest = utf8Substring(text, std::max(fits, 0), -1);
    if (rest.empty()) return y;
    return placeRun(line, rest, color, y - lineHeight);
}

void RichTextField::addBlank(bool scrollToEnd) {
    cursorX = 0;
    // The saved place is not updated here, so an editLastText after a blank takes back the blank's
    // space too.
    cursorY -= lineHeight;
    fitContent(scrollToEnd);
}

void RichTextField::fitContent(bool scrollToEnd) {
    const float height = static_cast<float>(std::abs(cursorY));
    // Lines grow downwards from 0, so raising their node by the full height puts the first one at
    // the container's top.
    linesNode->setPositionY(height);
    setContainerSize({getContainerSize().width, height});
    // Text shorter than the view is lifted to the view's top: 150 in a view of 400 gives an offset
    // of 250. Longer text gets 0, which shows its last lines.
    if (scrollToEnd) setContentOffset({0, height < static_cast<float>(viewHeight) ? viewHeight - height : 0});
}

void RichTextField::editLastText(std::string_view markup, bool scrollToEnd) {
    if (!lines.empty()) {
        lines.back()->removeFromParent();
        lines.pop_back();
        // Restoring the cursor makes addText save the same place again, so the last text can be
        // edited repeatedly.
        cursorX = lastLineX;
        cursorY = lastLineY;
    }
    addText(markup, scrollToEnd);
}

void RichTextField::clearByMax() {
    // The space of the dropped lines stays, so the others keep their places.
    while (lines.size() > kMaxLines) {
        lines.front()->removeFromParent();
        lines.pop_front();
    }
}

Ref<MultiColorTextField> MultiColorTextField::create(const std::string& fontName, float fontSize) {
    return make<MultiColorTextField>(fontName, fontSize);
}

MultiColorTextField::MultiColorTextField(std::string font, float size)
    : fontName(std::move(font)), fontSize(static_cast<int>(size)), runsNode(addChild(Node::create())) {
    lineHeight = Label::create(kLineSample, fontName, static_cast<float>(fontSize))->getContentSize().height +
                 RichTextField::kLineSpacing;
}

void MultiColorTextField::setString(std::string_view markup) {
    clear();
    for (const ColorRun& run : parseColorMarkup(markup)) addText(run.text, run.color);
}

Label* MultiColorTextField::addText(const std::string& text, Color color) {
    Label* label = runsNode->addChild(Label::create(text, fontName, static_cast<float>(fontSize)));
    label->setColor(color);
    label->setOutline(outline);
    label->setAnchorPoint({0, 0.5f});
    // totalWidth is the right end of the runs so far. clear() resets it along with the labels, or
    // new text would start after a gap.
    label->setPosition({totalWidth, 0});
    totalWidth += label->getContentSize().width;
    return label;
}

void MultiColorTextField::clear() {
    totalWidth = 0;
    runsNode->removeAllChildren();
}

Ref<HtmlTextField> HtmlTextField::create(Size viewSize, const std::string& fontName, float fontSize) {
    auto field = make<HtmlTextField>();
    field->setViewSize(viewSize);
    field->setDirection(Direction::Vertical);
    field->viewWidth = static_cast<int>(viewSize.width);
    field->viewHeight = static_cast<int>(viewSize.height);
    field->fontName = fontName;
    field->fontSize = static_cast<int>(fontSize);
    // The sample's height is cut to a whole number before the spacing is added.
    field->lineHeight = static_cast<int>(Label::create(kWideSample, fontName, fontSize)->getContentSize().height) +
                        RichTextField::kLineSpacing;
    return field;
}

} // namespace velmora
