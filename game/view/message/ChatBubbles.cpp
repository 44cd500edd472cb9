/*
 * Computes the geometry of one chat row from the measured sizes of its text and time, without
 * touching any node.
 */
#include "game/view/message/ChatBubbles.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kPeerLeft = 80, kOwnRight = 520, kPadding = 10, kInset = 5, kGap = 10, kAvatarDrop = 65;
constexpr float kOwnAvatarX = 540;

} // namespace

BubblePlace placeBubble(float y, engine::Size text, engine::Size time, bool fromPeer) {
    const float width = std::floor(std::max(text.width, time.width));
    BubblePlace place;
    // The wider of the two labels sets the width. Text 100 by 20 with a time 60 by 20 gives a
    // bubble of 120 by 50.
    place.bubbleSize = {width + 2 * kPadding, text.height + time.height + kPadding};
    const float timeY = y + text.height + kInset;
    if (fromPeer) {
        place.text = {kPeerLeft, y + kInset};
        place.time = {kPeerLeft, timeY};
        place.bubble = {kPeerLeft - kPadding, y};
        place.avatar = {0, y + place.bubbleSize.height - kAvatarDrop};
    } else {
        place.text = {kOwnRight - text.width, y + kInset};
        place.time = {kOwnRight - time.width, timeY};
        place.bubble = {kOwnRight - kPadding - width, y};
        place.avatar = {kOwnAvatarX, y + place.bubbleSize.height - kAvatarDrop};
    }
    // With those sizes and y 0 this is 60, which leaves `kGap` above the bubble's top at 50.
    place.nextY = std::floor(y + text.height + time.height + 2 * kGap);
    return place;
}

} // namespace velmora
