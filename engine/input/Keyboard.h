// The keys: typed text goes to the one receiver that holds the keyboard, and the back key to its handler.
#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace engine {

class KeyboardReceiver {
public:
    // Well-formed UTF-8. Return arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}
    // `area` is the part of the world that the keyboard will cover.
    virtual void keyboardWillShow(Rect /*area*/) {}
    // Also sent when the receiver lets go of a keyboard that is showing.
    virtual void keyboardWillHide() {}

protected:
    virtual ~KeyboardReceiver();

private:
    friend class Keyboard;
    class Keyboard* mKeyboard = nullptr;
};

class Keyboard : public Singleton<Keyboard> {
public:
    ~Keyboard();

    // Takes the keyboard from whoever holds it.
    void attach(KeyboardReceiver& receiver);
    // Does nothing unless the receiver holds the keyboard.
    void detach(KeyboardReceiver& receiver);
    KeyboardReceiver* getReceiver() const { return mReceiver; }
    void setBackHandler(Callback<> handler) { mBackHandler = std::move(handler); }

    // The host's side. The hook tells it to open (true) or close its keyboard.
    void setHostHook(Callback<bool> hook) { mHostHook = std::move(hook); }
    void insertText(std::string_view text);
    void deleteBackward();
    void willShow(Rect area);
    void willHide();
    // While text is being typed, the back key only ends that.
    void pressBack();

private:
    void release();

    KeyboardReceiver* mReceiver = nullptr;
    std::optional<Rect> mArea;
    Callback<bool> mHostHook;
    Callback<> mBackHandler;
};

} // namespace engine
