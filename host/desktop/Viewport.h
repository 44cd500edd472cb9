// The part of the window that the game is drawn in.
#pragma once

#include <algorithm>
#include <cmath>

#include <SDL_rect.h>

namespace host {

// Screens are laid out once, so a window of other proportions than at the launch gets bars at two sides.
// The result counts from the top left.
inline SDL_Rect fitInside(SDL_Point window, SDL_Point launchSize) {
    const double scale = std::min(1.0 * window.x / launchSize.x, 1.0 * window.y / launchSize.y);
    const auto scaled = [scale](int side) { return static_cast<int>(std::lround(side * scale)); };
    const int width = scaled(launchSize.x), height = scaled(launchSize.y);
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

} // namespace host
