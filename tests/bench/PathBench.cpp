// The hero's longest way: a serpent of walls across the whole tower.
#include <benchmark/benchmark.h>

#include "game/view/tower/TowerPath.h"

namespace velmora {
namespace {

void longestPath(benchmark::State& state) {
    TowerGrid grid;
    for (int y = 0; y < kTowerRows; ++y)
        for (int x = 0; x < kTowerColumns; ++x) {
            const bool gap = y % 4 == 1 ? x == kTowerColumns - 1 : x == 0;
            grid[y][x] = {.x = x, .y = y, .type = y % 2 == 1 && !gap ? TowerObjectType::Wall : TowerObjectType::Floor};
        }
    for (auto _ : state) benchmark::DoNotOptimize(gFindPath(grid, {0, 0}, 0, kTowerRows - 1));
}
BENCHMARK(longestPath)->Name("path/longest")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
