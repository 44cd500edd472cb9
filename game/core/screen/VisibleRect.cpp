/*
 * Measures the screen once against the layout area; the pinning and stretching helpers then work
 * from those stored figures.
 */
#include "game/core/screen/VisibleRect.h"

#include "engine/scene/Director.h"

namespace velmora {

void VisibleRect::lazyInit(Size designSize) {
    msVisibleRect = Director::shared().getVisibleRect();
    msDesignSize = designSize;
    // A 640 by 1136 screen leaves 0 by 176, so the margin is 88 and msScaleY about 1.18.
    msBlackSize = msVisibleRect.size() - designSize;
    msBlackPoint = msBlackSize.center();
    msScaleX = msVisibleRect.width / designSize.width;
    msScaleY = msVisibleRect.height / designSize.height;
    msOffsetPos = {(1 - 1 / msScaleX) * msBlackSize.width, (1 - 1 / msScaleY) * msBlackSize.height};
}

Vec2 VisibleRect::at(float across, float up) {
    return msVisibleRect.origin() + Vec2{msVisibleRect.width * across, msVisibleRect.height * up};
}

void VisibleRect::pin(Node* node, float towardsX, float towardsY, Vec2 offset) {
    // Towards the top, that margin moves a node up by 88.
    node->setPosition(node->getPosition() + Vec2{msBlackPoint.x * towardsX, msBlackPoint.y * towardsY} + offset);
}

void VisibleRect::scale(Node* node) {
    node->setScaleX(msScaleX);
    node->setScaleY(msScaleY);
}

bool isTouchInside(const Touch& touch, const Node* node) {
    // The bounding box is in the parent's space, so the touch is converted to it first.
    const Node* parent = node->getParent();
    return node->boundingBox().contains(parent ? parent->convertToNodeSpace(touch.location) : touch.location);
}

} // namespace velmora
