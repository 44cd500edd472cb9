// Calls, and the actions that are made of others. Any step may stop the whole, or take its node off the scene.
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Finishes in its first step and hands back all of that step's time, so the next action of a
// sequence starts in the same frame.
class Call : public Action {
public:
    explicit Call(Callback<Node&> callback) : mCallback(std::move(callback)) {}

    void start(Node&) override {}
    std::optional<float> step(Node& node, float seconds) override {
        mCallback(node);
        return seconds;
    }

private:
    Callback<Node&> mCallback;
};

// An action inside another, which is told to stop exactly once for each start.
struct Part {
    Ref<Action> action;
    bool running = false;

    std::optional<float> step(Node& node, float seconds) {
        // The flag is set before `start`, so that a stop arriving from inside `start` or `step`
        // still reaches the action.
        if (!std::exchange(running, true)) action->start(node);
        const std::optional<float> left = action->step(node, seconds);
        // If the action's own step stopped the whole, `running` is already false and this second
        // stop does nothing.
        if (left) stop(node);
        return left;
    }
    void stop(Node& node) {
        if (std::exchange(running, false)) action->stop(node);
    }
};

class Compound : public Action {
public:
    explicit Compound(const std::vector<Ref<Action>>& actions) {
        for (const auto& action : actions)
            if (action) mParts.push_back({action});
    }

    void stop(Node& node) override {
        // Set before the parts are told, so that a `step` further up the call stack, whose part
        // caused this stop, sees it when that part returns.
        mStopped = true;
        for (Part& part : mParts) part.stop(node);
    }

protected:
    // Asked before a part is stepped, because the one before may have stopped this action or
    // removed the node.
    bool isInterrupted(const Node& node) const { return mStopped || !node.isOnScene(); }

    std::vector<Part> mParts;
    bool mStopped = false;
};

class Sequence : public Compound {
public:
    // Without a number of rounds it never ends.
    Sequence(const std::vector<Ref<Action>>& steps, std::optional<int> rounds) : Compound(steps), mRounds(rounds) {}

    void start(Node&) override {
        mStopped = false;
        mNext = 0;
        // An endless sequence stays at 1, since `step` counts down only when `mRounds` has a
        // value. With 0 rounds or fewer, the first `step` finishes without running anything.
        mRoundsLeft = mRounds.value_or(1);
    }

    std::optional<float> step(Node& node, float seconds) override {
        float leftBeforeRound = seconds;
        while (mRoundsLeft > 0 && !mParts.empty()) {
            if (isInterrupted(node)) return std::nullopt;
            const std::optional<float> left = mParts[mNext].step(node, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
            if (++mNext < mParts.size()) continue;
            // `Part::step` has already stopped each finished part, so the next round starts it
            // afresh.
            mNext = 0;
            if (mRounds)
                --mRoundsLeft;
            else if (seconds >= leftBeforeRound) // an endless round that takes no time runs once a frame
                return std::nullopt;
            leftBeforeRound = seconds;
        }
        return seconds;
    }

    // A second round starts where the first ended, which a pulse between two scales needs; later rounds repeat it.
    void reachScale(ScaleReach& reach) const override {
        for (int round = 0; round < std::min(mRounds.value_or(2), 2); ++round)
            for (const Part& part : mParts) part.action->reachScale(reach);
    }

private:
    std::optional<int> mRounds;
    int mRoundsLeft = 0;
    std::size_t mNext = 0;
};

// Each unfinished part gets the whole frame, and the run ends with the part that finishes last.
// With parts of 0.2 s and 0.5 s and frames of 0.3 s, the first part ends in frame one, the second
// in frame two with 0.1 s left, which is returned.
class Spawn : public Compound {
public:
    using Compound::Compound;

    void start(Node&) override {
        mStopped = false;
        mFinished.assign(mParts.size(), false);
    }

    std::optional<float> step(Node& node, float seconds) override {
        float leastLeft = seconds;
        for (std::size_t i = 0; i < mParts.size(); ++i) {
            if (mFinished[i]) continue;
            if (isInterrupted(node)) return std::nullopt;
            const std::optional<float> left = mParts[i].step(node, seconds);
            mFinished[i] = left.has_value();
            // A part that is still running counts as leaving 0.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return std::ranges::count(mFinished, false) == 0 ? std::optional(leastLeft) : std::nullopt;
    }

    // Every part from the same start; the run ends at the scale of the last part that scales.
    void reachScale(ScaleReach& reach) const override {
        const float start = reach.scale;
        float end = start;
        for (const Part& part : mParts) {
            ScaleReach own = reach;
            own.scale = start;
            part.action->reachScale(own);
            reach.pass(own.least);
            reach.pass(own.most);
            // A part that does not scale, such as a move, comes back with the start scale and must
            // not overwrite the end set by a part before it.
            if (own.scale != start) end = own.scale;
        }
        reach.scale = end;
    }

private:
    std::vector<bool> mFinished;
};

} // namespace

Ref<Action> call(Callback<Node&> callback) {
    return make<Call>(std::move(callback));
}

Ref<Action> show() {
    return call([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Ref<Action> place(Vec2 position) {
    return call([position](Node& node) { node.setPosition(position); });
}

Ref<Action> removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Ref<Action> sequence(const std::vector<Ref<Action>>& steps) {
    return make<Sequence>(steps, 1);
}

Ref<Action> spawn(const std::vector<Ref<Action>>& parts) {
    return make<Spawn>(parts);
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // `Compound` drops a null action, which leaves an empty sequence that finishes at once.
    return make<Sequence>(std::vector{std::move(action)}, times);
}

Ref<Action> repeatForever(Ref<Action> action) {
    return make<Sequence>(std::vector{std::move(action)}, std::nullopt);
}

Ref<Action> after(float seconds, Callback<Node&> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine::act
