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

void Batches::add(const Material& material, const Quad& quad, const Rect& bounds, bool pixelExact) {
    // Nothing is ever drawn before the first batch, so while it is the only one the grid has nothing to record.
    if (mCount == 1 && mBatches.front().material == material) return append(0, quad, bounds, pixelExact);

    const int left = cellAt((bounds.x - mOrigin.x) * mCellsPerUnit.x, kColumns);
    const int right = cellAt((bounds.right() - mOrigin.x) * mCellsPerUnit.x, kColumns);
    const int bottom = cellAt((bounds.y - mOrigin.y) * mCellsPerUnit.y, kRows);
    const int top = cellAt((bounds.top() - mOrigin.y) * mCellsPerUnit.y, kRows);

    std::uint32_t latest = 0;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) latest = std::max(latest, mLastBatchAt[row][column]);

    const std::size_t index = batchFor(material, bounds, latest);
    append(index, quad, bounds, pixelExact);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
            mLastBatchAt[row][column] = std::max<std::uint32_t>(mLastBatchAt[row][column], index);
}

void Batches::append(std::size_t index, const Quad& quad, const Rect& bounds, bool pixelExact) {
    mBatches[index].quads.push_back(quad);
    mBatches[index].pixelExact = mBatches[index].pixelExact && pixelExact;
    Bounds& batch = mBounds[index];
    if (batch.each.empty()) {
        batch.all = bounds;
    } else {
        const float left = std::min(batch.all.x, bounds.x), bottom = std::min(batch.all.y, bounds.y);
        batch.all = {left, bottom, std::max(batch.all.right(), bounds.right()) - left,
                     std::max(batch.all.top(), bounds.top()) - bottom};
    }
    batch.each.push_back(bounds);
}

// The grid says which batch is the latest to touch the same cells. A batch of the material from there on takes the
// quad at once; else, going back from there, the quad may still join an earlier one if no quad in between truly lies
// under it.
std::size_t Batches::batchFor(const Material& material, const Rect& bounds, std::size_t latestAround) {
    for (std::size_t i = latestAround; i < mCount; ++i)
        if (mBatches[i].material == material) return i;

    std::size_t earlier = mCount;
    int lookedAt = 0;
    for (std::size_t i = std::min(latestAround + 1, mCount); i-- > 0;) {
        if (mBatches[i].material == material) earlier = i;
        if (liesUnder(mBounds[i], bounds, lookedAt)) break;
    }
    if (earlier < mCount) return earlier;

    if (mCount == mBatches.size()) {
        mBatches.emplace_back();
        mBounds.emplace_back();
    }
    mBatches[mCount].material = material;
    mBatches[mCount].quads.clear();
    mBatches[mCount].pixelExact = true;
    mBounds[mCount].each.clear();
    return mCount++;
}

// Touching edges share no pixel. Past the most bounds to look at, anything may lie under it.
bool Batches::liesUnder(const Bounds& batch, const Rect& bounds, int& lookedAt) const {
    if (!batch.all.intersects(bounds)) return false;
    for (const Rect& each : batch.each) {
        if (++lookedAt > kMostLookedAt || each.intersects(bounds)) return true;
    }
    return false;
}

} // namespace engine
