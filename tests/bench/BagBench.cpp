// The bag's equipment tab costs the same for 500 pieces as for 20: its rows are made only for the part in view. Each
// run opens the tab and scrolls it through whole drawn frames; the list that the filter walks is the only cost that
// grows with the bag.
#include <benchmark/benchmark.h>

#include "engine/layout/Layout.h"
#include "engine/storage/Files.h"
#include "engine/ui/ListView.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/prop/PEquipContent.h"
#include "game/view/prop/TableEquip.h"
#include "tests/bench/Bag.h"
#include "tests/bench/Stage.h"

namespace bench {
namespace {

using namespace velmora;

constexpr int kScrollFrames = 30;
constexpr float kStep = 25;

void openAndScrollBag(benchmark::State& state) {
    const Stage stage;
    Files::shared().setSearchPaths({"images", "images/en_us", "images/item", "config", "config/localize/en_us"});
    layout::setTranslator([](const std::string& key) { return tr(key); });
    LocalString::shared().parse(true);
    parseStaticTables(true);
    if (StaticDungeon::shared().stages.empty()) return state.SkipWithError("the assets are not built");
    fillBag(static_cast<int>(state.range(0)));
    PEquipContent::msSortKind = bag::kAllSlots;

    const auto openOnce = [&] {
        PEquipContent* tab = stage.scene->addChild(PEquipContent::create());
        ListView& list = *tab->getTable()->getTable();
        for (int frame = 0; frame < kScrollFrames; ++frame) {
            list.setContentOffset(list.getContentOffset() + Vec2{0, frame < kScrollFrames / 2 ? kStep : -kStep});
            stage.runFrame();
        }
        tab->removeFromParent();
    };
    openOnce(); // builds the shaders, the glyphs and the pictures
    for (auto _ : state) openOnce();
    velmora::EquipProxy::shared().equips.clear();
}
BENCHMARK(openAndScrollBag)
    ->Name("bag/open-and-scroll")
    ->Arg(20)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace bench
