// Stands between the login screen and the game: once the load reply is in, it fetches the changed tables and texts,
// shows how far it has come, reads them again, and posts "EnterGame". Any failure of the load closes it.
#pragma once

#include "game/core/screen/Dialog.h"

namespace engine {
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class NotificationObserver;

class PreLoaderScene : public Dialog {
public:
    static constexpr float kCompleteDelay = 0.2f;
    // True while a loader exists; the back key waits for it.
    static inline bool msPopup = false;

    ~PreLoaderScene() override { msPopup = false; }

    void bind(layout::Binder& b);
    void onLoaded();

    // d × 100 / n while files remain, else 100.
    static int percentOf(int done, int total);
    int getDone() const { return mDone; }

private:
    void _onNotification(const NotificationObserver& observer);
    void _loadProgress();
    void _loadComplete();
    void _refreshProgress();
    void _delayComplete();

    Label *mProgress = nullptr, *mTip = nullptr;
    Sprite *mCircle1 = nullptr, *mCircle2 = nullptr;
    int mDone = 0;
};

} // namespace velmora
