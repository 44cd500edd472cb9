// Turns the mouse into a finger, and keys into typing and the back key.
#pragma once

#include <SDL.h>

#include "game/include/velmora.h"

namespace host {

class Window;

class Input {
public:
    explicit Input(const Window& window) : mWindow(window) {}

    // `viewport` is where the game is drawn, in pixels from the top left. Other kinds of event are ignored.
    void handle(const SDL_Event& event, const SDL_Rect& viewport);
    // For when the button's release may never arrive.
    void cancelTouch();
    // Turns typing, and with it the input method, on or off.
    void setTyping(bool typing);

private:
    void onButton(const SDL_MouseButtonEvent& button, const SDL_Rect& viewport);
    void onKey(const SDL_KeyboardEvent& key) const;
    void touch(VelmoraTouch phase, int x, int y, const SDL_Rect& viewport) const;

    const Window& mWindow;
    SDL_Point mLastClick{};
    bool mTouching = false, mComposing = false;
};

} // namespace host
