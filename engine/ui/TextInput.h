// One line of editable text. A touch on it takes the keyboard; Return, or a touch elsewhere, ends the editing.
#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;

class TextInput : public Node, public KeyboardReceiver {
public:
    // Anchored at its middle. The background, if any, takes the input's size.
    static Ref<TextInput> create(Size size, const Ref<Node>& background = nullptr);
    TextInput();

    const std::string& getText() const { return mText; }
    void setText(std::string text);
    void setPlaceholder(std::string text);
    void setPlaceholderColor(Color color);
    void setFontSize(float size);
    void setFontColor(Color color);
    void setMasked(bool masked);
    // In characters; 0 for no limit. It limits typing, not `setText`.
    void setMaxLength(int length) { mMaxLength = length; }
    void setEditingEndedHandler(Callback<TextInput&> handler) { mEditingEnded = std::move(handler); }
    bool isEditing() const { return mEditing; }

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    // The scene is lifted for as long as the keyboard would cover the input.
    void keyboardWillShow(Rect area) override;
    void keyboardWillHide() override;

protected:
    void onExit() override { Keyboard::shared().detach(*this); }

private:
    void showText();

    Node* mWindow;
    Label *mLabel, *mPlaceholder;
    Node* mCaret;
    Node* mBackground = nullptr;
    Weak<Node> mLiftedScene;
    Callback<TextInput&> mEditingEnded;
    std::string mText;
    float mLift = 0;
    int mMaxLength = 0;
    bool mMasked = false, mEditing = false;
};

} // namespace engine
