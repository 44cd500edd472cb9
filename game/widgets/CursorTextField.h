// A text field that holds at most a number of characters; a tap on it takes the keyboard, a tap elsewhere lets go.
#pragma once

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/text/Label.h"
#include "game/core/Engine.h"

namespace velmora {

// UTF-8 into 16-bit units: one for each sequence of one to three bytes, none for longer ones or stray continuation
// bytes. Returns the units, or -1 when textLength is negative or the units found in the first textLength bytes would
// exceed outCapacity.
int Utf82Unicode(std::u16string& out, int outCapacity, std::string_view text, int textLength);

class CursorTextField : public Label, public KeyboardReceiver {
public:
    static constexpr int kTouchPriority = -60;
    static constexpr float kDefaultWidth = 400, kDefaultMaxLength = 38;

    static Ref<CursorTextField> textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                         float fontSize);
    CursorTextField();

    const std::string& getInputText() const { return inputText; }
    // Shows the text, and empties what was typed.
    void setInpuntText(const std::string& text);
    void setInputWidth(float width) { inputWidth = width; }
    void setInputMaxLength(float length) { inputMaxLength = length; }
    // The label's box centred on the field.
    Rect getRect() const;
    bool isInTextField(const Touch& touch) const;
    void openIME() { Keyboard::shared().attach(*this); }
    void closeIME() { Keyboard::shared().detach(*this); }
    bool isEditing() const { return Keyboard::shared().getReceiver() == this; }

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override { closeIME(); }

private:
    void show();
    int characters() const;

    Vec2 touchStart{-1, -1};
    float inputWidth = kDefaultWidth;
    float inputMaxLength = kDefaultMaxLength;
    std::string inputText, placeholder;
};

} // namespace velmora
