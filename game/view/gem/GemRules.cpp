/*
 * Pure functions that turn the factory's state into what the dialog draws and allows. They keep no
 * state of their own: a caller passes the current state, and where a change matters also an
 * earlier snapshot, so that a grown cache marks a fresh result.
 */
#include "game/view/gem/GemRules.h"

#include <algorithm>

namespace velmora::gem {
namespace {

constexpr float kCellLeft = 120, kCellStep = 100, kCellTop = 772, kRowStep = 114;
constexpr float kIdentifierStep = 124, kArrowLeft = 132;

} // namespace

std::vector<float> detailButtonXs(int visible, float centreX) {
    switch (visible) {
    case 1: return {centreX};
    case 2: return {180, 460};
    case 3: return {160, 320, 480};
    default: return {};
    }
}

// Index 7 lies in row 1, column 2: x = 2 * 100 + 120 = 320 and y = 772 - 114 = 658, so later rows
// lie lower.
engine::Vec2 cellAt(int index) {
    const int row = index / kCacheColumns;
    return {static_cast<float>(index % kCacheColumns) * kCellStep + kCellLeft,
            kCellTop - static_cast<float>(row) * kRowStep};
}

std::optional<int> highlightIndex(const FactoryState& now, const FactoryState& before) {
    if (now.cache.size() > before.cache.size()) return static_cast<int>(now.cache.size()) - 1;
    return std::nullopt;
}

float identifierX(int identifier) {
    return static_cast<float>(identifier) * kIdentifierStep + kArrowLeft;
}

// A grown cache means the last stone is done, so the arrow points at the appraiser of the
// snapshot, who gave the result.
Speech speechOf(const FactoryState& now, const FactoryState& before) {
    if (now.cache.size() > before.cache.size())
        return {now.cache.back() == 0 ? "IdentifyerSay4" : "IdentifyerSay2", identifierX(before.identifier)};
    if (now.stone > 0 && now.passed == 1) return {"IdentifyerSay3", identifierX(now.identifier - 1)};
    return {"IdentifyerSay1", identifierX(now.identifier)};
}

CacheCounts countCache(const std::vector<int>& cache) {
    CacheCounts counts;
    for (const int entry : cache) ++(entry > 0 ? counts.gems : counts.waste);
    return counts;
}

bool closeNeedsConfirm(const FactoryState& state) {
    // An empty cache passes all_of, so an empty factory closes at once.
    const bool onlyWaste = std::ranges::all_of(state.cache, [](int entry) { return entry == -1 || entry == 0; });
    return !((state.stone == -1 || state.stone == 0) && onlyWaste);
}

IdentifyBlock identifyBlock(const FactoryState& state, int stonesHeld) {
    // A stone still under way needs no new one, so neither a full cache nor an empty bag stops it.
    if (!state.needsStone()) return IdentifyBlock::None;
    if (std::ssize(state.cache) >= kCacheSize) return IdentifyBlock::CacheFull;
    if (stonesHeld <= 0) return IdentifyBlock::NoStone;
    return IdentifyBlock::None;
}

} // namespace velmora::gem
