// What the item detail and the gem factory decide, apart from any scene: where the item's buttons stand, and how the
// factory's cache, table and appraisers are drawn from the state that the server sends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace velmora::gem {

// The x of each visible button, in order; none when they keep the places of the layout.
std::vector<float> detailButtonXs(int visible, float centreX);

struct FactoryState {
    int stone = -1;     // on the appraisers' table: -1 none, 0 waste, else a gem's id
    int identifier = 0; // the appraiser at work, 0 to 3
    int passed = 1;     // 1 while the stone waits for the next step, 0 while a result is shown
    std::vector<int> cache;

    // Whether the next identification takes a new rough stone.
    bool needsStone() const { return stone == -1 || passed == 0; }
};

constexpr int kCacheSize = 15;
constexpr int kCacheColumns = 5;

// Cell `index` of the cache grid, five a row, three rows.
engine::Vec2 cellAt(int index);
// The newest entry when the cache grew since the snapshot.
std::optional<int> highlightIndex(const FactoryState& now, const FactoryState& before);

// What the appraisers' speech says and where its arrow points.
struct Speech {
    std::string tip; // a text key
    float arrowX = 0;
};
Speech speechOf(const FactoryState& now, const FactoryState& before);
float identifierX(int identifier);

struct CacheCounts {
    int gems = 0, waste = 0;
};
CacheCounts countCache(const std::vector<int>& cache);

// Closing asks first unless nothing but waste waits.
bool closeNeedsConfirm(const FactoryState& state);

// Why identifying may not start: a text key of a toast, the purchase of stones, or nothing.
enum class IdentifyBlock { None, CacheFull, NoStone };
IdentifyBlock identifyBlock(const FactoryState& state, int stonesHeld);

} // namespace velmora::gem
