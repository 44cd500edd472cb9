// Tweens that bend the time of another.
#include <numbers>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

class Eased : public Tween {
public:
    Eased(Ref<Tween> inner, std::function<float(float)> curve)
        : Tween(inner->getDuration()), mInner(std::move(inner)), mCurve(std::move(curve)) {}

    void begin(Node& node) override { mInner->begin(node); }
    void apply(Node& node, float progress) override { mInner->apply(node, mCurve(progress)); }
    void stop(Node& node) override { mInner->stop(node); }

    Ref<Tween> opposite() const override {
        const Ref<Tween> inner = mInner->opposite();
        return inner ? ease(inner, [curve = mCurve](float t) { return 1 - curve(1 - t); }) : nullptr;
    }

    // An elastic or bouncing curve overshoots: the inner tween is followed over the whole part of its progress that
    // the curve passes through.
    void reachScaleOver(ScaleReach& reach, float lowest, float highest) const override {
        constexpr int kSamples = 64;
        float least = mCurve(lowest), most = least;
        for (int i = 1; i <= kSamples; ++i) {
            const float progress = mCurve(std::lerp(lowest, highest, static_cast<float>(i) / kSamples));
            least = std::min(least, progress);
            most = std::max(most, progress);
        }
        mInner->reachScaleOver(reach, least, most);
    }

private:
    Ref<Tween> mInner;
    std::function<float(float)> mCurve;
};

// A tween without an opposite, played backwards: it passes the same scales and ends where the inner one began.
class Reversed final : public Eased {
public:
    explicit Reversed(Ref<Tween> inner) : Eased(std::move(inner), [](float t) { return 1 - t; }) {}

    void reachScaleOver(ScaleReach& reach, float lowest, float highest) const override {
        const float start = reach.scale;
        Eased::reachScaleOver(reach, lowest, highest);
        reach.scale = start;
    }
};

// A fall and three ever smaller hops, all arcs of one parabola.
float bounce(float t) {
    struct Arc {
        float end, middle, depth;
    };
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
    const float x = t * std::rbegin(kArcs)->end;
    for (const Arc& arc : kArcs)
        if (x < arc.end) return 1 - arc.depth + (x - arc.middle) * (x - arc.middle);
    return 1;
}

} // namespace

Ref<Tween> ease(Ref<Tween> action, std::function<float(float)> curve) {
    return make<Eased>(std::move(action), std::move(curve));
}

Ref<Tween> easeIn(Ref<Tween> action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(std::max(t, 0.0f), rate); });
}

Ref<Tween> easeOut(Ref<Tween> action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

Ref<Tween> easeExponentialOut(Ref<Tween> action) {
    return ease(std::move(action), [](float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); });
}

Ref<Tween> easeElasticOut(Ref<Tween> action, float period) {
    return ease(std::move(action), [period](float t) {
        return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
    });
}

Ref<Tween> easeBounceOut(Ref<Tween> action) {
    return ease(std::move(action), bounce);
}

Ref<Tween> reverse(const Ref<Tween>& action) {
    if (Ref<Tween> opposite = action->opposite()) return opposite;
    return make<Reversed>(action);
}

} // namespace engine::act
