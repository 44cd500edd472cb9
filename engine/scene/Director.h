// The frame loop and the screen: runs the scene's actions and timers, and maps world units onto the frame's pixels.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {

class Director : public Singleton<Director> {
public:
    ~Director();

    // The surface, in pixels.
    Size getFrameSize() const { return mFrameSize; }
    void setFrameSize(Size pixels);
    // The world's size. It is scaled evenly until it covers the frame, so part of it may lie outside.
    Size getWinSize() const { return mDesignSize; }
    void setDesignResolution(Size size);
    // The area that layouts are drawn for.
    Size getLayoutSize() const { return mLayoutSize; }
    void setLayoutSize(Size size) { mLayoutSize = size; }
    // The part of the world that the frame shows.
    Rect getVisibleRect() const { return mVisibleRect; }
    float getPixelsPerUnit() const { return mPixelsPerUnit; }
    // Pixels count from the top left.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 world) const;

    // Replaces the scene; null ends it.
    void runScene(Ref<Node> scene);
    Node* getScene() const { return mScene.get(); }

    // One frame's work without the drawing: hooks, actions, timers, and the end of what was removed.
    void update(float seconds);
    // The same, with the time that the world's clock has moved since the last call.
    void updateByClock();
    std::uint64_t getFrameNumber() const { return mFrameNumber; }

    // While stopped, no time passes for the scene.
    void stopAnimation() { mAnimating = false; }
    void startAnimation();
    bool isAnimating() const { return mAnimating; }

    // Called at the start of every frame for as long as its owner lives.
    void addFrameHook(Callback<> hook) { mFrameHooks.push_back(std::move(hook)); }
    // Called whenever the frame or the design resolution is set, for as long as its owner lives.
    void addResizeHook(Callback<> hook) { mResizeHooks.push_back(std::move(hook)); }
    // Called once, after this frame's removed nodes have been destroyed.
    void atFrameEnd(Callback<> callback) { mFrameEndCalls.push_back(std::move(callback)); }
    void keepUntilFrameEnd(Ref<Object> object) { mKept.push_back(std::move(object)); }

private:
    friend class Node;

    void listAsActive(Node& node);
    void endFrame();
    void fitDesignToFrame();

    Size mLayoutSize{640, 960};
    Size mFrameSize = mLayoutSize, mDesignSize = mLayoutSize;
    Rect mVisibleRect = Rect::of({}, mLayoutSize);
    float mPixelsPerUnit = 1;

    Ref<Node> mScene;
    std::vector<Ref<Node>> mActiveNodes;
    std::vector<Ref<Object>> mKept;
    std::vector<Callback<>> mFrameHooks, mFrameEndCalls, mResizeHooks;
    std::uint64_t mFrameNumber = 0;
    std::optional<double> mLastFrameTime;
    bool mAnimating = true;
};

} // namespace engine
