/*
 * Collects typed characters in inputText and draws them through the inherited label, or draws the
 * placeholder while nothing is typed. Taps decide whether openIME or closeIME runs, and insertText
 * and deleteBackward then change inputText. After an edit show() picks both string and colour from
 * inputText alone. The length limit is measured in the units that Utf82Unicode yields, not in
 * bytes.
 */
#include "game/widgets/CursorTextField.h"

#include <cmath>

#include "game/widgets/Utf8.h"

namespace velmora {
namespace {

constexpr Color kPlaceholderColor{150, 144, 160}, kTextColor{255, 255, 255};

} // namespace

int Utf82Unicode(std::u16string& out, int outCapacity, std::string_view text, int textLength) {
    if (textLength < 0) return -1;
    out.clear();
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t end = std::min(static_cast<std::size_t>(textLength), text.size());
    for (std::size_t at = 0; at < end && byteAt(at) != 0;) {
        const unsigned char lead = byteAt(at);
        std::size_t bytes = 1;
        char32_t unit = lead;
        if (lead >= 0xF0) {
            bytes = 4; // beyond 16 bits: no unit
        } else if (lead >= 0xE0) {
            bytes = 3;
            unit = lead & 0x0F;
        } else if (lead >= 0xC0) {
            bytes = 2;
            unit = lead & 0x1F;
        } else if (lead >= 0x80) {
            ++at; // a stray continuation byte
            continue;
        }
        if (bytes < 4) {
            // The bound is text.size() and not end, so a sequence that starts within textLength is
            // completed from the bytes after it. As an example, the bytes C3 A9 give 3 << 6 |
            // 0x29, which is 0xE9.
            for (std::size_t i = 1; i < bytes && at + i < text.size(); ++i) unit = unit << 6 | (byteAt(at + i) & 0x3F);
            if (static_cast<int>(out.size()) >= outCapacity) return -1;
            out.push_back(static_cast<char16_t>(unit));
        }
        at += bytes;
    }
    return static_cast<int>(out.size());
}

Ref<CursorTextField> CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                               const std::string& fontName, float fontSize) {
    auto field = make<CursorTextField>();
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setHorizontalAlignment(HAlign::Left);
    field->placeholder = placeholder;
    field->show();
    return field;
}

CursorTextField::CursorTextField() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void CursorTextField::setInpuntText(const std::string& text) {
    // With inputText empty, the next show() replaces this string by newly typed text or the
    // placeholder.
    inputText.clear();
    setColor(kTextColor);
    setString(text);
}

void CursorTextField::show() {
    setColor(inputText.empty() ? kPlaceholderColor : kTextColor);
    setString(inputText.empty() ? placeholder : inputText);
}

int CursorTextField::characters() const {
    std::u16string units;
    // There are never more units than bytes, so this capacity rules out the -1 result.
    return Utf82Unicode(units, static_cast<int>(inputText.size()) + 1, inputText, static_cast<int>(inputText.size()));
}

Rect CursorTextField::getRect() const {
    const Size size = getDimensions() == Size{} ? getContentSize() : getDimensions();
    // A 200 by 40 box gives {-100, -20, 200, 40}, which is why isInTextField subtracts the anchor
    // offset before it compares.
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

bool CursorTextField::isInTextField(const Touch& touch) const {
    // Relative to the anchor point, like the rectangle.
    const Vec2 local = convertToNodeSpace(touch.location) -
                       Vec2{getAnchorPoint().x * getContentSize().width, getAnchorPoint().y * getContentSize().height};
    return getRect().contains(local);
}

void CursorTextField::insertText(std::string_view text) {
    const int room = static_cast<int>(inputMaxLength) - characters();
    if (room <= 0 || text.empty() || text.front() == '\n') return;
    // One insertion never takes the field beyond its length.
    std::size_t at = 0;
    for (int taken = 0; at < text.size() && text[at] != '\n';) {
        const bool starts = !utf8::isContinuation(text[at]);
        // Only lead bytes count, and the walk stops at the first one past the room, so no
        // character is cut in half: with room for 2, "abc" adds "ab".
        if (starts && taken++ == room) break;
        ++at;
    }
    inputText.append(text.substr(0, at));
    show();
}

void CursorTextField::deleteBackward() {
    // One character, and never more than the field holds.
    while (!inputText.empty() && utf8::isContinuation(inputText.back())) inputText.pop_back();
    if (!inputText.empty()) inputText.pop_back();
    show();
}

bool CursorTextField::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return true;
}

void CursorTextField::onTouchEnded(const Touch& touch) {
    const Vec2 moved = touch.location - touchStart;
    // Truncation lets a finger drift by less than one unit on each axis and still tap: 0.9 is a
    // tap, 1.0 is a drag, which leaves the keyboard as it was.
    if (std::trunc(moved.x) != 0 || std::trunc(moved.y) != 0) {
        touchStart = {-1, -1};
        return;
    }
    if (isInTextField(touch))
        openIME();
    else
        closeIME();
}

} // namespace velmora
