/*
 * Translates SDL mouse and keyboard events into library calls. A left press inside the viewport
 * begins a touch, and mTouching lets later motion and release through until the touch ends or is
 * cancelled. mComposing holds keys back while an input method is building text.
 */
#include "host/desktop/Input.h"

#include <utility>

#include "host/desktop/Window.h"

namespace host {
namespace {

constexpr int kLineHeight = 24; // points

} // namespace

void Input::handle(const SDL_Event& event, const SDL_Rect& viewport) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onButton(event.button, viewport);
    case SDL_MOUSEMOTION:
        // Motion with no button held is dropped, as a finger has no hover.
        if (mTouching) touch(VELMORA_TOUCH_MOVED, event.motion.x, event.motion.y, viewport);
        return;
    case SDL_KEYDOWN: return onKey(event.key);
    // Empty editing text means that the composition is over, so keys count again.
    case SDL_TEXTEDITING: mComposing = event.edit.text[0] != '\0'; return;
    case SDL_TEXTINPUT: mComposing = false; return velmora_insert_text(event.text.text);
    }
}

void Input::cancelTouch() {
    // Clearing the flag first means one cancel at most for each touch begun.
    if (std::exchange(mTouching, false)) velmora_touch(VELMORA_TOUCH_CANCELLED, 0, 0);
}

void Input::setTyping(bool typing) {
    mComposing = false;
    if (!typing) return SDL_StopTextInput();
    // The input method lists its candidates beside the click that began the typing.
    const SDL_Rect line{mLastClick.x, mLastClick.y, 1, kLineHeight};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&line);
}

void Input::onButton(const SDL_MouseButtonEvent& button, const SDL_Rect& viewport) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (button.state == SDL_RELEASED) {
        // A release counts even outside the viewport, so a drag that leaves it still ends.
        if (std::exchange(mTouching, false)) touch(VELMORA_TOUCH_ENDED, button.x, button.y, viewport);
        return;
    }
    // A second press with no release between them must not begin a touch inside another.
    cancelTouch();
    const SDL_FPoint at = mWindow.toPixels(button.x, button.y);
    const SDL_Point pixel{static_cast<int>(at.x), static_cast<int>(at.y)};
    if (!SDL_PointInRect(&pixel, &viewport)) return;
    // Kept in window points, the units that SDL's text input rectangle takes.
    mLastClick = {button.x, button.y};
    mTouching = true;
    touch(VELMORA_TOUCH_BEGAN, button.x, button.y, viewport);
}

void Input::onKey(const SDL_KeyboardEvent& key) const {
    if (mComposing) return; // the keys are the input method's
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE: return velmora_delete_backward();
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return velmora_insert_text("\n");
    case SDLK_ESCAPE:
        // Holding the key down goes back once only.
        if (!key.repeat) velmora_back_key();
        return;
    }
}

void Input::touch(VelmoraTouch phase, int x, int y, const SDL_Rect& viewport) const {
    const SDL_FPoint at = mWindow.toPixels(x, y);
    velmora_touch(phase, at.x - static_cast<float>(viewport.x), at.y - static_cast<float>(viewport.y));
}

} // namespace host
