// The yardstick for the renderer: blended quads of one texture in a hand-filled vertex buffer, with nothing around it.
#pragma once

#include <vector>

#include "engine/render/Batches.h"

namespace bench {

class RawQuads {
public:
    // Sets up the current context (its program, buffer and texture live there), which must be current again whenever
    // it draws a frame.
    RawQuads(const engine::Image& picture, int count);

    void set(int index, const engine::Rect& box);
    // Sends the frame's drawing; the caller ends the frame.
    void drawFrame() const;

private:
    std::vector<engine::Quad> mQuads;
};

} // namespace bench
