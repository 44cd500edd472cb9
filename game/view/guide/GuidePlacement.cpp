#include "game/view/guide/GuidePlacement.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kScales[] = {1, 0.85f, 0.7f};
constexpr float kPitch = 4;        // between two places of the panel tried
constexpr float kFigurePitch = 16; // between two places of a picture apart from its panel

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

bool fits(const Rect& place, const Rect& area, const std::vector<Rect>& keepClear) {
    return inside(place, area) &&
           std::ranges::none_of(keepClear, [&](const Rect& kept) { return place.intersects(kept); });
}

// Every step of `pitch` from `low` to `high`, nearest to `wanted` first (the lower of two as near). The steps do not
// depend on `wanted`, so whether a place fits does not either.
std::vector<float> nearestFirst(float low, float high, float wanted, float pitch) {
    std::vector<float> values;
    if (high < low) return values;
    for (float value = low; value <= high; value += pitch) values.push_back(value);
    if (values.back() < high) values.push_back(high);
    std::ranges::stable_sort(values, {}, [&](float value) { return std::abs(value - wanted); });
    return values;
}

// The picture on the panel: above it or below it, at its left end or its right.
std::vector<Rect> onPanel(const Rect& panel, Size figure) {
    const float left = panel.x, right = panel.right() - figure.width;
    const float above = panel.top(), below = panel.y - figure.height;
    return {Rect::of({left, above}, figure), Rect::of({right, above}, figure), Rect::of({left, below}, figure),
            Rect::of({right, below}, figure)};
}

struct Search {
    const Rect& area;
    const std::vector<Rect>& keepClear;
    Vec2 wanted;

    // The panel's places that fit, nearest to where the lesson wants it first: in the middle of the screen, or at
    // either side of it.
    std::vector<Rect> panels(Size size) const {
        std::vector<float> xs{area.x + (area.width - size.width) / 2};
        for (const float x : {area.x, area.right() - size.width})
            if (std::ranges::count(xs, x) == 0) xs.push_back(x);
        std::vector<Rect> found;
        for (const float y : nearestFirst(area.y, area.top() - size.height, wanted.y, kPitch))
            for (const float x : xs)
                if (const Rect panel = Rect::of({x, y}, size); fits(panel, area, keepClear)) found.push_back(panel);
        return found;
    }

    // A place for the picture alone, clear of the panel too, nearest to its place above the panel's left end.
    std::optional<Rect> apart(const Rect& panel, Size figure) const {
        std::vector<Rect> clear = keepClear;
        clear.push_back(panel);
        const Vec2 home{panel.x, panel.top()};
        std::optional<Rect> best;
        float bestDistance = 0;
        const std::vector<float> xs = nearestFirst(area.x, area.right() - figure.width, home.x, kFigurePitch);
        for (const float y : nearestFirst(area.y, area.top() - figure.height, home.y, kFigurePitch))
            for (const float x : xs) {
                const float distance = std::hypot(x - home.x, y - home.y);
                if (best && distance >= bestDistance) continue;
                if (const Rect place = Rect::of({x, y}, figure); fits(place, area, clear)) {
                    best = place;
                    bestDistance = distance;
                }
            }
        return best;
    }
};

} // namespace

GuidePlace placeGuide(const GuideShape& shape, const Rect& area, const std::vector<std::vector<Rect>>& tiers,
                      Vec2 wanted) {
    for (std::size_t kept = tiers.size(); kept > 0; --kept) {
        std::vector<Rect> clear;
        for (std::size_t tier = 0; tier < kept; ++tier)
            clear.insert(clear.end(), tiers[tier].begin(), tiers[tier].end());
        const Search search{area, clear, wanted};
        std::optional<GuidePlace> alone;
        for (const float scale : kScales) {
            const Size figure = shape.figure * scale;
            const std::vector<Rect> panels = search.panels(shape.panel * scale);
            for (const Rect& panel : panels)
                for (const Rect& place : onPanel(panel, figure))
                    if (fits(place, area, clear)) return {scale, panel, place, kept};
            if (panels.empty()) continue;
            if (const auto place = search.apart(panels.front(), figure)) return {scale, panels.front(), place, kept};
            if (!alone) alone = GuidePlace{scale, panels.front(), std::nullopt, kept};
        }
        if (alone) return *alone;
    }
    return {1, Rect::of(wanted, shape.panel), Rect::of({wanted.x, wanted.y + shape.panel.height}, shape.figure), 0};
}

} // namespace velmora
