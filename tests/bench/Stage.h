// A headless frame of the layout's size with an empty scene, and fresh services after it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/services/HeadlessSurface.h"

namespace bench {

// How a timed frame ends: waiting for the finished picture, or swapping and going on to the next frame.
enum class FrameEnd { Finish, Swap };

struct Stage {
    static constexpr int kWidth = 640, kHeight = 960;

    Stage() { engine::Director::shared().runScene(scene); }
    ~Stage() {
        scene = nullptr;
        engine::resetSingletons();
    }

    // One frame; by default waited for up to its last pixel, or else ended by a swap, as a game's frame is.
    void runFrame(FrameEnd end = FrameEnd::Finish) const {
        engine::Director::shared().update(1 / 60.0f);
        engine::Renderer::shared().drawFrame();
        endFrame(end);
    }
    void endFrame(FrameEnd end) const { end == FrameEnd::Finish ? surface.finish() : surface.present(); }

    host::HeadlessSurface surface{kWidth, kHeight};
    engine::Ref<engine::Node> scene = engine::Node::create();
};

} // namespace bench
