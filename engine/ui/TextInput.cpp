/*
 * Keeps one line of UTF-8 text and draws it anew from its own state. Changes of the text, font
 * size, input size, mask and editing state all end in showText, which places label, placeholder
 * and caret. A touch inside attaches the input to the shared Keyboard, whose calls then add or
 * remove characters and switch the editing on and off. While the keyboard is up the scene may be
 * raised, and it is lowered again by the same amount.
 */
#include "engine/ui/TextInput.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr const char* kBlinkTimer = "caret";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kMargin = 8, kCaretWidth = 2;
constexpr Color kPlaceholderColor{150, 144, 160};

bool startsCharacter(char byte) {
    // UTF-8 marks the second and later bytes of a character with the top bits 10. In é, bytes C3
    // A9, only C3 passes, so it counts as one character.
    return (byte & 0xC0) != 0x80;
}

int lengthOf(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

// Hears every touch before anything can swallow it, so that a button's handler already finds the editing ended.
class OutsideTouchWatch : public Node {
public:
    explicit OutsideTouchWatch(TextInput& input) : mInput(input) {
        setTouchPriority(std::numeric_limits<int>::min());
        setTouchEnabled(true);
    }

    bool isOfferedTouchAt(Vec2) const override { return mInput.isEditing(); }
    bool onTouchBegan(const Touch& touch) override { return !mInput.containsWorldPoint(touch.location); }
    // Not at the start of the touch: the scene may drop back, away from under the finger.
    void onTouchEnded(const Touch&) override { Keyboard::shared().detach(mInput); }

private:
    TextInput& mInput;
};

} // namespace

Ref<TextInput> TextInput::create(Size size, const Ref<Node>& background) {
    auto input = make<TextInput>();
    input->mBackground = input->addChild(background, -1);
    input->setContentSize(size);
    return input;
}

TextInput::TextInput()
    : mWindow(addChild(ClipNode::create())), mLabel(mWindow->addChild(Label::create())),
      mPlaceholder(mWindow->addChild(Label::create())), mCaret(mWindow->addChild(ColorLayer::create(kWhite))) {
    setAnchorPoint({0.5f, 0.5f});
    mLabel->setAnchorPoint({0, 0.5f});
    mPlaceholder->setAnchorPoint({0, 0.5f});
    mPlaceholder->setColor(kPlaceholderColor);
    addChild(make<OutsideTouchWatch>(*this))->setSwallowsTouches(false);
    setTouchEnabled(true);
    showText();
}

void TextInput::setText(std::string text) {
    mText = std::move(text);
    showText();
}

void TextInput::setPlaceholder(std::string text) {
    mPlaceholder->setString(std::move(text));
}

void TextInput::setPlaceholderColor(Color color) {
    mPlaceholder->setColor(color);
}

void TextInput::setFontSize(float size) {
    mLabel->setFontSize(size);
    mPlaceholder->setFontSize(size);
    showText();
}

void TextInput::setFontColor(Color color) {
    mLabel->setColor(color);
    mCaret->setColor(color);
}

void TextInput::setMasked(bool masked) {
    mMasked = masked;
    showText();
}

void TextInput::setContentSize(Size size) {
    Node::setContentSize(size);
    mWindow->setPosition({kMargin, 0});
    mWindow->setContentSize({std::max(size.width - 2 * kMargin, 0.0f), size.height});
    mPlaceholder->setFitWidth(mWindow->getContentSize().width);
    if (mBackground) {
        mBackground->setAnchorPoint({});
        mBackground->setPosition({});
        mBackground->setContentSize(size);
    }
    showText();
}

void TextInput::showText() {
    const Size window = mWindow->getContentSize();
    mLabel->setString(mMasked ? std::string(lengthOf(mText), '*') : mText);
    const float width = mLabel->getContentSize().width, height = mLabel->getFontSize();
    // While editing, a line too long for the window is shifted left so that its end and the caret
    // stay in view. With a window of 200 and text of 250 the result is 200 - 250 - 2 = -52, and
    // the caret covers 198 to 200. Text of 100 gives 98, cut to 0.
    const float left = mEditing ? std::min(window.width - width - kCaretWidth, 0.0f) : 0;
    mLabel->setPosition({left, window.height / 2});
    mPlaceholder->setPosition({0, window.height / 2});
    mPlaceholder->setVisible(mText.empty());
    mCaret->setContentSize({kCaretWidth, height});
    mCaret->setPosition({left + width, (window.height - height) / 2});
    mCaret->setVisible(mEditing);
}

bool TextInput::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    Keyboard::shared().attach(*this);
    return true;
}

void TextInput::insertText(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    int length = lengthOf(mText);
    for (const char byte : text.substr(0, lineEnd)) {
        // Without the cast, a signed char would make the bytes of non-ASCII characters negative,
        // and they would be dropped as control characters.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // The check falls on a character's first byte, so the limit never leaves half a character.
        // With a limit of 3 and two present, "cd" adds c and stops at d.
        if (startsCharacter(byte) && ++length > mMaxLength && mMaxLength > 0) break;
        mText += byte;
    }
    showText();
    if (lineEnd != std::string_view::npos) Keyboard::shared().detach(*this);
}

void TextInput::deleteBackward() {
    while (!mText.empty() && !startsCharacter(mText.back())) mText.pop_back();
    if (!mText.empty()) mText.pop_back();
    showText();
}

void TextInput::didAttachWithIME() {
    mEditing = true;
    schedule(kBlinkTimer, kBlinkSeconds, [this] { mCaret->setVisible(!mCaret->isVisible()); });
    showText();
}

void TextInput::didDetachWithIME() {
    mEditing = false;
    unschedule(kBlinkTimer);
    showText();
    // Runs last, so that the handler finds isEditing false and the caret gone.
    mEditingEnded(*this);
}

void TextInput::keyboardWillShow(Rect area) {
    // Undoes an earlier lift first: a second call would otherwise add to it, and worldBox would be
    // measured in a raised scene.
    keyboardWillHide();
    mLiftedScene = Director::shared().getScene();
    // Keyboard top at 400 and input bottom at 300 give 400 + 8 - 300 = 108; an input at 500 gives
    // a negative value, cut to 0.
    mLift = area.isEmpty() ? 0 : std::max(area.top() + kMargin - worldBox().y, 0.0f);
    if (mLiftedScene) mLiftedScene->setPositionY(mLiftedScene->getPosition().y + mLift);
}

void TextInput::keyboardWillHide() {
    if (mLiftedScene) mLiftedScene->setPositionY(mLiftedScene->getPosition().y - mLift);
    mLiftedScene = nullptr;
}

} // namespace engine
