#include "game/view/map/MapRules.h"

#include <algorithm>

namespace velmora::worldmap {
namespace {

// The view's bounds over the world at scale 1: its width less the view's, and its height less a tall view's.
constexpr float kMostLeft = -1160, kMostDown = -509;
// Where the focus map's node sits within the view.
constexpr Vec2 kFirstFocus{120, 170}, kFocus{320, 385.5f};
// The first map has no cover: its node stands right of its picture's place.
constexpr Vec2 kFirstNode{195, 90}, kFirstRing{197, 90};
constexpr float kRingRight = 2;
constexpr float kZoomedRight = 1080, kZoomedUp = 2;

} // namespace

std::optional<int> focusIndex(int unlocked, int mapCount) {
    if (unlocked == kLastMapNumber + 1 && mapCount >= kLastMapNumber) return kLastMapNumber - 1;
    if (unlocked < 1 || unlocked > mapCount) return std::nullopt;
    return unlocked - 1;
}

Vec2 focusOffset(Vec2 at, std::optional<Size> cover) {
    const Vec2 aim = cover ? kFocus - at - Vec2{cover->width, cover->height} : kFirstFocus - at;
    return {std::clamp(aim.x, kMostLeft, 0.0f), std::clamp(aim.y, kMostDown, 0.0f)};
}

Vec2 ringPosition(Vec2 at, std::optional<Size> cover) {
    return cover ? at + Vec2{cover->width + kRingRight, cover->height} : at + kFirstRing;
}

Vec2 nodePosition(Vec2 at, std::optional<Size> cover) {
    return cover ? at + Vec2{cover->width, cover->height} : at + kFirstNode;
}

CornerColumn stackCorners(float firstChargeY, bool firstChargeTaken, bool openTestTaken) {
    constexpr float kFirstStep = 100, kSecondStep = 80;
    const float openTest = firstChargeTaken ? firstChargeY : firstChargeY - kFirstStep;
    return {openTest, openTestTaken ? openTest : openTest - kSecondStep};
}

Vec2 zoomedOutOffset(Vec2 offset) {
    return {std::clamp(offset.x, 0.0f, kZoomedRight), std::clamp(offset.y, 0.0f, kZoomedUp)};
}

} // namespace velmora::worldmap
