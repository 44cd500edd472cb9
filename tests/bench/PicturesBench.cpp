// The first drawing of a large picture: its decoding alone, and with its placing on a texture page, as a frame pays
// for it. The pictures are the largest of a tower, a foe's page of it, and those of a fight and the world map.
#include <benchmark/benchmark.h>

#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "tests/bench/Stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr const char* kPictures[] = {"tower/monsterani_0001.png", "tower/tower_item.png", "man_b.png", "baoji.png",
                                     "bigmap/map_bg_1.jpg",       "tower/tower_bg01.jpg"};

void decodePicture(benchmark::State& state, const std::string& file) {
    const std::string bytes = Files::shared().read("images/" + file).value_or("");
    for (auto _ : state) benchmark::DoNotOptimize(Image::decode(bytes));
    if (!Image::measure(bytes)) state.SkipWithError("the assets are not built");
}

// Each round draws the picture anew, at the level that a frame of the layout's size samples.
void placePicture(benchmark::State& state, const std::string& file) {
    const Stage stage;
    Files::shared().setSearchPaths({"images"});
    for (auto _ : state) {
        {
            const Ref<Texture> texture = TextureCache::shared().get(file);
            benchmark::DoNotOptimize(&texture->regionAt(texture->levelFor(1)));
        }
        state.PauseTiming();
        TextureCache::shared().purge();
        Atlas::shared().tidy();
        state.ResumeTiming();
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string file : kPictures) {
        benchmark::RegisterBenchmark(("pictures/decode/" + file).c_str(), decodePicture, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("pictures/place/" + file).c_str(), placePicture, file)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace bench
