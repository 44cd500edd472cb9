/*
 * Checks how the shared director fits a 640 by 960 world to frames of other shapes, and that its
 * conversions between pixels and world points agree with that fit.
 */
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// The world is scaled evenly until it covers the frame; what sticks out on one axis is cut off, half on each side.
TEST(Director, CoversTheFrameEvenlyAndCutsOffTheRest) {
    struct Case {
        Size frame;
        Rect visible;
        float pixelsPerUnit;
    };
    // The scale is the larger of the two frame-to-world ratios: 750 by 1334 gives max(1.172,
    // 1.390), so 750 / 1.3896 = 539.73 units show across and (640 - 539.73) / 2 = 50.135 are cut
    // off at the left.
    const Case cases[] = {
        {{1280, 1920}, {0, 0, 640, 960}, 2},
        {{1280, 960}, {0, 240, 640, 480}, 2},
        {{320, 960}, {160, 0, 320, 960}, 1},
        {{750, 1334}, {50.135f, 0, 539.73f, 960}, 1.3896f},
    };
    Director& director = Director::shared();
    director.setDesignResolution({640, 960});
    for (const auto& [frame, visible, pixelsPerUnit] : cases) {
        director.setFrameSize(frame);
        const Rect shown = director.getVisibleRect();
        EXPECT_NEAR(director.getPixelsPerUnit(), pixelsPerUnit, 1e-3) << frame.width;
        for (const auto& [got, wanted] : {std::pair{shown.x, visible.x},
                                          {shown.y, visible.y},
                                          {shown.width, visible.width},
                                          {shown.height, visible.height}})
            EXPECT_NEAR(got, wanted, 0.01) << frame.width;
        // Pixel y grows downwards and world y upwards, so pixel {0, 0} is the visible rect's top
        // left: {0, 720} for 1280 by 960.
        EXPECT_EQ(director.pixelToWorld({0, 0}), (shown.origin() + Vec2{0, shown.height}));
        const Vec2 middle = director.pixelToWorld({frame.width / 2, frame.height / 2});
        EXPECT_NEAR(middle.x, 320, 1e-3);
        EXPECT_NEAR(middle.y, 480, 1e-3);
        EXPECT_NEAR(director.worldToPixel(middle).x, frame.width / 2, 1e-3);
    }
}

} // namespace
} // namespace engine
