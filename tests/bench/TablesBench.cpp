// What start-up reads: all tables and one language. The budget is 50 ms.
#include <benchmark/benchmark.h>

#include "engine/storage/Files.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticDungeon.h"

namespace bench {
namespace {

using namespace velmora;

// Each timed round starts with a reset, so its cost counts towards the result and the texts and
// tables are read afresh.
void loadTables(benchmark::State& state) {
    for (auto _ : state) {
        resetSingletons();
        Files::shared().setSearchPaths({"config", "config/localize/en_us"});
        LocalString::shared().parse(true);
        parseStaticTables(true);
    }
    // Checked once, after the last round: loading nothing would be quick and would otherwise pass
    // for a good time.
    if (StaticDungeon::shared().stages.empty()) state.SkipWithError("the assets are not built");
    state.counters["texts"] = static_cast<double>(LocalString::shared().texts().size());
    resetSingletons();
}

BENCHMARK(loadTables)->Name("tables/load")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
