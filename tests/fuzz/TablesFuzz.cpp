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
    int total = 0;
    const auto read = [&](velmora::Row row) {
        total +=
            row["id"] + static_cast<int>(row.text("name").size() + row.ints("list").size() + row.items("items").size());
    };
    velmora::readTable("Fuzz.xml", false, {{"Items", "Item", read}, {"Rows", "Row", read}});
    return total == -1;
}
