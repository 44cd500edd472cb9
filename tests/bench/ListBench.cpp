// Scrolling a list costs the same however many rows it has: whole frames, drawn, while it moves.
#include <benchmark/benchmark.h>

#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "tests/bench/Stage.h"

namespace bench {
namespace {

using namespace engine;

void scrollList(benchmark::State& state) {
    constexpr float kStep = 25;
    constexpr int kStepsEachWay = 40;
    const int rows = static_cast<int>(state.range(0));
    const Stage stage;
    ListView* list = stage.scene->addChild(ListView::create({640, 800}));
    list->setSource(
        {.count = [rows] { return rows; },
         .rowSize =
             [](int) {
                 return Size{640, 100};
             },
         .makeRow = [] { return Label::create(); },
         .fillRow = [](Node& row,
                       int index) { static_cast<Label&>(row).setString("Floor " + std::to_string(index % 10)); }});
    list->reloadData();
    list->scrollToRow(rows / 2 - 10);
    int frame = 0;
    stage.runFrame(); // builds the shaders and the glyphs
    for (auto _ : state) {
        const float step = frame++ / kStepsEachWay % 2 ? -kStep : kStep;
        list->setContentOffset(list->getContentOffset() + Vec2{0, step});
        stage.runFrame();
    }
}
BENCHMARK(scrollList)->Name("table/scroll")->Arg(20)->Arg(10000)->UseRealTime();

} // namespace
} // namespace bench
