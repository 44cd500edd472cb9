// A downloaded "LocalString.xml", read over the shipped texts, and each of its texts filled in as the screens fill
// them: a text is a format whose arguments the game gives.
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/text/LocalString.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    engine::Files& files = engine::Files::shared();
    files.setWritableDirectory(folder.path());
    files.write("LocalString.xml", fuzz::text(data, size));
    velmora::LocalString texts;
    texts.parse(false);
    for (const auto& [key, text] : texts.texts()) {
        (void)velmora::formatText(text);
        (void)velmora::formatText(text, 12, "Ann", 2.5, -7, "");
        (void)velmora::formatText(text, "%s%n", 1ll << 62);
    }
    return 0;
}
