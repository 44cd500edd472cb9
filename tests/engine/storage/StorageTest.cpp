/*
 * Checks how files are found, confined and stored, and how settings last from one run to the next,
 * with the real Files and Settings on a temporary folder. The writable directory is a subfolder,
 * so that a test can see whether a write got out of it. Settings change in memory and reach their
 * file by a flush; a restart is played by dropping the singletons and naming the directory again,
 * after which only what was stored can be read.
 */
#include <gmock/gmock.h>

#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

class Storage : public testing::Test {
protected:
    Storage() { restart(); }

    // The reset comes first because it also drops the writable directory, which the new Files must
    // then be given.
    void restart() {
        resetSingletons();
        Files::shared().setWritableDirectory(folder.path() / "data");
    }

    TemporaryFolder folder;
};

TEST_F(Storage, SearchPathsAreTriedInOrderAndThenTheRoot) {
    // Each file holds its own path, so the content read tells which one was found.
    for (const char* name : {"a/both", "b/both", "both", "root"}) disk::write(folder.path() / name, name);
    Files& files = Files::shared();
    files.setAssetsRoot(folder.path());
    files.setSearchPaths({"a", "b"});
    EXPECT_EQ(files.read("both"), "a/both");
    EXPECT_EQ(files.read("root"), "root");
    // "a" is there, but as a folder, and only files count.
    EXPECT_FALSE(files.exists("a"));
    files.setSearchPaths({"b", "a"});
    EXPECT_EQ(files.read("both"), "b/both");
}

TEST_F(Storage, NamesCannotLeaveTheWritableDirectory) {
    // Both names aim at the same place, "out" beside the data folder, so one check below covers
    // the two.
    EXPECT_FALSE(Files::shared().write("../out", "x"));
    EXPECT_FALSE(Files::shared().write((folder.path() / "out").string(), "x"));
    EXPECT_FALSE(disk::isFile(folder.path() / "out"));
    // The length is given because the text would otherwise end at its zero byte.
    const std::string binary("a\0b", 3);
    EXPECT_TRUE(Files::shared().write("sub/in", binary));
    EXPECT_EQ(Files::shared().readWritable("sub/in"), binary);
}

TEST_F(Storage, FlushedSettingsSurviveARestart) {
    Settings::shared().setBool("music", false);
    Settings::shared().setString("name", "勇者");
    // JSON has no number for infinity; the flush must still succeed and leave the other settings
    // readable.
    Settings::shared().setDouble("ratio", std::numeric_limits<double>::infinity());
    ASSERT_TRUE(Settings::shared().flush());
    Settings::shared().setInt("unflushed", 1);
    restart();
    EXPECT_FALSE(Settings::shared().getBool("music", true));
    EXPECT_EQ(Settings::shared().getString("name"), "勇者");
    EXPECT_EQ(Settings::shared().getInt("unflushed", 7), 7);
}

TEST_F(Storage, DamagedSettingsFilesAreKeptTheFirstFourAndTheNewest) {
    // The first is cut short; the others are valid JSON but no object. Each round starts afresh
    // and puts the damage in place before Settings is first used.
    for (const char* damage : {"{\"cut", "[]", "3", "4", "5", "6", "7"}) {
        restart();
        Files::shared().write(Settings::kFileName, damage);
        Settings::shared().setInt("key", 1);
        EXPECT_TRUE(Settings::shared().flush());
    }
    EXPECT_EQ(Files::shared().readWritable("Settings.json.damaged-1"), "{\"cut");
    EXPECT_EQ(Files::shared().readWritable("Settings.json.damaged-2"), "[]");
    EXPECT_EQ(Files::shared().readWritable("Settings.json.damaged-4"), "4");
    // Numbers 1 to 4 are never replaced; 5 took "5", then "6", then "7".
    EXPECT_EQ(Files::shared().readWritable("Settings.json.damaged-5"), "7");
    EXPECT_FALSE(Files::shared().existsWritable("Settings.json.damaged-6"));
}

TEST_F(Storage, ChangesMadeBeforeTheWritableDirectoryIsKnownJoinTheStoredOnes) {
    Settings::shared().setInt("kept", 1);
    Settings::shared().setInt("changed", 1);
    Settings::shared().setInt("removed", 1);
    ASSERT_TRUE(Settings::shared().flush());
    // Not restart(), which would set the directory at once.
    resetSingletons();

    Settings::shared().setInt("changed", 2);
    Settings::shared().remove("removed");
    Settings::shared().setBool("new", true);
    // There is nowhere to write yet, and the failure must not lose the three changes.
    EXPECT_FALSE(Settings::shared().flush());
    Files::shared().setWritableDirectory(folder.path() / "data");
    EXPECT_EQ(Settings::shared().getInt("kept"), 1);
    EXPECT_TRUE(Settings::shared().flush());
    restart();
    EXPECT_EQ(Settings::shared().getInt("kept"), 1);
    EXPECT_EQ(Settings::shared().getInt("changed"), 2);
    // The removal has to be remembered until the stored settings are read, or the stored 1 would
    // come back.
    EXPECT_FALSE(Settings::shared().has("removed"));
    EXPECT_TRUE(Settings::shared().getBool("new"));
}

} // namespace
} // namespace engine
