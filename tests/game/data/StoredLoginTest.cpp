/*
 * Checks that login details survive a save and a restart, and how protected text depends on its
 * key file and the writable folder. Plain text in Settings.json is loaded into UserProxy, and
 * saving writes it back in protected form.
 */
#include "tests/game/data/DataTest.h"

#include "engine/storage/Settings.h"
#include "game/core/Secrets.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

using StoredLogin = DataTest;

TEST_F(StoredLogin, APasswordInTheClearIsReadAndThenProtected) {
    download("Settings.json", R"({"un":"ada@example.org","pw":"lantern-moth","key":"old-key"})");
    UserProxy::loadLoginInfo();
    UserProxy::shared().saveLoginInfo();
    EXPECT_THAT(
        *Files::shared().readWritable(Settings::kFileName),
        testing::AllOf(HasSubstr("ada@example.org"), Not(HasSubstr("lantern-moth")), Not(HasSubstr("old-key"))));
    using std::filesystem::perms;
    EXPECT_EQ(status(folder.path() / "Secrets.key").permissions(), perms::owner_read | perms::owner_write);

    // The reset stands for a restart: the values below have to come from disk, and the new Files
    // needs its folder before loading.
    resetSingletons();
    Files::shared().setWritableDirectory(folder.path());
    UserProxy::loadLoginInfo();
    EXPECT_EQ(UserProxy::shared().password, "lantern-moth");
    EXPECT_EQ(UserProxy::shared().loginKey, "old-key");
}

TEST_F(StoredLogin, WhatFailsToDecryptIsEmpty) {
    const std::string sealed = Secrets::protect("secret");
    std::string changed = sealed;
    changed.back() = changed.back() == '0' ? '1' : '0';
    // One changed character, a cut and an extra character: each spoils the whole text, not just
    // its end.
    for (const std::string& damaged : {changed, sealed.substr(0, 20), sealed + "z"})
        EXPECT_EQ(Secrets::reveal(damaged), "");

    download("Secrets.key", "cut off");
    // An unreadable key file is set aside under a new name and replaced, so text sealed with the
    // earlier key is lost.
    EXPECT_EQ(Secrets::reveal(Secrets::protect("new")), "new");
    EXPECT_EQ(Secrets::reveal(sealed), "");
    EXPECT_EQ(Files::shared().readWritable("Secrets.key.damaged-1"), "cut off");
}

TEST_F(StoredLogin, WithoutAKeyNothingIsStored) {
    Files::shared().setWritableDirectory({});
    EXPECT_EQ(Secrets::protect("secret"), "");
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("not remembered")));
}

} // namespace
} // namespace velmora
