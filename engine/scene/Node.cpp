#include "engine/scene/Node.h"

#include <numbers>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Activity.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"

namespace engine {
namespace {

constexpr const char* kUpdateTimer = "update";
int gsLiveCount = 0;

float largerScaleOf(const Node& node) {
    return std::max(std::abs(node.getScaleX()), std::abs(node.getScaleY()));
}

// The picture that the node draws (a sprite's, a nine-slice's, a line of digits from a grid), and the scale it draws
// it at as a share of the node's own (a sprite stretched to a size other than its frame's).
std::pair<const Texture*, float> pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        const Rect frame = sprite->getFrame().rect;
        const Size size = sprite->getContentSize();
        return {sprite->getTexture(),
                frame.isEmpty() ? 1.0f : std::max(size.width / frame.width, size.height / frame.height)};
    }
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) return {slice->getFrame().texture.get(), 1.0f};
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) return {digits->getTexture(), 1.0f};
    return {nullptr, 1.0f};
}

// `within` is the scale that reaches the node's pictures as a share of the scaled node's own: the product of the
// scales of the scaled node's parents and of the nodes between it and this one.
void readyPicturesToScale(const Node& node, float within, const ScaleReach& reach) {
    if (const auto [picture, stretch] = pictureOf(node); picture && !picture->getFile().empty())
        TextureCache::shared().prepare(
            {{picture->getFile(), reach.most * within * stretch, reach.least * within * stretch}});
    for (const Ref<Node>& child : node.getChildren())
        readyPicturesToScale(*child, within * largerScaleOf(*child), reach);
}

// A node that an action will scale draws its pictures at other levels of detail on the way (a prize that shrinks
// away, a title that swells): they are readied as the action is begun, and so placed at the end of that frame when
// shown, rather than each in whichever frame first draws it at a new level.
void readyToBeScaled(const Node& node, const Action& action) {
    const float now = largerScaleOf(node);
    ScaleReach reach{now, now, now};
    action.reachScale(reach);
    if (reach.least == now && reach.most == now) return;
    const Node* parent = node.getParent();
    readyPicturesToScale(node, parent ? parent->nodeToWorld().largestScale() : 1.0f, reach);
}

} // namespace

Node::Node() {
    ++gsLiveCount;
}

Node::~Node() {
    --gsLiveCount;
    for (const auto& child : mChildren) child->mParent = nullptr;
}

int Node::liveCount() {
    return gsLiveCount;
}

Transform Node::nodeToParent() const {
    Transform t{mScale.x, 0, 0, mScale.y};
    if (mRotation != 0) {
        const float radians = mRotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        t = {cos * mScale.x, -sin * mScale.x, sin * mScale.y, cos * mScale.y};
    }
    const Vec2 pivot{mAnchor.x * mContentSize.width, mAnchor.y * mContentSize.height};
    const Vec2 shift = (mIgnoresAnchor ? mPosition + pivot : mPosition) - t.apply(pivot);
    t.tx = shift.x;
    t.ty = shift.y;
    return t;
}

Transform Node::nodeToWorld() const {
    return mParent ? mParent->nodeToWorld() * nodeToParent() : nodeToParent();
}

bool Node::isShown() const {
    return mOnScene && mVisible && (!mParent || mParent->isShown());
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!mVisible) return;
    const DrawState own{parent.toWorld * nodeToParent(), parent.opacity * mOpacity / 255.0f, parent.opacity};
    const float forChildren = mCascadesOpacity ? own.opacity : parent.opacity;
    drawTree(renderer, own, {own.toWorld, forChildren});
}

void Node::drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    std::size_t i = 0;
    for (; i < mChildren.size() && mChildren[i]->mZOrder < 0; ++i) mChildren[i]->visit(renderer, forChildren);
    draw(renderer, own);
    for (; i < mChildren.size(); ++i) mChildren[i]->visit(renderer, forChildren);
}

Activity& Node::activity() {
    if (!mActivity) mActivity = std::make_unique<Activity>(*this);
    if (mOnScene) Director::shared().listAsActive(*this);
    return *mActivity;
}

void Node::runAction(Ref<Action> action) {
    if (!action) return;
    readyToBeScaled(*this, *action);
    activity().run(std::move(action));
}

void Node::stopAction(const Ref<Action>& action) {
    if (mActivity) mActivity->stop(action.get());
}

void Node::stopAllActions() {
    if (mActivity) mActivity->stopActions();
}

int Node::numberOfRunningActions() const {
    return mActivity ? mActivity->actionCount() : 0;
}

void Node::schedule(std::string name, float interval, Callback<float> callback) {
    activity().schedule(std::move(name), interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string name, float delay, Callback<float> callback) {
    activity().schedule(std::move(name), delay, false, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (mActivity) mActivity->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return mActivity && mActivity->isScheduled(name);
}

void Node::scheduleUpdate() {
    if (!isScheduled(kUpdateTimer)) schedule(kUpdateTimer, 0, {this, &Node::update});
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

void Node::setTouchEnabled(bool enabled) {
    if (std::exchange(mTouchEnabled, enabled) == enabled || !mOnScene) return;
    if (enabled)
        TouchDispatcher::shared().add(*this);
    else
        TouchDispatcher::shared().remove(*this);
}

int Node::getTouchPriority() const {
    if (mTouchPriority) return *mTouchPriority;
    for (const Node* node = mParent; node; node = node->mParent)
        if (node->mChildTouchPriority) return *node->mChildTouchPriority;
    return defaultTouchPriority();
}

bool Node::isOfferedTouchAt(Vec2 world) const {
    for (const Node* node = mParent; node; node = node->mParent)
        if (const auto clip = node->worldClip(); clip && !clip->contains(world)) return false;
    return isShown();
}

} // namespace engine
