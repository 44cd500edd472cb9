// A window onto a larger container that the player drags. The view's own size is the window's; what scrolls is sized
// by `setContainerSize` and filled through `getContainer`. A drag cancels the tap under it.
#pragma once

#include "engine/scene/ClipNode.h"

namespace engine {

class ScrollView : public ClipNode {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static Ref<ScrollView> create(Size viewSize, Direction direction = Direction::Vertical);
    ScrollView();

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Direction getDirection() const { return mDirection; }
    void setDirection(Direction direction) { mDirection = direction; }
    void setBounceable(bool bounces) { mBounces = bounces; }
    // Taps still work while dragging is off.
    void setDraggable(bool draggable) { mDraggable = draggable; }

    Node* getContainer() const { return mContainer.get(); }
    void setContainer(const Ref<Node>& container);
    Size getContainerSize() const { return mContainer->getContentSize(); }
    void setContainerSize(Size size) { mContainer->setContentSize(size); }

    // Where the container's bottom left corner lies in the view. An offset out of bounds stays until the next drag.
    Vec2 getContentOffset() const { return mContainer->getPosition(); }
    void setContentOffset(Vec2 offset);
    // The bounds allow for the container's scale. One smaller than the view rests at the top left.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    Vec2 clampOffset(Vec2 offset) const;
    void scrollToTop() { setContentOffset({maxContainerOffset().x, minContainerOffset().y}); }
    void setScrollHandler(Callback<> handler) { mScrollHandler = std::move(handler); }

    // Whether the container rests: no finger drags it, and it neither coasts nor springs back.
    bool isSettled() const { return !mUnsettled; }
    // Whether the touch in progress, or else the last one, became a drag.
    bool isTouchMoved() const { return mTouchMoved; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { letGo(); }
    void onTouchCancelled(const Touch&) override { letGo(); }

protected:
    static constexpr float kDragDistance = 12;

    virtual void didScroll() {}
    // The touch only stopped a fling.
    bool caughtMoving() const { return mCaughtMoving; }

private:
    Vec2 alongAxes(Vec2 vector) const;
    void moveContainer(Vec2 offset);
    void stopMoving();
    void letGo();
    void measureSpeed(float seconds);
    void coast(float seconds);

    Ref<Node> mContainer;
    Callback<> mScrollHandler;
    Direction mDirection = Direction::Vertical;
    Vec2 mVelocity, mDraggedThisFrame;
    bool mBounces = true, mDraggable = true, mTouchMoved = false, mCaughtMoving = false, mUnsettled = false;
};

} // namespace engine
