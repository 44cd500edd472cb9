// Text drawn as runs of different colours, from one marked-up text: "text|r|g|b" groups parted by "|".
// `RichTextField` is a scrolling log that wraps; `MultiColorTextField` one line without wrapping.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace velmora {

struct ColorRun {
    std::string text;
    Color color;
};

// The complete groups of four pieces; a trailing group that lacks a piece is left out. Each component keeps the low
// eight bits of the number its piece begins with.
std::vector<ColorRun> parseColorMarkup(std::string_view markup);

// `count` characters of UTF-8 text from character `start`; -1 takes the rest. Empty when the text is not well formed
// where a character should begin.
std::string utf8Substring(std::string_view text, int start, int count);
int utf8Length(std::string_view text);
/// Where a line that holds `fits` characters of `text` should end so as not to cut a spaced word: after the last blank
/// before it, or at 0 (the whole run to the next line); a word wider than an empty line is cut where it must be.
int wordBreakBefore(std::string_view text, int fits, bool lineIsEmpty);

class RichTextField : public ScrollView {
public:
    static constexpr int kMaxLines = 30;
    static constexpr int kLineSpacing = 5;

    static Ref<RichTextField> create(Size viewSize, const std::string& fontName, float fontSize);
    RichTextField(Size viewSize, std::string fontName, float fontSize);

    void addText(std::string_view markup, bool scrollToEnd);
    void addBlank(bool scrollToEnd);
    void editLastText(std::string_view markup, bool scrollToEnd);
    void clearByMax();

    const std::deque<Ref<Node>>& getLines() const { return lines; }
    int getLineHeight() const { return lineHeight; }

private:
    int placeRun(Node& line, const std::string& text, Color color, int y);
    Label* addRunLabel(Node& line, const std::string& text, Color color, int y);
    void fitContent(bool scrollToEnd);

    int viewWidth, viewHeight;
    int cursorX = 0, cursorY = 0;
    int lastLineX = 0, lastLineY = 0;
    int wideCharWidth = 0, lineHeight = 0;
    std::string fontName;
    int fontSize;
    std::deque<Ref<Node>> lines;
    Node* linesNode;
};

class MultiColorTextField : public Node {
public:
    static Ref<MultiColorTextField> create(const std::string& fontName, float fontSize);
    MultiColorTextField(std::string fontName, float fontSize);

    void setString(std::string_view markup);
    Label* addText(const std::string& text, Color color);
    void clear();
    Size getContentSizeX() const { return {totalWidth, lineHeight}; }
    Node* getRunsNode() const { return runsNode; }
    // Rims the runs added from now on, so that any colour reads over a busy ground.
    void setOutline(std::optional<Color> color) { outline = color; }

private:
    std::string fontName;
    int fontSize;
    std::optional<Color> outline;
    float totalWidth = 0, lineHeight = 0;
    Node* runsNode;
};

// A vertical view that keeps the measures of a rich text field and shows nothing yet.
class HtmlTextField : public ScrollView {
public:
    static Ref<HtmlTextField> create(Size viewSize, const std::string& fontName, float fontSize);
    void addText(std::string_view) {}

private:
    int viewWidth = 0, viewHeight = 0, lineHeight = 0, fontSize = 0;
    std::string fontName;
};

} // namespace velmora
