// The news ticker at the top of the screen: slides each message of the broadcast store in, rests, and scrolls it out
// to the left. One for the whole game, on the framework's ticker layer.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class MultiColorTextField;

class BroadcastView : public Node, public Singleton<BroadcastView> {
public:
    static constexpr Size kViewSize{622, 80};
    static constexpr Vec2 kPosition{10, 830};
    static constexpr float kFontSize = 20;
    static constexpr Color kRim{20, 13, 36};
    static constexpr float kEnterDelay = 2, kEnterSeconds = 0.2f, kRestSeconds = 8;
    static constexpr float kStep = 5, kStepSeconds = 0.1f; // 50 points a second
    // The store is asked at most this often in a row for a text that is not empty; then again after the delay.
    static constexpr int kMostAsks = 8;
    static constexpr float kRetryDelay = 2;

    BroadcastView();

    // A second call does nothing.
    void show();
    void hide();
    bool isShown() const { return shown; }
    bool isBusy() const { return busy; }
    MultiColorTextField* getText() const { return text; }

private:
    void _nextBroadcast();
    void _headAnimFinish();
    void _moveAnimFinish();

    MultiColorTextField* text = nullptr;
    bool shown = false, busy = false;
};

} // namespace velmora
