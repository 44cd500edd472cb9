/*
 * Carries one touch from its beginning to its end or cancellation. `began` offers it to the
 * listeners, and those that accept become claimants, who alone hear the rest. The callbacks may
 * change the lists, so the loops walk copies and check the current state before they call a node.
 */
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

bool listens(const Node& node) {
    return node.isOnScene() && node.isTouchEnabled();
}

} // namespace

std::vector<Ref<Node>> TouchDispatcher::listenersByPriority() const {
    // Reversed first, so that the stable sort leaves the latest first among equals: A (0), B (0)
    // and C (-1), registered in that order, come out as C, B, A.
    std::vector<Ref<Node>> listeners(mListeners.rbegin(), mListeners.rend());
    std::ranges::stable_sort(listeners, {}, &Node::getTouchPriority);
    return listeners;
}

void TouchDispatcher::began(Vec2 location) {
    cancelled();
    mTouch = {location, location, location};
    const Node* swallower = nullptr;
    for (const auto& node : listenersByPriority()) {
        // A scroll view still hears a touch that its own content has swallowed, or it could not be dragged by it.
        if (swallower && (node->swallowsTouches() || !swallower->isWithin(*node))) continue;
        if (!listens(*node) || !node->isOfferedTouchAt(location) || !node->onTouchBegan(mTouch)) continue;
        // Its own callback may have taken the node off the scene or switched its touch off. It
        // then claims nothing, but can still swallow the touch.
        if (listens(*node)) mClaimants.push_back(node);
        if (node->swallowsTouches()) swallower = node.get();
    }
}

void TouchDispatcher::moved(Vec2 location) {
    moveTo(location);
    for (const auto& node : std::vector(mClaimants))
        if (std::ranges::count(mClaimants, node)) node->onTouchMoved(mTouch);
}

// The claim is given up before the call, so a node removed by its own callback is not sent a
// cancellation as well.
void TouchDispatcher::ended(Vec2 location) {
    moveTo(location);
    for (const auto& node : std::vector(mClaimants))
        if (release(node)) node->onTouchEnded(mTouch);
}

void TouchDispatcher::cancelled() {
    for (const auto& node : std::vector(mClaimants))
        if (release(node)) node->onTouchCancelled(mTouch);
}

void TouchDispatcher::cancelOthers(const Node& keeper) {
    for (const auto& node : std::vector(mClaimants))
        if (node != &keeper && release(node)) node->onTouchCancelled(mTouch);
}

void TouchDispatcher::remove(Node& node) {
    // Holds the node through the call, since the lists may have had the last references to it.
    const Ref<Node> leaving = &node;
    std::erase(mListeners, leaving);
    if (release(leaving)) node.onTouchCancelled(mTouch); // or a button that is put back would still look pressed
}

// Going from (10, 10) to (14, 10) makes the touch's `delta` (4, 0).
void TouchDispatcher::moveTo(Vec2 location) {
    mTouch.previous = std::exchange(mTouch.location, location);
}

bool TouchDispatcher::release(const Ref<Node>& claimant) {
    return std::erase(mClaimants, claimant) > 0;
}

} // namespace engine
