// What a full disk, and a process that ends in the middle of a write, leave behind.
#include <gmock/gmock.h>

#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Each test writes in a folder of its own, but the simulated error and the probe outlast the call
// that sets them, so the destructor clears both even when an ASSERT ends a test early. A probe
// captures locals of its test by reference and must not be called after it.
class FullDisk : public testing::Test {
protected:
    FullDisk() { Files::shared().setWritableDirectory(folder.path()); }
    ~FullDisk() override {
        disk::simulateWriteError(0);
        disk::setWriteProbe(nullptr);
    }

    // Lists the top level only, folders included. The iterator gives no fixed order, so the names
    // are sorted by byte: "." comes before capitals, and capitals before small letters.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) found.push_back(entry.path().filename());
        std::ranges::sort(found);
        return found;
    }

    TemporaryFolder folder;
};

TEST_F(FullDisk, AWriteFailsWithTheReasonAndKeepsTheOldContent) {
    ASSERT_TRUE(Files::shared().write("kept.json", "{\"old\":1}"));
    const int failedBefore = Files::shared().getFailedWrites();
    disk::simulateWriteError(ENOSPC);
    // Cleared so that the ENOSPC expected below can come only from this write.
    errno = 0;
    EXPECT_FALSE(disk::write(folder.path() / "kept.json", "{\"new\":2}"));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(Files::shared().write("kept.json", "{\"new\":2}"));
    // Two writes have failed by now, but the count rises by one: the direct disk::write does not
    // pass through Files.
    EXPECT_EQ(Files::shared().getFailedWrites(), failedBefore + 1);
    EXPECT_EQ(Files::shared().readWritable("kept.json"), "{\"old\":1}");
    EXPECT_THAT(names(), ElementsAre("kept.json")); // no temporary file is left

    disk::simulateWriteError(0);
    EXPECT_TRUE(Files::shared().write("kept.json", "{\"new\":2}"));
    EXPECT_EQ(Files::shared().readWritable("kept.json"), "{\"new\":2}");
}

TEST_F(FullDisk, SettingsThatCannotBeFlushedAreKeptAndStoredOnceThereIsRoom) {
    Settings& settings = Settings::shared();
    settings.setBool("music", true);
    ASSERT_TRUE(settings.flush());
    disk::simulateWriteError(ENOSPC);
    settings.setBool("music", false);
    EXPECT_FALSE(settings.flush());
    // The default is the opposite of the value set, so false proves that the change is still held
    // in memory, while the file keeps the earlier true.
    EXPECT_FALSE(settings.getBool("music", true));
    EXPECT_NE(Files::shared().readWritable(Settings::kFileName)->find("true"), std::string::npos);

    disk::simulateWriteError(0);
    // Nothing is set again after the failed flush, so this one must still know of the pending
    // change. The reset then empties the memory, and the false read last can come only from the
    // file.
    EXPECT_TRUE(settings.flush());
    resetSingletons();
    Files::shared().setWritableDirectory(folder.path());
    EXPECT_FALSE(Settings::shared().getBool("music", true));
}

TEST_F(FullDisk, AWriteCutShortLeavesTheOldFileAndATemporaryThatTheNextStartRemoves) {
    ASSERT_TRUE(Files::shared().write("Purchase.json", "{}"));
    std::vector<disk::WriteStep> steps;
    disk::setWriteProbe([&](const fs::path&, disk::WriteStep step) {
        steps.push_back(step);
        // As if the process ended here: the temporary is written, the rename never comes.
        if (step == disk::WriteStep::Written) throw std::runtime_error("ended");
    });
    EXPECT_THROW(Files::shared().write("Purchase.json", "{\"a\":{}}"), std::runtime_error);
    // Left in place, the probe would throw again in the writes below.
    disk::setWriteProbe(nullptr);
    EXPECT_THAT(steps, ElementsAre(disk::WriteStep::Opened, disk::WriteStep::Written));
    EXPECT_EQ(Files::shared().readWritable("Purchase.json"), "{}");
    // The old file and the temporary; without the second, the removal below would prove nothing.
    ASSERT_EQ(names().size(), 2u);

    // Files that only look alike stay.
    for (const char* name : {"notes.tmp-1", ".tmp-abcdef", "Box.xml.damaged-1"}) disk::write(folder.path() / name, "x");
    // Setting the directory again stands for the next start and clears the leftover.
    Files::shared().setWritableDirectory(folder.path());
    EXPECT_THAT(names(), ElementsAre(".tmp-abcdef", "Box.xml.damaged-1", "Purchase.json", "notes.tmp-1"));
}

TEST_F(FullDisk, AWholeWritePassesEveryStepInOrder) {
    std::vector<disk::WriteStep> steps;
    disk::setWriteProbe([&](const fs::path&, disk::WriteStep step) { steps.push_back(step); });
    EXPECT_TRUE(Files::shared().write("a", "1"));
    EXPECT_THAT(steps, ElementsAre(disk::WriteStep::Opened, disk::WriteStep::Written, disk::WriteStep::Renamed));
    steps.clear();
    disk::simulateWriteError(ENOSPC);
    EXPECT_FALSE(Files::shared().write("a", "2"));
    // The error strikes after the temporary is opened, so the failed write has a file to remove:
    // only "a" may remain.
    EXPECT_THAT(steps, ElementsAre(disk::WriteStep::Opened));
    EXPECT_THAT(names(), ElementsAre("a"));
}

} // namespace
} // namespace engine
