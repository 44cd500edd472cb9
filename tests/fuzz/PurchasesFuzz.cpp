// The file of the purchases that the server has not yet credited, as it may be found after a crash or a full disk.
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/net/Purchases.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    engine::Files& files = engine::Files::shared();
    files.setWritableDirectory(folder.path());
    files.write(velmora::kPurchaseFile, fuzz::text(data, size));
    velmora::gGetCachePurchaseInfo();
    velmora::gQueuedPurchases();
    return 0;
}
