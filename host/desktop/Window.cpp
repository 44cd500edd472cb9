/*
 * Starts SDL's video and opens a resizable window with an OpenGL ES 2 context. Display has to
 * exist first, then comfortableSize() can propose a size and Window can be built from it. Sizes
 * are in desktop points until sizeInPixels() or toPixels() converts them.
 */
#include "host/desktop/Window.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace host {
namespace {

constexpr SDL_Point kLayoutSize{640, 960};
constexpr SDL_Point kSmallestSize{160, 240};
constexpr double kShareOfDisplay = 0.9;

// Called straight after the step it checks, since SDL_GetError() reports the latest failure.
void require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", step, SDL_GetError()));
}

} // namespace

Display::Display() {
    // Hints come before SDL_Init so that they are in place when the video driver starts.
    SDL_SetHint(SDL_HINT_APP_NAME, "Velmora");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "open the display");
}

Window::Window(int width, int height) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    mWindow.reset(SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    require(mWindow != nullptr, "open a window");
    // A window asked to be smaller than the usual minimum keeps its own size as the limit: a width
    // of 100 gives 100, not 160.
    SDL_SetWindowMinimumSize(mWindow.get(), std::min(width, kSmallestSize.x), std::min(height, kSmallestSize.y));

    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    require(mContext != nullptr, "start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

SDL_Point Window::comfortableSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kLayoutSize;
    // The tighter side decides. A usable area of 1280 by 960 gives ratios 2 and 1, so the scale is
    // 0.9 and the window 576 by 864.
    const double scale = kShareOfDisplay * std::min(1.0 * room.w / kLayoutSize.x, 1.0 * room.h / kLayoutSize.y);
    return {static_cast<int>(kLayoutSize.x * scale), static_cast<int>(kLayoutSize.y * scale)};
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size;
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return size;
}

SDL_FPoint Window::toPixels(int x, int y) const {
    SDL_Point points;
    SDL_GetWindowSize(mWindow.get(), &points.x, &points.y);
    const SDL_Point pixels = sizeInPixels();
    // On a window 400 points and 800 pixels wide, x = 100 becomes 200.
    return {1.0F * x * pixels.x / points.x, 1.0F * y * pixels.y / points.y};
}

} // namespace host
