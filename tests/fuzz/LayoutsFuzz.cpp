// A layout file, built into nodes with the shipped styles, pictures and fonts around it.
#include <fstream>

#include "engine/layout/Layout.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    static const bool kReady = [] {
        engine::Files::shared().setAssetsRoot(fuzz::assets());
        engine::Files::shared().setSearchPaths({"config"});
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
