// How nodes join and leave the tree. Handlers may change the tree at any point, so the walks go over copies.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Activity.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::attach(Ref<Node> child, std::optional<int> zOrder, std::optional<int> tag) {
    if (!child) return;
    // Taken by value: leaving its old parent may drop every other reference to it.
    Node& node = *child;
    // No clean-up here, so a node that moves keeps its actions and timers.
    node.removeFromParent(Cleanup::No);
    node.mZOrder = zOrder.value_or(node.mZOrder);
    node.mTag = tag.value_or(node.mTag);
    node.mParent = this;
    insertByZOrder(std::move(child));
    // Comes before enter, so that onEnter runs on a node that hears again. Under a deaf parent the
    // child stays as it is until that parent is revived, which reaches its children too.
    if (node.isDeaf() && !isDeaf()) node.revive();
    if (mOnScene) node.enter();
}

void Node::insertByZOrder(Ref<Node> child) {
    // The list stays sorted, and a newcomer goes after its equals: a 0 added to 0, 0, 1 lands at
    // index 2.
    const auto place = std::ranges::upper_bound(mChildren, child->mZOrder, {}, &Node::mZOrder);
    mChildren.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(mZOrder, zOrder) == zOrder || !mParent) return;
    const Ref<Node> self = this;
    std::erase(mParent->mChildren, self);
    mParent->insertByZOrder(self);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (mParent) {
        // Comes before exit, since handlers and the erase below may drop the other references to
        // this node.
        Director::shared().keepUntilFrameEnd(this);
        exit();
    }
    if (mParent) { // unless an exit handler has removed it already
        auto& siblings = std::exchange(mParent, nullptr)->mChildren;
        // The search runs from the back, where removeAllChildren takes its nodes. base() points
        // one past the match, hence the 1.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    if (cleanup == Cleanup::Yes) this->cleanup();
}

void Node::removeAllChildren(Cleanup cleanup) {
    while (!mChildren.empty()) mChildren.back()->removeFromParent(cleanup);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(mChildren, tag, &Node::mTag);
    return found == mChildren.end() ? nullptr : found->get();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->isWithin(ancestor));
}

void Node::enter() {
    // A child added by onEnter has already entered through attach, so the loop's second call on it
    // returns here.
    if (std::exchange(mOnScene, true)) return;
    if (mTouchEnabled) TouchDispatcher::shared().add(*this);
    if (mActivity) Director::shared().listAsActive(*this);
    onEnter();
    for (const auto& child : std::vector(mChildren))
        if (mOnScene && child->mParent == this) child->enter();
}

void Node::exit() {
    if (!std::exchange(mOnScene, false)) return;
    for (const auto& child : std::vector(mChildren))
        if (child->mParent == this) child->exit();
    if (mTouchEnabled) TouchDispatcher::shared().remove(*this);
    onExit();
}

void Node::cleanup() {
    // A deaf node is skipped together with its subtree, so repeated removal does not call
    // onCleanup again until a revive.
    if (isDeaf()) return;
    setDeaf(true);
    if (mActivity) {
        mActivity->stopActions();
        mActivity->unscheduleAll();
    }
    onCleanup();
    for (const auto& child : std::vector(mChildren))
        if (child->mParent == this) child->cleanup();
}

// Only hearing returns: the actions and timers that cleanup stopped must be started again.
void Node::revive() {
    setDeaf(false);
    for (const auto& child : mChildren) child->revive();
}

} // namespace engine
