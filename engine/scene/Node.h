// An element of the scene graph: a place, children, actions and timers, and a say in touches.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/input/Touch.h"

namespace engine {

class Activity;
class Renderer;

// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Transform toWorld;
    float opacity = 1;
    // The part of the opacity that came from the ancestors, before the node's own.
    float inherited = 1;
};

enum class Cleanup : bool { No, Yes };

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The number of nodes that exist, on the scene or not.
    static int liveCount();

    // Place
    Vec2 getPosition() const { return mPosition; }
    void setPosition(Vec2 position) { mPosition = position; }
    void setPositionX(float x) { mPosition.x = x; }
    void setPositionY(float y) { mPosition.y = y; }
    Vec2 getAnchorPoint() const { return mAnchor; }
    void setAnchorPoint(Vec2 anchor) { mAnchor = anchor; }
    // The position is then the bottom left corner; scale and rotation still turn about the anchor.
    void setIgnoresAnchor(bool ignores) { mIgnoresAnchor = ignores; }
    float getScaleX() const { return mScale.x; }
    float getScaleY() const { return mScale.y; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScaleX(float scale) { mScale.x = scale; }
    void setScaleY(float scale) { mScale.y = scale; }
    // Degrees, clockwise.
    float getRotation() const { return mRotation; }
    void setRotation(float degrees) { mRotation = degrees; }
    Size getContentSize() const { return mContentSize; }
    virtual void setContentSize(Size size) { mContentSize = size; }

    Transform nodeToParent() const;
    Transform nodeToWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
    Rect boundingBox() const { return nodeToParent().apply(Rect::of({}, mContentSize)); }
    Rect worldBox() const { return nodeToWorld().apply(Rect::of({}, mContentSize)); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of({}, mContentSize).contains(convertToNodeSpace(world)); }

    // Looks. Opacity reaches the children unless that is switched off; colour is the node's alone.
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    // On the scene, and visible with all its ancestors.
    bool isShown() const;
    Color getColor() const { return mColor; }
    void setColor(Color color) { mColor = color; }
    int getOpacity() const { return mOpacity; }
    void setOpacity(int opacity) { mOpacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    void setCascadesOpacity(bool cascades) { mCascadesOpacity = cascades; }

    // Identity
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    const Value& getUserData() const { return mUserData; }
    void setUserData(Value data) { mUserData = std::move(data); }

    // Tree. Children draw by z-order, then in order of adding; those below 0 draw under their parent.
    // Returns the child, which the tree now keeps: `mIcon = addChild(Sprite::create("key.png"))`.
    template <class T>
    T* addChild(const Ref<T>& child, std::optional<int> zOrder = {}, std::optional<int> tag = {}) {
        attach(child, zOrder, tag);
        return child.get();
    }
    // A removed node lives to the end of the frame. Clean-up stops its actions and timers and makes it deaf to
    // callbacks and notifications; without it, the node carries on when it is put back.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag);
    Node* getParent() const { return mParent; }
    const std::vector<Ref<Node>>& getChildren() const { return mChildren; }
    Node* getChildByTag(int tag) const;
    int getZOrder() const { return mZOrder; }
    void setZOrder(int zOrder);
    bool isOnScene() const { return mOnScene; }
    // True for the node itself, too.
    bool isWithin(const Node& ancestor) const;
    template <class T>
    T* findAncestor() const {
        for (Node* node = mParent; node; node = node->mParent)
            if (auto* match = dynamic_cast<T*>(node)) return match;
        return nullptr;
    }

    // Actions and timers run only while the node is on the scene, from the frame after they were begun.
    void runAction(Ref<Action> action);
    void stopAction(const Ref<Action>& action);
    void stopAllActions();
    int numberOfRunningActions() const;
    // A timer replaces the one of the same name. Its callback may take the seconds since the last call.
    void schedule(std::string name, float interval, Callback<float> callback);
    void scheduleOnce(std::string name, float delay, Callback<float> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    // Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touch: lower priorities are asked first. A node without one of its own takes the child priority of its nearest
    // ancestor that has one, so a dialog sets the priority of all its controls at once.
    bool isTouchEnabled() const { return mTouchEnabled; }
    void setTouchEnabled(bool enabled);
    int getTouchPriority() const;
    virtual void setTouchPriority(int priority) { mTouchPriority = priority; }
    void setChildTouchPriority(int priority) { mChildTouchPriority = priority; }
    virtual bool swallowsTouches() const { return mSwallowsTouches; }
    void setSwallowsTouches(bool swallows) { mSwallowsTouches = swallows; }
    // Whether a touch there is offered to the node: by default, when it is shown and no ancestor clips the point away.
    virtual bool isOfferedTouchAt(Vec2 world) const;
    // The part of the world in which this node's descendants show, when it clips them.
    virtual std::optional<Rect> worldClip() const { return std::nullopt; }
    // Returning true claims the touch, and brings its further events.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // Draws the node and its descendants.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    // A parent enters before its children and exits after them. Overrides need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}
    // The node is removed for good. Undo here what others can see: the destructor runs only at the end of the frame.
    virtual void onCleanup() {}

    virtual void draw(Renderer&, const DrawState&) {}
    // Draws the children around the node itself; a node that clips wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren);
    virtual int defaultTouchPriority() const { return 0; }

private:
    friend class Director;

    void attach(Ref<Node> child, std::optional<int> zOrder, std::optional<int> tag);
    void insertByZOrder(Ref<Node> child);
    void enter();
    void exit();
    void cleanup();
    void revive();
    Activity& activity();

    Vec2 mPosition, mAnchor, mScale{1, 1};
    Size mContentSize;
    float mRotation = 0;
    Color mColor;
    std::uint8_t mOpacity = 255;
    bool mVisible = true, mIgnoresAnchor = false, mCascadesOpacity = true, mOnScene = false;
    bool mTouchEnabled = false, mSwallowsTouches = true, mListedAsActive = false;
    int mZOrder = 0, mTag = kNoTag;
    std::optional<int> mTouchPriority, mChildTouchPriority;
    Node* mParent = nullptr;
    std::vector<Ref<Node>> mChildren;
    std::unique_ptr<Activity> mActivity;
    std::string mName;
    Value mUserData;
};

} // namespace engine
