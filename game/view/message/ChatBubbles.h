// Where the nodes of one chat line go: the other player's lines on the left, the player's own on the right, each
// line above the one before. Positions are of the nodes' bottom left corners in the list.
#pragma once

#include "engine/base/Geometry.h"

namespace velmora {

struct BubblePlace {
    engine::Vec2 text, time, bubble, avatar;
    engine::Size bubbleSize;
    float nextY = 0; // where the next line starts
};

BubblePlace placeBubble(float y, engine::Size text, engine::Size time, bool fromPeer);

} // namespace velmora
