/*
 * Moves a container by finger, then lets it coast and spring back. A touch stops the motion; once
 * it has gone far enough along the scrolling axes it becomes a drag, and measureSpeed tracks its
 * velocity. letGo hands that velocity to coast, which runs until the container rests. Both run
 * under one timer name, so stopMoving ends either.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

constexpr const char* kMotionTimer = "scrolling";
// Rates of decay, per second.
constexpr float kFriction = 3, kEdgeFriction = 30, kSpring = 14, kSpeedMemory = 30;
// In units a second.
constexpr float kRestSpeed = 15, kFlingSpeed = 200;
constexpr float kRestDistance = 0.5f;
constexpr float kPullBeyondEdge = 0.4f;

} // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, Direction direction) {
    auto view = make<ScrollView>();
    view->setViewSize(viewSize);
    view->setDirection(direction);
    return view;
}

ScrollView::ScrollView() {
    setContainer(Node::create());
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollView::setContainer(const Ref<Node>& container) {
    if (mContainer) mContainer->removeFromParent();
    mContainer = addChild(container);
    mContainer->setAnchorPoint({});
}

// In a view 300 high, a container of 1000 runs from -700, its top showing, to 0, its bottom
// showing. One of 200 gets 100 for both bounds, which holds it at the top.
Vec2 ScrollView::minContainerOffset() const {
    const Size room = getViewSize() - mContainer->boundingBox().size();
    return {std::min(room.width, 0.0f), room.height};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(minContainerOffset().y, 0.0f)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    return {mDirection == Direction::Vertical ? offset.x : std::clamp(offset.x, low.x, high.x),
            mDirection == Direction::Horizontal ? offset.y : std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {mDirection == Direction::Vertical ? 0 : vector.x, mDirection == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    // Cleared before the move, because didScroll and the scroll handler may ask isSettled.
    mUnsettled = false;
    moveContainer(offset);
}

void ScrollView::moveContainer(Vec2 offset) {
    mContainer->setPosition(offset);
    didScroll();
    mScrollHandler();
}

void ScrollView::stopMoving() {
    unschedule(kMotionTimer);
    mVelocity = mDraggedThisFrame = {};
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    mTouchMoved = false;
    // Read before the velocity is cleared. mUnsettled stays as it was, so a tap that interrupts a
    // spring back still lets letGo finish it.
    mCaughtMoving = mVelocity.length() > kFlingSpeed;
    mVelocity = {};
    unschedule(kMotionTimer);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!mDraggable) return;
    Vec2 from = touch.previous;
    if (!mTouchMoved) {
        if (alongAxes(touch.location - touch.start).length() < kDragDistance) return;
        // Counting from the start keeps the distance spent on reaching the threshold.
        from = touch.start;
        mTouchMoved = true;
        stopMoving();
        TouchDispatcher::shared().cancelOthers(*this);
    }
    mUnsettled = true;
    if (!isScheduled(kMotionTimer)) schedule(kMotionTimer, 0, {this, &ScrollView::measureSpeed});

    // Beyond an edge the container follows the finger only in part.
    const Vec2 step = alongAxes(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    const Vec2 offset = getContentOffset(), inside = clampOffset(offset);
    // Undoes the pull before adding the step: 20 beyond the edge means the finger is at 50, a step
    // of 10 makes it 60, and 24 is shown.
    const Vec2 finger = inside + (offset - inside) / kPullBeyondEdge + step;
    const Vec2 allowed = clampOffset(finger);
    mDraggedThisFrame += step;
    moveContainer(mBounces ? allowed + (finger - allowed) * kPullBeyondEdge : allowed);
}

void ScrollView::measureSpeed(float seconds) {
    if (seconds <= 0) return;
    const Vec2 latest = std::exchange(mDraggedThisFrame, {}) / seconds;
    // The exponent makes the smoothing independent of the frame rate; at 60 frames a second about
    // 0.61 of the old difference remains. A finger held still adds zeros, so the speed fades
    // before release.
    mVelocity = latest + (mVelocity - latest) * std::exp(-kSpeedMemory * seconds);
}

void ScrollView::letGo() {
    if (mUnsettled) schedule(kMotionTimer, 0, {this, &ScrollView::coast});
}

void ScrollView::coast(float seconds) {
    const Vec2 free = getContentOffset() + mVelocity * seconds;
    const Vec2 allowed = clampOffset(free);
    Vec2 beyond = (free - allowed) * (mBounces ? std::exp(-kSpring * seconds) : 0);
    mVelocity.x *= std::exp(-(free.x == allowed.x ? kFriction : kEdgeFriction) * seconds);
    mVelocity.y *= std::exp(-(free.y == allowed.y ? kFriction : kEdgeFriction) * seconds);
    // Both must be small, since a container can be slow while still far beyond its edge.
    if (mVelocity.length() < kRestSpeed && beyond.length() < kRestDistance) {
        stopMoving();
        mUnsettled = false;
        beyond = {};
    }
    moveContainer(allowed + beyond);
}

} // namespace engine
