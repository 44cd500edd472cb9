// Small operations on the pictures of a screen.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "game/core/Engine.h"

namespace velmora {

// Shows the sprite in grey, or in its colours again.
inline void graylightWithSprite(Sprite* sprite, bool grey) {
    if (sprite) sprite->setGray(grey);
}

enum class ReplacePic { AddOnTop = 0, Swap = 1 };

// Swap: a sprite takes the picture and keeps its size. AddOnTop: the picture, stretched over the node, is added to it
// as a child.
void gReplacePic(const std::string& file, Node* node, ReplacePic how);

// The game's diagnostic lines. They are written nowhere, so that no secret can reach a log through them.
template <class... Args>
void printLog(const char* /*format*/, const Args&... /*args*/) {}

} // namespace velmora
