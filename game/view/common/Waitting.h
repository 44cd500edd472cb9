// The modal waiting spinner: a veil over the whole screen that swallows every touch, and a turning ring. The server
// client shows it while a foreground request is on its way; one `hide` ends any number of `show` calls.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class Mask;

class Waitting : public Node, public Singleton<Waitting> {
public:
    static constexpr int kTouchPriority = -1000; // below every dialog's mask
    static constexpr float kMaskOpacity = 100;
    static constexpr float kHalfTurnSeconds = 0.7f;

    Waitting();

    // On the framework's top layer. A second call does nothing.
    void show();
    // A call while hidden does nothing.
    void hide();
    bool isShown() const { return mShown; }

private:
    bool mShown = false;
    Mask* mMask = nullptr;
    Sprite *mRing1 = nullptr, *mRing2 = nullptr;
};

} // namespace velmora
