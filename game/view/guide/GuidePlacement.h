// Where the guide stands over a lesson's step: her panel and her picture clear of all that the step points at and of
// the texts and buttons of the dialog on top, as near as may be to where the lesson would have her.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"

namespace velmora {

struct GuideShape {
    Size panel, figure; // at full size
};

struct GuidePlace {
    float scale = 1;
    Rect panel;                 // lower left corner and size, at that scale
    std::optional<Rect> figure; // none when no room is left for her picture
    std::size_t kept = 0;       // how many tiers she stands clear of; 0 when she stands where the lesson put her
};

// The room that she leaves around what she must not cover.
constexpr float kGuideClearance = 4;

// One rule for every step. `tiers` are what she must leave clear, the most needed first; she stands clear of all of
// them where there is room, else gives up the last tier, then the one before, down to the first. Within that, tried
// in turn, each at the panel's places nearest to `wanted` first: at full size with the picture on the panel (above it
// or below it, at its left end or its right), at full size with the picture wherever it is clear, then the same
// smaller, and last the panel alone. Where she has given up a tier, she takes of each of those the place that covers
// least of what she gave up (by area, the most needed tier first), the nearest of those, so that she still covers as
// little as she can. Where she can stand does not depend on `wanted`. `area` is the screen; a place fits when it lies
// inside it and overlaps nothing that is kept clear.
GuidePlace placeGuide(const GuideShape& shape, const Rect& area, const std::vector<std::vector<Rect>>& tiers,
                      Vec2 wanted);

} // namespace velmora
