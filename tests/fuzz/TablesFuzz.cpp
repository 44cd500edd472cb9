// A downloaded table, read by the generic table reader: rows under groups, values in attributes, lists as JSON.
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/data/tables/TableFile.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    engine::Files& files = engine::Files::shared();
    files.setWritableDirectory(folder.path());
    files.write("Fuzz.xml", fuzz::text(data, size));
    // Each value as the loaders take it.
    const auto read = [](velmora::Row row) {
        (void)row["id"];
        (void)row.text("name");
        (void)row.ints("list");
        (void)row.items("items");
    };
    velmora::readTable("Fuzz.xml", false, {{"Items", "Item", read}, {"Rows", "Row", read}});
    return 0;
}
