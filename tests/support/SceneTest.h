// A running scene, with frames and a finger.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest() { Director::shared().runScene(Node::create()); }

    static Node& scene() { return *Director::shared().getScene(); }
    static TouchDispatcher& finger() { return TouchDispatcher::shared(); }

    static void frames(int count) {
        while (count-- > 0) Director::shared().update(kFrame);
    }
    static void tap(Vec2 point) {
        finger().began(point);
        finger().ended(point);
    }
    // Takes ten frames, and rests for some more before it lifts.
    static void drag(Vec2 from, Vec2 to, int restFrames = 30) {
        finger().began(from);
        for (float step = 1; step <= 10; ++step) {
            finger().moved(from + (to - from) * step / 10);
            frames(1);
        }
        frames(restFrames);
        finger().ended(to);
    }
};

} // namespace engine
