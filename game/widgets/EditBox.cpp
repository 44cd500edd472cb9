/*
 * Keeps the typed bytes in content and mirrors them into a label, a placeholder and a blinking
 * caret. A touch inside attaches the box to the shared keyboard, which feeds text back through
 * insertText and deleteBackward. Changes to text, type, size or labels run through updateString,
 * which ends in updateCaret. currentEditBox tells which box the caret and the keyboard's show and
 * hide notices belong to, and caretPhase carries the blink between timer ticks.
 */
#include "game/widgets/EditBox.h"

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "game/core/screen/Dialog.h"
#include "game/core/text/LocalString.h"
#include "game/widgets/Utf8.h"

namespace velmora {
namespace {

constexpr const char* kBlinkTimer = "caret";
constexpr Color kCaretColor{0, 0, 255};
constexpr int kCaretOpacity = 128;
constexpr float kCaretWidth = 2, kCaretLeftmost = 2, kCaretInset = 4;
constexpr float kChatFontSize = 20;
constexpr Color kPlaceholderColor{150, 144, 160};

} // namespace

Ref<EditBox> EditBox::create(Size size, const Ref<Label>& label, const Ref<Label>& placeholderLabel,
                             const Ref<Node>& background, TYPE type) {
    auto box = make<EditBox>();
    // The size comes first because setLabel and setPlaceholderLabel read it for the labels'
    // dimensions. Those setters do not add children, so each label is added here, above the
    // background at 0 and below the caret at 2.
    box->setContentSize(size);
    if (background) box->setBackground(background);
    if (label) {
        box->setLabel(label);
        box->addChild(label, 1);
    }
    if (placeholderLabel) {
        box->setPlaceholderLabel(placeholderLabel);
        box->addChild(placeholderLabel, 1);
    }
    box->setType(type);
    return box;
}

Ref<EditBox> EditBox::createForChat(Size size) {
    const auto label = Label::create({}, kDefaultFont, kChatFontSize);
    const auto placeholder = Label::create(tr("inputTip"), kDefaultFont, kChatFontSize);
    placeholder->setColor(kPlaceholderColor);
    Ref<EditBox> box = create(size, label, placeholder);
    box->setMaxChar(kChatMaxChar);
    return box;
}

EditBox::EditBox() : caret(addChild(ColorLayer::create(kCaretColor, kCaretOpacity), 2)) {
    caret->setVisible(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    // The static pointer does not own the box, so it must not outlive it.
    if (currentEditBox == this) currentEditBox = nullptr;
}

void EditBox::setType(TYPE newType) {
    type = newType;
    updateString();
}

void EditBox::setContentSize(Size size) {
    ClipNode::setContentSize(size);
    if (label) label->setDimensions(size);
    // Height 0 leaves the height to the text itself. updateString needs that height to centre the
    // placeholder: in a box 40 high, a text 24 high goes to y 8.
    if (placeholderLabel) placeholderLabel->setDimensions({size.width, 0});
    updateString();
}

void EditBox::setLabel(const Ref<Label>& newLabel) {
    label = newLabel;
    if (label) {
        label->setAnchorPoint({});
        label->setPosition({});
        label->setVerticalAlignment(VAlign::Center);
        label->setDimensions(getContentSize());
    }
    updateString();
}

void EditBox::setPlaceholderLabel(const Ref<Label>& newLabel) {
    placeholderLabel = newLabel;
    if (placeholderLabel) {
        placeholderLabel->setAnchorPoint({});
        placeholderLabel->setDimensions({getContentSize().width, 0});
    }
    updateString();
}

void EditBox::setBackground(const Ref<Node>& node) {
    if (background) background->removeFromParent();
    background = node;
    if (!background) return;
    background->setAnchorPoint({});
    background->setPosition({});
    addChild(background, 0);
}

void EditBox::setString(const std::string& text) {
    // Starting from empty makes insertText measure its limit from zero. On a hidden box insertText
    // returns at once, and the assignments below still store the text.
    inputCount = 0;
    content.clear();
    insertText(text); // counts it, and a newline in it lets the keyboard go
    content = text;   // only typing is held to `maxChar`
    inputCount = static_cast<int>(content.size());
    updateString();
}

void EditBox::updateString() {
    if (content.empty()) {
        if (label) label->setString({});
        if (placeholderLabel) {
            placeholderLabel->setVisible(true);
            // Hiding the label also sends the caret back to its leftmost place, since updateCaret
            // measures only a visible label.
            if (label) label->setVisible(false);
            placeholderLabel->setPosition(
                {0, (getContentSize().height - placeholderLabel->getContentSize().height) / 2});
        }
    } else {
        if (label) label->setVisible(true);
        if (placeholderLabel) placeholderLabel->setVisible(false);
        if (label && type == kPlain) label->setString(content);
        // One star stands for one byte, so a character of three bytes shows three stars.
        if (label && type == kPassword) label->setString(std::string(inputCount, '*'));
    }
    updateCaret();
}

void EditBox::updateCaret() {
    caret->setVisible(caretPhase == 1 && currentEditBox == this);
    const Size box = getContentSize();
    float x = kCaretLeftmost, lineHeight = label ? label->getFontSize() : Label::kDefaultFontSize;
    int lines = 1;
    if (label && label->isVisible()) {
        // The end of the text: the right end of its last line, or the box's edge when that line is cut off.
        const TextLayout layout =
            TextLayout::of(label->getString(), Font::named(label->getFontName()), label->getFontSize(), box.width);
        lineHeight = layout.lineHeight;
        // At least one line counts as fitting, even in a very low box. With height 40 and line
        // height 20 two lines fit: one line of text puts the caret at y 10, while three lines are
        // cut off and put it at y 0, 4 units from the right edge.
        const int fitting = std::max(static_cast<int>(box.height / std::max(lineHeight, 1.0f)), 1);
        lines = std::min(static_cast<int>(layout.lines.size()), fitting);
        const bool cut = static_cast<int>(layout.lines.size()) > fitting;
        x = cut ? box.width - kCaretInset : std::min(layout.lines.back().width, box.width - kCaretInset);
    }
    caret->setContentSize({kCaretWidth, lineHeight});
    caret->setPosition({std::max(x, kCaretLeftmost), std::max((box.height - lines * lineHeight) / 2, 0.0f)});
}

void EditBox::attachWithIME() {
    if (canAttachWithIME()) Keyboard::shared().attach(*this);
}

void EditBox::detachWithIME() {
    if (canDetachWithIME()) Keyboard::shared().detach(*this);
}

void EditBox::didAttachWithIME() {
    // Phase 0 is the hidden half of the blink, so the caret first appears at the next timer tick.
    caretPhase = 0;
    currentEditBox = this;
    updateCaret();
}

void EditBox::didDetachWithIME() {
    // The timer skips -1, so the blink stops. currentEditBox stays set, so that a later
    // keyboardWillHide still passes its check and lowers the screen.
    caretPhase = -1;
    updateCaret();
}

void EditBox::insertText(std::string_view text) {
    if (!isVisible()) return;
    const bool pressedReturn = text.find('\n') != std::string_view::npos;
    const std::string_view typed = text.substr(0, text.find('\n'));
    bool appended = false;
    for (std::size_t at = 0; at < typed.size();) {
        // A stray byte counts as one, so that the walk always advances.
        const std::size_t bytes = std::min(std::max<std::size_t>(utf8::leadLength(typed[at]), 1), typed.size() - at);
        // A character goes in whole or not at all, and the first that does not fit ends the
        // insertion. With 62 of 64 bytes used, a character of three bytes is refused, as 65
        // exceeds 64.
        if (static_cast<int>(content.size() + bytes) > maxChar) break;
        content.append(typed.substr(at, bytes));
        inputCount += static_cast<int>(bytes);
        appended = true;
        at += bytes;
    }
    if (appended) updateString();
    // Detaching comes last, so the text before the newline is already stored and shown.
    if (pressedReturn) detachWithIME();
}

void EditBox::deleteBackward() {
    if (content.empty() || inputCount <= 0) return;
    // Steps back from the last byte to the character's lead byte: for "a我", 4 bytes long, start
    // goes from 3 to 1 and three bytes are erased.
    std::size_t start = content.size() - 1;
    while (start > 0 && utf8::isContinuation(content[start])) --start;
    inputCount -= static_cast<int>(content.size() - start);
    content.erase(start);
    updateString();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    // A newer dialog's mask lies over this box: the touch is that dialog's.
    const bool covered = Dialog::layerOf(this) > Dialog::msDialogLayer;
    if (!covered && Rect::of({}, getContentSize()).contains(convertToNodeSpace(touch.location))) {
        attachWithIME();
        return true;
    }
    // A covered box comes here too, even for a touch within its bounds, and gives up the keyboard.
    detachWithIME();
    return false;
}

Node* EditBox::root() const {
    const Node* node = this;
    while (node->getParent()) node = node->getParent();
    return const_cast<Node*>(node);
}

void EditBox::keyboardWillShow(Rect area) {
    if (currentEditBox != this) return;
    // Any earlier lift is undone before measuring. Otherwise a second notice, as when the keyboard
    // changes height, would measure a box that is already raised.
    dropLift();
    // The keyboard's area is given in the world already, visible area included.
    const float boxY = convertToWorldSpace({}).y;
    if (area.isEmpty() || area.top() <= boxY) return;
    // With the keyboard's top at 300 and the box's origin at 100 the shift is 204, which puts the
    // origin at 304.
    keyboardShift = area.top() - boxY + kKeyboardMargin;
    liftedRoot = root();
    liftedRoot->setPositionY(liftedRoot->getPosition().y + keyboardShift);
}

void EditBox::keyboardWillHide() {
    if (currentEditBox == this) dropLift();
}

void EditBox::dropLift() {
    // Subtracting the shift keeps other movement of the node since the lift. The weak reference
    // covers a node that is already gone, and the zero below makes a repeated call harmless.
    if (keyboardShift != 0)
        if (Node* lifted = liftedRoot.get()) lifted->setPositionY(lifted->getPosition().y - keyboardShift);
    keyboardShift = 0;
    liftedRoot = nullptr;
}

void EditBox::onEnter() {
    schedule(kBlinkTimer, kBlinkSeconds, [this] {
        if (caretPhase != -1) caretPhase = 1 - caretPhase;
        updateCaret();
    });
}

void EditBox::onExit() {
    // Leaving with the keyboard would leave the one scene lifted for good.
    detachWithIME();
    // This lowers the node remembered in liftedRoot, so it does not depend on the box's present
    // parent.
    dropLift();
    if (currentEditBox == this) currentEditBox = nullptr;
    unschedule(kBlinkTimer);
}

} // namespace velmora
