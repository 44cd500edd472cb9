/*
 * Builds the veil at the given touch priority, sized to the visible screen.
 */
#include "game/core/screen/Mask.h"

#include "game/core/screen/VisibleRect.h"

namespace velmora {

Ref<Mask> Mask::create(float opacity, int touchPriority) {
    auto mask = make<Mask>();
    mask->setColor(kBlack);
    mask->setOpacity(static_cast<int>(opacity));
    // Cancels the margin by which Framework::init shifts its layers.
    mask->setPosition(-VisibleRect::msBlackPoint);
    mask->setContentSize(VisibleRect::msVisibleRect.size());
    mask->setTouchPriority(touchPriority);
    mask->setTouchEnabled(true);
    return mask;
}

} // namespace velmora
