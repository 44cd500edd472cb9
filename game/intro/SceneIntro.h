// The story intro: a timed slide show of pictures and seven captions that ends at the login screen. "Jump" goes there
// at once. Each step of the show is a row of one table; a step schedules the next.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class SceneIntro : public Layer {
public:
    static constexpr int kSkipZ = 10000, kCaptionZ = 2000;
    static constexpr int kSteps = 22;

    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnSkip();
    int getStep() const { return mStep; }

    // The seconds from a step's start to the next step (the last: to the login screen).
    static float waitAfter(int step);

private:
    void _restart();
    void _nextStep();
    void _runStep(int step);
    void _showCaption(const char* key, float fadeSeconds = kCaptionFade);
    void _fadeOut(Node* node, float seconds);
    void _playEnd();

    static constexpr float kCaptionFade = 2;

    Button* mBtnSkip = nullptr;
    Node* mSceneLayer = nullptr;
    Label* mCaption = nullptr;
    Sprite *mBackground = nullptr, *mStar = nullptr, *mFigure = nullptr, *mSword = nullptr, *mLight = nullptr;
    Sprite *mDemon = nullptr, *mHero = nullptr, *mTombstone = nullptr;
    int mStep = 0;
};

} // namespace velmora
