// The actions that change a node's place and looks over time.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

enum class Goal { By, To };

// Moves the node by differences, so that several moves can run together. Say a move by 10 from 0
// has put the node at 5, and something else pushes it to 8: the next `apply` shifts `mEnd` from 10
// to 13, and the node arrives there. A move to a fixed position shifts its end in the same way.
class Move : public Tween {
public:
    Move(float seconds, Goal goal, Vec2 value, float height = 0, int jumps = 0)
        : Tween(seconds), mGoal(goal), mValue(value), mHeight(height), mJumps(jumps) {}

    void begin(Node& node) override {
        mLast = node.getPosition();
        // Worked out at each start, so a kept action that runs again sets off from where the node
        // is then.
        mOffset = mGoal == Goal::To ? mValue - mLast : mValue;
        mEnd = mGoal == Goal::To ? mValue : mLast + mValue;
    }

    // Measured from the end, so that the node arrives exactly.
    void apply(Node& node, float progress) override {
        mEnd += node.getPosition() - mLast;
        // How far the current jump has come, from 0 to 1; 4 * hop * (1 - hop) then peaks at 1
        // halfway. With two jumps, progress 0.25 gives hop 0.5 and the full height, while progress
        // 1 gives hop 0, so the node lands. A plain move has no jumps and its hop stays 0.
        const float hop = std::fmod(progress * static_cast<float>(mJumps), 1.0f);
        mLast = mEnd - mOffset * (1 - progress) + Vec2{0, mHeight * 4 * hop * (1 - hop)};
        node.setPosition(mLast);
    }

    Ref<Tween> opposite() const override {
        // Also serves plain moves, whose height and jumps are 0. A move to a position has no
        // offset before it begins, so `reverse` plays it backwards instead.
        return mGoal == Goal::By ? jumpBy(getDuration(), -mValue, mHeight, mJumps) : nullptr;
    }

private:
    Goal mGoal;
    Vec2 mValue, mOffset, mEnd, mLast;
    float mHeight;
    int mJumps;
};

using Step = std::function<void(Node&, float progress)>;

// At its start, `plan` looks at the node and says how to change it.
class Change : public Tween {
public:
    using Plan = std::function<Step(const Node&)>;
    using Opposite = std::function<Ref<Tween>()>;
    // Where a scale of `from` ends.
    using ScaleGoal = std::function<float(float from)>;

    Change(float seconds, Plan plan, Opposite opposite, ScaleGoal scaleGoal)
        : Tween(seconds), mPlan(std::move(plan)), mOpposite(std::move(opposite)), mScaleGoal(std::move(scaleGoal)) {}

    // The plan runs at every start and its step captures the node's values of that moment, so a
    // second run does not reuse those of the first.
    void begin(Node& node) override { mStep = mPlan(node); }
    void apply(Node& node, float progress) override { mStep(node, progress); }
    Ref<Tween> opposite() const override { return mOpposite ? mOpposite() : nullptr; }

    void reachScaleOver(ScaleReach& reach, float lowest, float highest) const override {
        if (!mScaleGoal) return;
        const float from = reach.scale, to = mScaleGoal(from);
        // The scale changes linearly with progress, so the two ends of the range bound all that
        // lies between. From 1 to 2 with an easing that reaches 1.3, the most is 2.3, though the
        // run still ends at 2.
        for (const float progress : {lowest, highest}) reach.pass(std::lerp(from, to, progress));
        reach.pass(to);
        reach.scale = to;
    }

private:
    Plan mPlan;
    Opposite mOpposite;
    ScaleGoal mScaleGoal;
    Step mStep;
};

Ref<Tween> change(float seconds, Change::Plan plan, Change::Opposite opposite = {}, Change::ScaleGoal scaleGoal = {}) {
    return make<Change>(seconds, std::move(plan), std::move(opposite), std::move(scaleGoal));
}

// An easing may overshoot, and the cast alone would wrap: from 0 to 255 at progress 1.2 gives 306,
// which is held at 255.
std::uint8_t mixBytes(int from, int to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

Step scaling(const Node& start, Vec2 to) {
    return [from = Vec2{start.getScaleX(), start.getScaleY()}, to](Node& node, float progress) {
        node.setScaleX(std::lerp(from.x, to.x, progress));
        node.setScaleY(std::lerp(from.y, to.y, progress));
    };
}

Step turning(float from, float to) {
    return [=](Node& node, float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Step fading(int from, int to) {
    return [=](Node& node, float progress) { node.setOpacity(mixBytes(from, to, progress)); };
}

Step tinting(Color from, Color to) {
    return [=](Node& node, float t) {
        node.setColor({mixBytes(from.r, to.r, t), mixBytes(from.g, to.g, t), mixBytes(from.b, to.b, t)});
    };
}

} // namespace

Ref<Tween> moveBy(float seconds, Vec2 offset) {
    return make<Move>(seconds, Goal::By, offset);
}

Ref<Tween> moveTo(float seconds, Vec2 position) {
    return make<Move>(seconds, Goal::To, position);
}

Ref<Tween> jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return make<Move>(seconds, Goal::By, offset, height, jumps);
}

Ref<Tween> jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return make<Move>(seconds, Goal::To, position, height, jumps);
}

Ref<Tween> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Tween> scaleTo(float seconds, float x, float y) {
    const auto plan = [=](const Node& node) { return scaling(node, {x, y}); };
    // `ScaleReach` follows the larger of the two scales. The sign is dropped because a mirrored
    // node shows at the same size.
    return change(seconds, plan, {}, [larger = std::max(std::abs(x), std::abs(y))](float) { return larger; });
}

Ref<Tween> scaleBy(float seconds, float factor) {
    const auto plan = [=](const Node& node) {
        return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor);
    };
    return change(
        seconds, plan, [=] { return factor != 0 ? scaleBy(seconds, 1 / factor) : nullptr; },
        [factor](float from) { return from * std::abs(factor); });
}

Ref<Tween> rotateBy(float seconds, float degrees) {
    const auto plan = [=](const Node& node) { return turning(node.getRotation(), node.getRotation() + degrees); };
    // The target angle is not brought into one turn, so 720 degrees makes two full turns.
    return change(seconds, plan, [=] { return rotateBy(seconds, -degrees); });
}

Ref<Tween> rotateTo(float seconds, float degrees) {
    return change(seconds, [=](const Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference is -340 and its
        // remainder 20, so the turn runs from -10, which looks the same as 350, up to 10. Moving
        // the start rather than the end leaves the node at exactly `degrees`.
        return turning(degrees - std::remainder(degrees - node.getRotation(), 360.0f), degrees);
    });
}

Ref<Tween> fadeIn(float seconds) {
    return change(seconds, [](const Node&) { return fading(0, 255); });
}

Ref<Tween> fadeOut(float seconds) {
    return change(seconds, [](const Node&) { return fading(255, 0); });
}

Ref<Tween> fadeTo(float seconds, int opacity) {
    // The opacity is read when the run begins, not when the action is made.
    return change(seconds, [=](const Node& node) { return fading(node.getOpacity(), opacity); });
}

Ref<Tween> tintTo(float seconds, Color color) {
    return change(seconds, [=](const Node& node) { return tinting(node.getColor(), color); });
}

Ref<Tween> delay(float seconds) {
    // The empty callback does nothing when called, so what remains is the timing of `Tween`.
    return tween(seconds, {});
}

Ref<Tween> tween(float seconds, Callback<float> onProgress) {
    return change(seconds, [onProgress = std::move(onProgress)](const Node&) -> Step {
        return [onProgress](Node&, float progress) { onProgress(progress); };
    });
}

} // namespace engine::act
