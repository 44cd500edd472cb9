/*
 * Steps a node's actions and timers once per frame, tolerating callbacks that start or stop others
 * meanwhile. Ending only marks an entry, and the marked ones are erased after the stepping loop,
 * so indices hold during it. Entries carry the frame number at which they were added, and are
 * passed over while that frame lasts.
 */
#include "engine/scene/Activity.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

std::uint64_t currentFrame() {
    return Director::shared().getFrameNumber();
}

} // namespace

void Activity::run(Ref<Action> action) {
    stop(action.get());
    mRuns.push_back({std::move(action), currentFrame()});
}

// The action is moved out first, so a nested stop finds null and does nothing. The run is not
// touched after action->stop, which may grow mRuns and move its elements.
void Activity::end(Run& run) {
    const Ref<Action> action = std::move(run.action);
    if (action && run.started) action->stop(mNode);
}

void Activity::stop(const Action* action) {
    for (std::size_t i = 0; i < mRuns.size(); ++i)
        if (mRuns[i].action == action) end(mRuns[i]);
}

void Activity::stopActions() {
    for (std::size_t i = 0; i < mRuns.size(); ++i) end(mRuns[i]);
}

int Activity::actionCount() const {
    return static_cast<int>(std::ranges::count_if(mRuns, [](const Run& run) { return run.action != nullptr; }));
}

void Activity::stepActions(float seconds) {
    const std::uint64_t frame = currentFrame();
    for (std::size_t i = 0; i < mRuns.size() && mNode.isOnScene(); ++i) {
        // This reference keeps the action alive through its own step, even if that step stops it.
        const Ref<Action> action = mRuns[i].action;
        if (!action || mRuns[i].frame == frame) continue;
        // Marked before start is called, so that a stop from within it still reaches action->stop.
        if (!std::exchange(mRuns[i].started, true)) action->start(mNode);
        if (action->step(mNode, seconds)) end(mRuns[i]);
    }
    std::erase_if(mRuns, [](const Run& run) { return !run.action; });
}

void Activity::schedule(std::string name, float interval, bool repeats, Callback<float> callback) {
    // Must come before the name is moved from; it leaves one live timer per name.
    unschedule(name);
    mTimers.push_back({std::move(name), std::move(callback), interval, repeats, currentFrame()});
}

void Activity::unschedule(std::string_view name) {
    for (Timer& timer : mTimers) timer.ended |= timer.name == name;
}

void Activity::unscheduleAll() {
    for (Timer& timer : mTimers) timer.ended = true;
}

bool Activity::isScheduled(std::string_view name) const {
    return std::ranges::any_of(mTimers, [&](const Timer& timer) { return !timer.ended && timer.name == name; });
}

void Activity::stepTimers(float seconds) {
    const std::uint64_t frame = currentFrame();
    for (std::size_t i = 0; i < mTimers.size() && mNode.isOnScene(); ++i) {
        Timer& timer = mTimers[i];
        if (timer.ended || timer.frame == frame) continue;
        timer.waited += seconds;
        timer.sinceCall += seconds;
        if (timer.waited + kTimeTolerance < timer.interval) continue;
        // The surplus counts towards the next call, but a long frame does not pile calls up.
        timer.waited = std::min(timer.waited - timer.interval, timer.interval);
        // Set before the call: set after it, this would undo an unschedule made by the callback of
        // a repeating timer.
        timer.ended = !timer.repeats;
        // With an interval of 0.1, a frame of 0.25 makes one call, passing 0.25, and leaves 0.1
        // waited, so the next frame calls again.
        timer.callback(std::exchange(timer.sinceCall, 0));
    }
    std::erase_if(mTimers, [](const Timer& timer) { return timer.ended; });
}

} // namespace engine
