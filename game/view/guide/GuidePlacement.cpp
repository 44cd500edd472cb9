#include "game/view/guide/GuidePlacement.h"

#include <algorithm>
#include <cmath>
#include <span>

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

// How much of each tier that she no longer keeps clear a place covers, the most needed first: the less, the better.
using Cover = std::vector<float>;

Cover& operator+=(Cover& a, const Cover& b) {
    for (std::size_t tier = 0; tier < a.size(); ++tier) a[tier] += b[tier];
    return a;
}

bool isNone(const Cover& cover) {
    return std::ranges::all_of(cover, [](float area) { return area == 0; });
}

struct Search {
    const Rect& area;
    const std::vector<Rect>& keepClear;
    std::span<const std::vector<Rect>> dropped;
    Vec2 wanted;

    Cover coverOf(const Rect& place) const {
        Cover cover;
        for (const std::vector<Rect>& tier : dropped) {
            float covered = 0;
            for (const Rect& box : tier)
                if (const Rect both = place.intersection(box); !both.isEmpty()) covered += both.width * both.height;
            cover.push_back(covered);
        }
        return cover;
    }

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

    // The panel with her picture on it that covers least of what she no longer keeps clear, the nearest of those.
    std::optional<std::pair<Rect, Rect>> together(const std::vector<Rect>& panels, Size figure) const {
        std::optional<std::pair<Rect, Rect>> best;
        Cover least;
        for (const Rect& panel : panels)
            for (const Rect& place : onPanel(panel, figure)) {
                if (!fits(place, area, keepClear)) continue;
                Cover cover = coverOf(panel);
                cover += coverOf(place);
                if (best && !(cover < least)) continue;
                best = {panel, place};
                least = cover;
                if (isNone(least)) return best;
            }
        return best;
    }

    // The panel alone that covers least, the nearest of those.
    Rect leastCovering(const std::vector<Rect>& panels) const {
        const Rect* best = &panels.front();
        Cover least = coverOf(*best);
        for (const Rect& panel : panels) {
            if (isNone(least)) break;
            if (Cover cover = coverOf(panel); cover < least) {
                best = &panel;
                least = std::move(cover);
            }
        }
        return *best;
    }

    // A place for the picture alone, clear of the panel too, that covers least, nearest to its place above the
    // panel's left end.
    std::optional<Rect> apart(const Rect& panel, Size figure) const {
        std::vector<Rect> clear = keepClear;
        clear.push_back(panel);
        const Vec2 home{panel.x, panel.top()};
        std::optional<Rect> best;
        Cover least;
        float bestDistance = 0;
        const std::vector<float> xs = nearestFirst(area.x, area.right() - figure.width, home.x, kFigurePitch);
        for (const float y : nearestFirst(area.y, area.top() - figure.height, home.y, kFigurePitch))
            for (const float x : xs) {
                const float distance = std::hypot(x - home.x, y - home.y);
                if (best && isNone(least) && distance >= bestDistance) continue;
                const Rect place = Rect::of({x, y}, figure);
                if (!fits(place, area, clear)) continue;
                Cover cover = coverOf(place);
                if (best && (least < cover || (cover == least && distance >= bestDistance))) continue;
                best = place;
                least = std::move(cover);
                bestDistance = distance;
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
        const Search search{area, clear, std::span(tiers).subspan(kept), wanted};
        std::optional<GuidePlace> alone;
        for (const float scale : kScales) {
            const Size figure = shape.figure * scale;
            const std::vector<Rect> panels = search.panels(shape.panel * scale);
            if (panels.empty()) continue;
            if (const auto both = search.together(panels, figure)) return {scale, both->first, both->second, kept};
            const Rect panel = search.leastCovering(panels);
            if (const auto place = search.apart(panel, figure)) return {scale, panel, place, kept};
            if (!alone) alone = GuidePlace{scale, panel, std::nullopt, kept};
        }
        if (alone) return *alone;
    }
    return {1, Rect::of(wanted, shape.panel), Rect::of({wanted.x, wanted.y + shape.panel.height}, shape.figure), 0};
}

} // namespace velmora
