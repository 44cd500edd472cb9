#include "engine/render/Batches.h"

namespace engine {
namespace {

int cellAt(float position, int cells) {
    return position > 0 ? static_cast<int>(std::min(position, cells - 1.0f)) : 0;
}

} // namespace

void Batches::reset(const Rect& view) {
    mCount = 0;
    mLastBatchAt = {};
    mOrigin = view.origin();
    mCellsPerUnit = {kColumns / view.width, kRows / view.height};
}

void Batches::add(const Material& material, const Quad& quad, const Rect& bounds) {
    // Nothing is ever drawn before the first batch, so while it is the only one the grid has nothing to record.
    if (mCount == 1 && mBatches.front().material == material) return mBatches.front().quads.push_back(quad);

    const int left = cellAt((bounds.x - mOrigin.x) * mCellsPerUnit.x, kColumns);
    const int right = cellAt((bounds.right() - mOrigin.x) * mCellsPerUnit.x, kColumns);
    const int bottom = cellAt((bounds.y - mOrigin.y) * mCellsPerUnit.y, kRows);
    const int top = cellAt((bounds.top() - mOrigin.y) * mCellsPerUnit.y, kRows);

    std::uint32_t earliest = 0;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) earliest = std::max(earliest, mLastBatchAt[row][column]);

    const std::size_t index = batchFrom(earliest, material);
    mBatches[index].quads.push_back(quad);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) mLastBatchAt[row][column] = index;
}

std::size_t Batches::batchFrom(std::size_t earliest, const Material& material) {
    for (std::size_t i = earliest; i < mCount; ++i)
        if (mBatches[i].material == material) return i;
    if (mCount == mBatches.size()) mBatches.emplace_back();
    mBatches[mCount].material = material;
    mBatches[mCount].quads.clear();
    return mCount++;
}

} // namespace engine
