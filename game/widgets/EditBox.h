// The game's own text box for chat and messages: typed text up to a number of bytes, a placeholder while empty, a
// caret while it holds the keyboard, and a lift of the whole screen while the keyboard would cover it.
#pragma once

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/scene/ClipNode.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace velmora {

class EditBox : public ClipNode, public KeyboardReceiver {
public:
    enum TYPE : std::int32_t { kPlain = 1, kPassword = 2 };

    static constexpr int kDefaultMaxChar = 64, kChatMaxChar = 350;
    static constexpr int kTouchPriority = -128;
    static constexpr float kBlinkSeconds = 0.5f;
    // How far above the keyboard's top edge the box's origin ends up.
    static constexpr float kKeyboardMargin = 4;

    // The box that last took the keyboard; only compared, and cleared when it leaves the scene.
    static inline EditBox* currentEditBox = nullptr;

    // Any of the three nodes may be null.
    static Ref<EditBox> create(Size size, const Ref<Label>& label, const Ref<Label>& placeholderLabel,
                               const Ref<Node>& background = nullptr, TYPE type = kPlain);
    // The box of the chat and message dialogs: labels of size 20, the "inputTip" placeholder and 350 bytes.
    static Ref<EditBox> createForChat(Size size);
    EditBox();
    ~EditBox() override;

    void setString(const std::string& text);
    const std::string& getContentText() const { return content; }
    void setMaxChar(int n) { maxChar = n; }
    int getMaxChar() const { return maxChar; }
    void setType(TYPE type);
    TYPE getType() const { return type; }
    void setContentSize(Size size) override;
    // These neither add the label as a child nor remove the earlier one.
    void setLabel(const Ref<Label>& label);
    void setPlaceholderLabel(const Ref<Label>& label);
    void setBackground(const Ref<Node>& node);

    void attachWithIME();
    void detachWithIME();
    bool canAttachWithIME() const { return true; }
    bool canDetachWithIME() const { return true; }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void keyboardWillShow(Rect area) override;
    void keyboardWillHide() override;
    void keyboardDidShow(Rect) {}
    void keyboardDidHide() {}

    // It hears touches outside its own box too, so that such a touch lets the keyboard go.
    bool isOfferedTouchAt(Vec2) const override { return isShown(); }
    bool onTouchBegan(const Touch& touch) override;

    // -1 while it does not hold the keyboard, else 0 or 1.
    int getCaretPhase() const { return caretPhase; }
    int getInputCount() const { return inputCount; }
    float getKeyboardShift() const { return keyboardShift; }
    Label* getLabel() const { return label.get(); }
    Label* getPlaceholderLabel() const { return placeholderLabel.get(); }
    Node* getCaret() const { return caret; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateString();
    void updateCaret();
    Node* root() const;
    void dropLift();

    Ref<Node> background;
    Ref<Label> label, placeholderLabel;
    Node* caret;
    std::string content;
    TYPE type = kPlain;
    int caretPhase = -1;
    int maxChar = kDefaultMaxChar;
    float keyboardShift = 0;
    Weak<Node> liftedRoot;
    // Always the number of bytes in `content`, so that the stars of a password match the text.
    int inputCount = 0;
};

} // namespace velmora
