// Points, sizes, rectangles and the transforms between spaces. The origin is bottom left, and y points up.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so results of different calculations may differ by
    // rounding.
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    // A negative width or height counts as empty too.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that share just an edge do not intersect, although `contains` accepts a point on
    // that edge for both.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    constexpr Rect intersection(const Rect& other) const {
        // Spans 0 to 4 and 3 to 8 give left 3 and width 1. Spans 0 to 4 and 6 to 8 would give
        // width -2, which is raised to 0, so separate rectangles yield an empty one whose origin
        // may lie outside both.
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults make the identity, which leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The smallest upright rectangle around the mapped one.
    constexpr Rect apply(const Rect& r) const {
        const Vec2 corner = apply(r.origin());
        // The two sides as mapped, without the shift. Their negative parts push the corner left or
        // down, and their absolute values add up to the new size. A quarter turn (a 0, b 1, c -1,
        // d 0) of a 4 by 2 rectangle at the origin gives across (0, 4) and up (-2, 0), hence x -2,
        // y 0, width 2, height 4.
        const Vec2 across{a * r.width, b * r.width}, up{c * r.height, d * r.height};
        return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
                std::max(across.x, -across.x) + std::max(up.x, -up.x),
                std::max(across.y, -across.y) + std::max(up.y, -up.y)};
    }

    // How much the axis that is stretched most is stretched.
    float largestScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift is itself scaled and turned by this transform. A scale of 2 with tx 10,
        // times an inner tx of 3, gives 16. Swapping the operands generally gives another result.
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    // A space scaled to nothing has no inverse: every point then maps far outside it.
    constexpr Transform inverse() const {
        constexpr float kNowhere = -1e7f;
        const float det = a * d - b * c;
        // Dividing by zero would give infinities or NaN. With all factors 0, each finite point
        // lands on the same far spot, so a hit test against an ordinary rectangle fails.
        if (det == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
        // Scale 2 with tx 10 has det 4 and inverts to scale 0.5 with tx -5, which takes 16 back to
        // 3.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace engine
