// The arithmetic of the world map, apart from its nodes: which maps are open, where the view starts, what the corner
// column and the raid countdown show.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"

namespace velmora::worldmap {

inline constexpr Size kWorldSize{1800, 1280};
inline constexpr int kLastMapNumber = 24;

// Maps 1 to this many are open at that stage progress (map × 100 + stage).
constexpr int unlockedMaps(int progress) {
    return progress / 100;
}

// The map that the ring marks and the view turns to: the newest open one, and the last when all are done. Its index
// is 0-based; none before the first map opens or past the table's end.
std::optional<int> focusIndex(int unlocked, int mapCount);

// The view's start for a focus map at `at` whose cover is `cover` large (none for the first map).
Vec2 focusOffset(Vec2 at, std::optional<Size> cover);
// The ring's place, and that of the node on the map, for the same map.
Vec2 ringPosition(Vec2 at, std::optional<Size> cover);
Vec2 nodePosition(Vec2 at, std::optional<Size> cover);

// The corner column: each node stands where the one above it would, when that one has gone.
struct CornerColumn {
    float openTestY, bindBoxY;
};
CornerColumn stackCorners(float firstChargeY, bool firstChargeTaken, bool openTestTaken);

// A zoomed-out map keeps its offset within these bounds.
Vec2 zoomedOutOffset(Vec2 offset);

} // namespace velmora::worldmap
