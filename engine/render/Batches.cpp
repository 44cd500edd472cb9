#include "engine/render/Batches.h"

#include <algorithm>

namespace engine {
namespace {

int cellAt(float position, int cells) {
    return position > 0 ? static_cast<int>(std::min(position, cells - 1.0f)) : 0;
}

} // namespace

void Batches::reset(const Rect& view) {
    mCount = 0;
    mLastBatchAt = {};
    mLastBatchInRow = {};
    mWholeRowAt = {};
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

    const std::size_t index = batchFor(material, bounds, latestWithin(left, right, bottom, top));
    append(index, quad, bounds, pixelExact);
    record(static_cast<std::uint32_t>(index), left, right, bottom, top);
}

// A large quad (a backdrop, a panel) covers thousands of cells: rows that hold nothing later than what was found are
// passed over, and once the newest batch is found nothing later can be.
std::uint32_t Batches::latestWithin(int left, int right, int bottom, int top) const {
    const std::uint32_t newest = mCount > 0 ? static_cast<std::uint32_t>(mCount - 1) : 0;
    std::uint32_t latest = 0;
    for (int row = bottom; row <= top && latest < newest; ++row) {
        if (mLastBatchInRow[row] <= latest) continue;
        latest = std::max(latest, mWholeRowAt[row]);
        if (mLastBatchInRow[row] <= latest) continue;
        const auto& cells = mLastBatchAt[row];
        for (int column = left; column <= right; ++column) latest = std::max(latest, cells[column]);
    }
    return latest;
}

// No cell holds a batch later than the newest, so the newest batch is written over the cells as it stands; over a
// whole row, the row takes it and its cells are left as they are.
void Batches::record(std::uint32_t index, int left, int right, int bottom, int top) {
    const bool newest = index + 1 == mCount, wholeRows = left == 0 && right == kColumns - 1;
    for (int row = bottom; row <= top; ++row) {
        auto& cells = mLastBatchAt[row];
        const bool latestHere = newest || mLastBatchInRow[row] <= index;
        if (latestHere && wholeRows)
            mWholeRowAt[row] = index;
        else if (latestHere)
            std::fill(cells.begin() + left, cells.begin() + right + 1, index);
        else
            for (int column = left; column <= right; ++column) cells[column] = std::max(cells[column], index);
        mLastBatchInRow[row] = std::max(mLastBatchInRow[row], index);
    }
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
