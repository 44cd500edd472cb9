// A frame's quads, sorted into as few draw calls as keep the picture the same: a quad joins the earliest batch of its
// material that no quad under it comes after. What lies under what is kept on a coarse grid, and where that would
// start a batch, the quads themselves are asked.
#pragma once

#include <array>
#include <span>

#include "engine/render/Image.h"

namespace engine {

class AtlasPage;

enum class Program : std::uint8_t { Solid, TextureColor, TextureGray };

// All that quads must share to be drawn in one call.
struct Material {
    const AtlasPage* page = nullptr;
    Program program = Program::Solid;
    bool smooth = true, blended = true;
    Rect scissor; // in world units; empty for none

    bool operator==(const Material&) const = default;
};

struct Vertex {
    Vec2 position, uv;
    Pixel color;
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

struct Batch {
    Material material;
    std::vector<Quad> quads;
    // Every quad lies on whole pixels at one texel to a pixel, where nearest sampling draws the same as smooth
    // sampling, for much less on a software rasteriser.
    bool pixelExact = true;
};

class Batches {
public:
    // Starts empty, for quads that touch `view`.
    void reset(const Rect& view);
    void add(const Material& material, const Quad& quad, const Rect& bounds, bool pixelExact = false);
    std::span<const Batch> all() const { return {mBatches.data(), mCount}; }

private:
    static constexpr int kColumns = 64, kRows = 96;
    // The most bounds that one quad looks at before it takes a batch of its own; it bounds what a crowded frame costs.
    static constexpr int kMostLookedAt = 128;

    struct Bounds {
        Rect all;
        std::vector<Rect> each;
    };

    // The latest batch to touch any cell of the rows and columns given, and the same after `index` touched them.
    std::uint32_t latestWithin(int left, int right, int bottom, int top) const;
    void record(std::uint32_t index, int left, int right, int bottom, int top);
    void append(std::size_t index, const Quad& quad, const Rect& bounds, bool pixelExact);
    std::size_t batchFor(const Material& material, const Rect& bounds, std::size_t latestAround);
    bool liesUnder(const Bounds& batch, const Rect& bounds, int& lookedAt) const;

    // Batches beyond the count are kept for their memory.
    std::vector<Batch> mBatches;
    std::vector<Bounds> mBounds; // of each batch's quads
    std::size_t mCount = 0;
    std::array<std::array<std::uint32_t, kColumns>, kRows> mLastBatchAt{};
    // The latest of each row's cells: a row that holds nothing later than what was found is not looked at.
    std::array<std::uint32_t, kRows> mLastBatchInRow{};
    // The latest batch that touched the whole row: each of its cells holds the later of this and its own.
    std::array<std::uint32_t, kRows> mWholeRowAt{};
    Vec2 mOrigin, mCellsPerUnit;
};

} // namespace engine
