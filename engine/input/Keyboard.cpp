/*
 * Links the keyboard with at most one receiver. Each side points to the other, and either's
 * destructor clears the link, so no dangling pointer remains. Input from the host goes to the
 * receiver, if there is one.
 */
#include "engine/input/Keyboard.h"

#include <string>
#include <utility>

#include <utf8cpp/utf8.h>

namespace engine {

// The derived part is already gone here, so the farewell calls reach this class's own empty
// versions.
KeyboardReceiver::~KeyboardReceiver() {
    if (mKeyboard) mKeyboard->detach(*this);
}

Keyboard::~Keyboard() {
    if (mReceiver) mReceiver->mKeyboard = nullptr;
}

void Keyboard::attach(KeyboardReceiver& receiver) {
    // Releasing calls the old receiver, which may attach yet another, so it is repeated until
    // nobody holds the keyboard.
    if (mReceiver != &receiver) {
        while (mReceiver) release();
        mReceiver = &receiver;
        receiver.mKeyboard = this;
        receiver.didAttachWithIME();
        if (mArea) receiver.keyboardWillShow(*mArea);
    }
    mHostHook(true); // even for the holder: the player may have put the keyboard away
}

void Keyboard::detach(KeyboardReceiver& receiver) {
    if (mReceiver != &receiver) return;
    release();
    // The receiver's farewell may have attached another one, which still needs the host's
    // keyboard.
    if (!mReceiver) mHostHook(false);
}

// Needs a holder. Both pointers are cleared before the calls, so that the receiver can attach
// again from within them.
void Keyboard::release() {
    KeyboardReceiver* receiver = std::exchange(mReceiver, nullptr);
    receiver->mKeyboard = nullptr;
    if (mArea) receiver->keyboardWillHide();
    receiver->didDetachWithIME();
}

void Keyboard::insertText(std::string_view text) {
    std::string sound;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(sound));
    if (mReceiver) mReceiver->insertText(sound);
}

void Keyboard::deleteBackward() {
    if (mReceiver) mReceiver->deleteBackward();
}

void Keyboard::willShow(Rect area) {
    mArea = area;
    if (mReceiver) mReceiver->keyboardWillShow(area);
}

void Keyboard::willHide() {
    mArea.reset();
    if (mReceiver) mReceiver->keyboardWillHide();
}

void Keyboard::pressBack() {
    if (mReceiver)
        detach(*mReceiver);
    else
        mBackHandler();
}

} // namespace engine
