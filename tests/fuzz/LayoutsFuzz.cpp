// A layout file, built into nodes with the shipped styles, pictures and fonts around it.
#include <cstdio>
#include <fstream>

#include "engine/layout/Layout.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/platform/Device.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    static const bool kReady = [] {
        engine::Files::shared().setAssetsRoot(fuzz::assets());
        // Where the game finds them, so that a layout's pictures are the shipped ones.
        engine::Files::shared().setSearchPaths(velmora::contentSearchPaths("en_us"));
        // A run that finds no picture would only ever build layouts that miss every one.
        if (!engine::Files::shared().exists("ui_dialog_parchment.png")) {
            std::fputs("fuzz-layouts: the shipped pictures are not found; set VELMORA_ASSETS\n", stderr);
            std::abort();
        }
        return true;
    }();
    (void)kReady;
    const std::filesystem::path name = folder.path() / "Fuzz";
    std::ofstream(name.string() + ".layout", std::ios::binary) << fuzz::text(data, size);
    engine::layout::purgeCache();
    engine::Files::shared().purgeCache();
    engine::layout::load(name.string());
    return 0;
}
