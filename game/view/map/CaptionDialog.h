// A map's story caption: its picture fades in, the text rolls up over it like a film's credits, faster while a finger
// rests on the screen, and the picture fades out. The parameter is the map's number.
#pragma once

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CaptionDialog : public Dialog {
public:
    // The welcome chain clears it before it opens the first map's caption.
    static inline bool msSkip = false;

    static constexpr float kRollSpeed = 35, kHeldFactor = 3;
    static constexpr float kFadeInSeconds = 0.8f, kFadeOutSeconds = 1;
    static constexpr float kLineFontSize = 22, kLineGap = 5;
    static constexpr int kHoldLead = 3; // over the mask, and behind the skip button

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;
    void onBtnSkip();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { mHeld = false; }
    void onTouchCancelled(const Touch&) override { mHeld = false; }

    bool isRolling() const { return !mStopped; }
    float getRolled() const { return mRolled; }

    Label* mName = nullptr;
    Sprite* mBg = nullptr;
    ScrollView* mScrollView = nullptr;
    Button* mBtnSkip = nullptr;

private:
    void _fadeInFinish() { _startScroll(); }
    void _startScroll();
    void _fadeOutFinish() { close(); }

    bool mHeld = false, mStopped = true;
    float mRolled = 0, mEnd = 0, mStartY = 0;
};

// "%d. %s" of the map's number and name.
std::string captionTitle(int map);
// The lines of a caption's text, which "|" parts.
std::vector<std::string> captionLines(int map);

} // namespace velmora
