// Fits the 640 × 960 layout area onto any screen, which is either taller or wider than it.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class VisibleRect {
public:
    static inline Size msDesignSize{640, 960};
    static inline Rect msVisibleRect = Rect::of({}, msDesignSize);
    static inline Size msBlackSize;  // the room beyond the layout area
    static inline Vec2 msBlackPoint; // half of it: the margin on each side
    static inline float msScaleX = 1, msScaleY = 1;
    static inline Vec2 msOffsetPos;

    static void lazyInit(Size designSize);

    // Points of the screen, in the world.
    static Rect getVisibleRect() { return msVisibleRect; }
    static Vec2 left() { return at(0, 0.5f); }
    static Vec2 right() { return at(1, 0.5f); }
    static Vec2 top() { return at(0.5f, 1); }
    static Vec2 bottom() { return at(0.5f, 0); }
    static Vec2 leftTop() { return at(0, 1); }
    static Vec2 rightTop() { return at(1, 1); }
    static Vec2 leftBottom() { return at(0, 0); }
    static Vec2 rightBottom() { return at(1, 0); }
    // The middle of the layout area, which inside the framework's layers is the middle of the screen.
    static Vec2 center() { return msDesignSize.center(); }

    // These move a node so that it keeps its distance to that edge of the screen.
    static void left(Node* node, Vec2 offset = {}) { pin(node, -1, 0, offset); }
    static void right(Node* node, Vec2 offset = {}) { pin(node, 1, 0, offset); }
    static void top(Node* node, Vec2 offset = {}) { pin(node, 0, 1, offset); }
    static void bottom(Node* node, Vec2 offset = {}) { pin(node, 0, -1, offset); }
    static void leftTop(Node* node, Vec2 offset = {}) { pin(node, -1, 1, offset); }
    static void rightTop(Node* node, Vec2 offset = {}) { pin(node, 1, 1, offset); }
    static void leftBottom(Node* node, Vec2 offset = {}) { pin(node, -1, -1, offset); }
    static void rightBottom(Node* node, Vec2 offset = {}) { pin(node, 1, -1, offset); }
    static void center(Node* node, Vec2 offset = {}) { node->setPosition(center() + offset); }
    static void origin(Node* node) { node->setPosition(node->getPosition() + msOffsetPos); }

    // Stretches a full-screen picture over the screen.
    static void scale(Node* node);
    // These let a panel or a list grow into the extra height.
    static void contentSize(Node* node, Size extra = {}) { node->setContentSize(grown(node->getContentSize(), extra)); }
    static void scrollViewSizse(auto* view, Size extra = {}) { view->setViewSize(grown(view->getViewSize(), extra)); }

private:
    static Vec2 at(float across, float up);
    static void pin(Node* node, float towardsX, float towardsY, Vec2 offset);
    static Size grown(Size size, Size extra) { return size + Size{0, msBlackSize.height} + extra; }
};

bool isTouchInside(const Touch& touch, const Node* node);

} // namespace velmora
