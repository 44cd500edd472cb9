// The programs and buffers of one GL context, and the calls that put batches on its surface.
#pragma once

#include "engine/render/Batches.h"

namespace engine {

class Pipeline {
public:
    Pipeline();
    Pipeline(const Pipeline&) = delete;
    ~Pipeline();

    // Clears the frame and draws `view`, a part of the world, over all of it. Returns the number of draw calls.
    int draw(std::span<const Batch> batches, const Rect& view, Size framePixels);
    // The objects went with their context.
    void abandon();

private:
    void apply(const Material& material, bool pixelExact, const Rect& view, float pixelsPerUnit);

    std::array<unsigned, 3> mPrograms{}; // by Program, each built when it is first used
    unsigned mVertices = 0, mIndices = 0;
};

} // namespace engine
