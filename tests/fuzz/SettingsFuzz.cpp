// The stored settings, as a crash or another version may leave them, read by the store and by the account's login
// (whose secrets are protected), then written back.
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/data/player/user/UserProxy.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    static int round = 0;
    // The store reads a folder's file once, so each input goes to the other of two folders, emptied first: what an
    // input sets aside as unreadable is no part of the next one's folder.
    const std::filesystem::path place = folder.path() / std::to_string(++round % 2);
    std::filesystem::remove_all(place);
    std::filesystem::create_directories(place);
    engine::Files& files = engine::Files::shared();
    files.setWritableDirectory(place);
    files.write(engine::Settings::kFileName, fuzz::text(data, size));

    engine::Settings& settings = engine::Settings::shared();
    for (const char* key : {"un", "pw", "uid", "key", "music", "sound", "language"}) {
        (void)settings.getBool(key);
        (void)settings.getInt(key);
        (void)settings.getDouble(key);
        (void)settings.getString(key);
    }
    velmora::UserProxy::loadLoginInfo();
    velmora::UserProxy::shared().saveLoginInfo();
    return 0;
}
