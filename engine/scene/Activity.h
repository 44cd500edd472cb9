// A node's running actions and timers. Any callback may start or stop any of them; new ones wait for the next frame.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"

namespace engine {

class Activity {
public:
    explicit Activity(Node& node) : mNode(node) {}

    void run(Ref<Action> action);
    void stop(const Action* action);
    void stopActions();
    int actionCount() const;

    void schedule(std::string name, float interval, bool repeats, Callback<float> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    void stepActions(float seconds);
    void stepTimers(float seconds);
    bool isIdle() const { return mRuns.empty() && mTimers.empty(); }

private:
    struct Run {
        Ref<Action> action; // null once ended
        std::uint64_t frame;
        bool started = false;
    };
    struct Timer {
        std::string name;
        Callback<float> callback;
        float interval;
        bool repeats;
        std::uint64_t frame;
        float waited = 0, sinceCall = 0;
        bool ended = false;
    };

    void end(Run& run);

    Node& mNode;
    std::vector<Run> mRuns;
    std::vector<Timer> mTimers;
};

} // namespace engine
