// A ".plist" file as the engine reads one: a sheet of sprite frames (the first byte even), or a particle's recipe.
#include <fstream>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    if (size == 0) return 0;
    const std::string file = (folder.path() / "Fuzz.plist").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuzz::text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        engine::SpriteFrameCache sheets;
        sheets.addSheet(file);
    } else {
        (void)engine::ParticleRecipe::read(file);
    }
    return 0;
}
