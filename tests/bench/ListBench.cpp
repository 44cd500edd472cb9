// Scrolling a list costs the same however many rows it has.
#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

void scrollList(benchmark::State& state) {
    constexpr float kStep = 25;
    constexpr int kStepsEachWay = 40;
    const int rows = static_cast<int>(state.range(0));
    {
        const auto list = ListView::create({640, 800});
        list->setSource(
            {.count = [rows] { return rows; },
             .rowSize =
                 [](int) {
                     return Size{640, 100};
                 },
             .makeRow = [] { return Label::create(); },
             .fillRow = [](Node& row,
                           int index) { static_cast<Label&>(row).setString("Floor " + std::to_string(index % 10)); }});
        Director::shared().runScene(list);
        list->reloadData();
        list->scrollToRow(rows / 2 - 10);
        int frame = 0;
        for (auto _ : state) {
            const float step = frame++ / kStepsEachWay % 2 ? -kStep : kStep;
            list->setContentOffset(list->getContentOffset() + Vec2{0, step});
            Director::shared().update(1.0f / 60);
        }
    }
    resetSingletons();
}
BENCHMARK(scrollList)->Name("table/scroll")->Arg(20)->Arg(10000);

} // namespace
} // namespace engine
