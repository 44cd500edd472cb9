#include "game/view/common/Waitting.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/Mask.h"
#include "game/core/screen/VisibleRect.h"

namespace velmora {
namespace {

constexpr const char* kSpinnerPicture = "ui_spinner.png"; // half a ring: two make the whole

} // namespace

Waitting::Waitting() {
    const auto mask = Mask::create(kMaskOpacity, kTouchPriority);
    mMask = mask.get();
    addChild(mask);
    for (Sprite** ring : {&mRing1, &mRing2}) {
        *ring = addChild(Sprite::create(kSpinnerPicture));
        (*ring)->setFlipX(true);
    }
    mRing2->setRotation(180);
}

void Waitting::show() {
    if (std::exchange(mShown, true)) return;
    // The screen may have changed size since the last time.
    mMask->setPosition(-VisibleRect::msBlackPoint);
    mMask->setContentSize(VisibleRect::msVisibleRect.size());
    for (Sprite* ring : {mRing1, mRing2}) {
        ring->setPosition(VisibleRect::center());
        ring->runAction(act::repeatForever(act::rotateBy(kHalfTurnSeconds, 180)));
    }
    Framework::shared().getLayerTop()->addChild(Ref(this));
}

void Waitting::hide() {
    if (!std::exchange(mShown, false)) return;
    mRing1->stopAllActions();
    mRing2->stopAllActions();
    stopAllActions();
    removeFromParent(); // the next `show` puts it back, and it hears touches again
}

} // namespace velmora
