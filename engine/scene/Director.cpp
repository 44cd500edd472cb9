/*
 * Drives the frame: update runs the frame hooks, then the actions of the active nodes, then their
 * timers, drops the nodes that went idle, and ends the frame. Nodes let go of on the way are kept
 * until endFrame, so a callback can remove the node it runs on. It also maps frame pixels to
 * design units.
 */
#include "engine/scene/Director.h"

#include "engine/base/World.h"
#include "engine/scene/Activity.h"

namespace engine {
namespace {

// A longer gap is a stall or a clock that was set, not time that the player watched.
constexpr double kLongestStep = 0.25;

} // namespace

Director::~Director() {
    runScene(nullptr);
    // Pending frame-end calls are discarded unrun; endFrame then releases the old scene's nodes.
    mActiveNodes.clear();
    mFrameEndCalls.clear();
    endFrame();
}

void Director::setFrameSize(Size pixels) {
    mFrameSize = pixels;
    fitDesignToFrame();
}

void Director::setDesignResolution(Size size) {
    mDesignSize = size;
    fitDesignToFrame();
}

void Director::fitDesignToFrame() {
    // The larger ratio fills the frame and crops the design: 960 by 640 on a frame of 1920 by 1080
    // gives 2 pixels per unit, and 960 by 540 units visible.
    mPixelsPerUnit = std::max(mFrameSize.width / mDesignSize.width, mFrameSize.height / mDesignSize.height);
    const Size visible = mFrameSize * (1 / mPixelsPerUnit);
    mVisibleRect = Rect::of((mDesignSize - visible).center(), visible);
    std::erase_if(mResizeHooks, [](const Callback<>& hook) { return !hook; });
    for (std::size_t i = 0; i < mResizeHooks.size(); ++i) mResizeHooks[i]();
}

Vec2 Director::pixelToWorld(Vec2 pixel) const {
    // Pixels count down from the top and world units up from the bottom, hence the flip.
    return mVisibleRect.origin() + Vec2{pixel.x, mFrameSize.height - pixel.y} / mPixelsPerUnit;
}

Vec2 Director::worldToPixel(Vec2 world) const {
    const Vec2 fromBottom = (world - mVisibleRect.origin()) * mPixelsPerUnit;
    return {fromBottom.x, mFrameSize.height - fromBottom.y};
}

void Director::runScene(Ref<Node> scene) {
    if (const Ref<Node> old = std::exchange(mScene, std::move(scene))) {
        keepUntilFrameEnd(old);
        old->exit();
        old->cleanup();
    }
    if (!mScene) return;
    mScene->revive();
    mScene->enter();
}

void Director::startAnimation() {
    mAnimating = true;
    // The first step after a start is then zero, rather than the time spent stopped.
    mLastFrameTime.reset();
}

void Director::updateByClock() {
    const double now = World::shared().preciseNow();
    const double last = std::exchange(mLastFrameTime, now).value_or(now);
    // A gap of 3 seconds counts as 0.25, and a clock set back as 0.
    update(static_cast<float>(std::clamp(now - last, 0.0, kLongestStep)));
}

void Director::update(float seconds) {
    if (!mAnimating) return;
    // Raised before anything runs, so that what a callback starts bears this frame's number and
    // waits for the next.
    ++mFrameNumber;

    std::erase_if(mFrameHooks, [](const Callback<>& hook) { return !hook; });
    for (std::size_t i = 0; i < mFrameHooks.size(); ++i) mFrameHooks[i]();

    // By index: a callback may add nodes to the list.
    for (std::size_t i = 0; i < mActiveNodes.size(); ++i) mActiveNodes[i]->mActivity->stepActions(seconds);
    for (std::size_t i = 0; i < mActiveNodes.size(); ++i) mActiveNodes[i]->mActivity->stepTimers(seconds);
    for (const auto& node : mActiveNodes) {
        node->mListedAsActive = node->isOnScene() && !node->mActivity->isIdle();
        // Kept so that erasing below does not run a node's destructor in the middle of changing
        // the list.
        if (!node->mListedAsActive) keepUntilFrameEnd(node);
    }
    std::erase_if(mActiveNodes, [](const Ref<Node>& node) { return !node->mListedAsActive; });

    endFrame();
}

void Director::listAsActive(Node& node) {
    // The flag keeps a node from being listed, and so stepped, twice.
    if (!std::exchange(node.mListedAsActive, true)) mActiveNodes.emplace_back(&node);
}

void Director::endFrame() {
    while (!mKept.empty()) std::exchange(mKept, {}).clear(); // a destructor may remove further nodes
    // Swapped out first, so a call added by a callback waits for the next frame's end.
    for (const Callback<>& callback : std::exchange(mFrameEndCalls, {})) callback();
}

} // namespace engine
