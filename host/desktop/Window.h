// The game's window: resizable, at the display's full density, with a current OpenGL ES 2 context.
#pragma once

#include <memory>

#include <SDL.h>

namespace host {

class Window {
public:
    // The size is in the desktop's points. Throws when there is no display or no context.
    Window(int width, int height);

    // The largest upright window that leaves some room on the main display.
    static SDL_Point comfortableSize();

    SDL_Point sizeInPixels() const;
    // From the points of mouse events.
    SDL_FPoint toPixels(int x, int y) const;
    // Shows the frame, on the display's beat where it has one.
    void present() const { SDL_GL_SwapWindow(mWindow.get()); }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> mWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> mContext{nullptr, SDL_GL_DeleteContext};
};

// SDL's video system, for as long as this object lives. It must outlive every window.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { SDL_Quit(); }
};

} // namespace host
