// A headless frame of the layout's size with an empty scene, and fresh services after it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/services/HeadlessSurface.h"

namespace bench {

struct Stage {
    static constexpr int kWidth = 640, kHeight = 960;

    Stage() { engine::Director::shared().runScene(scene); }
    ~Stage() {
        scene = nullptr;
        engine::resetSingletons();
    }

    // One whole frame, up to its last pixel.
    void runFrame() const {
        engine::Director::shared().update(1 / 60.0f);
        engine::Renderer::shared().drawFrame();
        surface.finish();
    }

    host::HeadlessSurface surface{kWidth, kHeight};
    engine::Ref<engine::Node> scene = engine::Node::create();
};

} // namespace bench
