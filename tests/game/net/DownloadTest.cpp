/*
 * Tests the walk that brings versioned config files up to date, against a fake server held in a
 * map. A test stores old copies with keep(), fills `served`, and calls walk(), which sets the
 * version table, starts the download and pumps the HTTP client until it is idle. The outcome is
 * then read from the fetched addresses, the stored copies and their versions, the alerts, and the
 * counts of progress, completion and failure.
 */
#include "game/net/Download.h"

#include <gmock/gmock.h>

#include "engine/http/HttpClient.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBase = "http://here:8/s12/";

// A server of files by address; an address without a file answers 404, and `failures` 500s come first.
class Download : public testing::Test, public Lifetime {
protected:
    Download() {
        Files::shared().setWritableDirectory(folder.path());
        NetController& net = NetController::shared();
        net.ipList = {"here:8"};
        net.serverPath = "s12";
        gSetDeviceLanguage("en");
        UserProxy& user = UserProxy::shared();
        user.serverList = {{.id = 12, .url = "s12"}};
        user.serverId = 12;
        // The transport touches `fetched`, `failures` and `served` under the mutex. The tests read
        // them without it, which relies on settle() having left the client idle.
        HttpClient::shared().setTransport([this](const HttpRequest& request, auto, auto) {
            std::lock_guard lock(mutex);
            fetched.push_back(request.url);
            if (failures > 0) {
                --failures;
                return HttpResponse{500, "<error/>"};
            }
            auto found = served.find(request.url);
            return found == served.end() ? HttpResponse{404} : HttpResponse{200, found->second};
        });
        observe(this, {DownloadModule::kDownloadFailed}, [this] { ++failedPosts; });
        observe(this, {kShowAlert},
                [this](const NotificationObserver& o) { alerts.push_back(o.getObject().get<AlertContent>()->text); });
    }
    ~Download() override { gSetDeviceLanguage(""); }

    // Replaces the whole version table, so files of an earlier walk drop out unless listed again.
    // With remoteOnly the table is eventVersions, otherwise xmlVersions. It returns after the walk
    // has completed or given up, so a test can check the results at once.
    void walk(DownloadModule::Versions versions, bool remoteOnly = false) {
        NetController& net = NetController::shared();
        auto& target = remoteOnly ? net.eventVersions : net.xmlVersions;
        target.clear();
        target.insert(versions.begin(), versions.end());
        DownloadModule::shared().download({this, [this] { ++completed; }}, {this, [this] { ++progressed; }},
                                          remoteOnly);
        settle();
    }

    // Loops because delivering one answer can start the next request, be it another attempt or the
    // next file. A single wait and delivery would end in the middle of a walk.
    static void settle() {
        while (!HttpClient::shared().isIdle()) {
            HttpClient::shared().waitForAnswers();
            HttpClient::shared().deliverAnswers();
        }
    }

    // Stores a copy as an earlier walk would have left it: the bytes, the version and the
    // language. The language must match the device's, "en" being kept as "en_us", or a text file
    // counts as stale at any version. A failed ASSERT here leaves only this helper, not the
    // calling test.
    static void keep(const std::string& file, const std::string& bytes, int version) {
        ASSERT_TRUE(Files::shared().write(file, bytes));
        Settings::shared().setInt(DownloadModule::versionKey(file), version);
        Settings::shared().setString(DownloadModule::versionKey(file) + "_language", "en_us");
    }

    static std::string copy(const std::string& file) { return Files::shared().readWritable(file).value_or("none"); }
    static int version(const std::string& file) { return Settings::shared().getInt(DownloadModule::versionKey(file)); }

    TemporaryFolder folder;
    std::mutex mutex;
    std::map<std::string, std::string> served;
    std::vector<std::string> fetched, alerts;
    int failures = 0, completed = 0, progressed = 0, failedPosts = 0;
};

// Plain files sit under the server's own path, and text files in a folder for the language.
// Broadcast.xml goes by server id, here 12, and EventForAll.xml lies outside "s12" altogether.
TEST_F(Download, EachFileHasItsAddress) {
    UserProxy::shared().serverId = 12;
    const std::pair<const char*, std::string> cases[] = {
        {"Boss.xml", std::string(kBase) + "config2/Boss.xml"},
        {"LocalString.xml", std::string(kBase) + "config2/localize/en_us/LocalString.xml"},
        {"HelpString.xml", std::string(kBase) + "config2/localize/en_us/HelpString.xml"},
        {"Broadcast.xml", std::string(kBase) + "config/12/Broadcast.xml"},
        {"EventForAll.xml", "http://here:8/ZRACenter/config/EventForAll.xml"},
    };
    for (const auto& [file, address] : cases) EXPECT_EQ(DownloadModule::fileAddress(file), address);
}

TEST_F(Download, AWalkOverCurrentCopiesOnlyReports) {
    keep("Boss.xml", "<a/>", 4);
    keep("Map.xml", "<b/>", 9);
    // Both versions match, so nothing is requested, yet progress is still reported once for each
    // file.
    walk({{"Boss.xml", 4}, {"Map.xml", 9}});
    EXPECT_THAT(fetched, IsEmpty());
    EXPECT_EQ(progressed, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(Download, StaleFilesAreFetchedInNameOrderAndThenCurrent) {
    keep("Map.xml", "<old/>", 3);
    served = {{std::string(kBase) + "config2/Map.xml", "<new/>"}, {std::string(kBase) + "config2/Boss.xml", "<b/>"}};
    // Map.xml is stale at 3 against 4, and Boss.xml has no copy at all. The walk records both new
    // versions, which is why the same table fetches nothing the second time.
    walk({{"Map.xml", 4}, {"Boss.xml", 1}});
    EXPECT_THAT(fetched, ElementsAre(std::string(kBase) + "config2/Boss.xml", std::string(kBase) + "config2/Map.xml"));
    EXPECT_EQ(copy("Map.xml"), "<new/>");
    EXPECT_EQ(version("Map.xml"), 4);
    EXPECT_EQ(completed, 1);

    fetched.clear();
    walk({{"Map.xml", 4}, {"Boss.xml", 1}});
    EXPECT_THAT(fetched, IsEmpty());
}

TEST_F(Download, TheEventsAreFetchedOnceARunAndMarkedNew) {
    keep("Event.xml", "<old/>", 2);
    served = {{std::string(kBase) + "config/12/Event.xml", "<new/>"}};
    int updated = 0;
    observe(this, {DownloadModule::kEventUpdated}, [&] { ++updated; });
    // The stored version 2 equals the listed one, but Event.xml is fetched all the same. The
    // second walk skips it and still completes, hence one fetch, one update and two completions.
    walk({{"Event.xml", 2}}, true);
    walk({{"Event.xml", 2}}, true);
    EXPECT_EQ(fetched.size(), 1u);
    EXPECT_EQ(copy("Event.xml"), "<new/>");
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(GlobalProxy::shared().eventNew);
    EXPECT_EQ(completed, 2);
}

TEST_F(Download, ThreeFailuresStopTheWalkAndKeepTheOldCopyStale) {
    keep("Map.xml", "<old/>", 3);
    failures = 3;
    // Boss.xml uses up its three attempts and ends the walk there, so Map.xml is not requested and
    // completion is not reported.
    walk({{"Boss.xml", 1}, {"Map.xml", 4}});
    EXPECT_EQ(fetched.size(), 3u); // Boss.xml has no file: 404, three times
    EXPECT_THAT(alerts, ElementsAre("Boss.xml download failed!"));
    EXPECT_EQ(failedPosts, 1);
    EXPECT_EQ(completed, 0);

    // The old copy keeps its version, and is still stale at the next walk.
    failures = 3;
    walk({{"Map.xml", 4}});
    EXPECT_THAT(alerts, ElementsAre("Boss.xml download failed!", "Map.xml download failed!"));
    EXPECT_EQ(copy("Map.xml"), "<old/>");
    EXPECT_EQ(version("Map.xml"), 3);
    EXPECT_EQ(failedPosts, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(Download, AFileThatCannotBeStoredIsAFailedAttempt) {
    served = {{std::string(kBase) + "config2/Boss.xml", "<b/>"}};
    // The server answers 200 each time, but a directory of that name blocks the write. Each failed
    // write costs an attempt, and no version is recorded, so the file stays stale.
    std::filesystem::create_directory(folder.path() / "Boss.xml"); // stands where the copy would go
    walk({{"Boss.xml", 2}});
    EXPECT_EQ(fetched.size(), 3u);
    EXPECT_THAT(alerts, ElementsAre("Boss.xml download failed!"));
    EXPECT_EQ(failedPosts, 1);
    EXPECT_EQ(version("Boss.xml"), 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(Download, OnAFullDiskAnOlderCopyServesAndStaysStale) {
    keep("Map.xml", "<old/>", 3);
    served = {{std::string(kBase) + "config2/Boss.xml", "<b/>"}, {std::string(kBase) + "config2/Map.xml", "<new/>"}};
    // The simulated error stays on until it is reset to 0 below, and so covers the next two walks.
    // The checks in between are EXPECTs, which let the test reach that reset.
    engine::disk::simulateWriteError(ENOSPC);
    walk({{"Map.xml", 4}});
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_EQ(copy("Map.xml"), "<old/>");
    EXPECT_EQ(version("Map.xml"), 3);

    // Without an older copy the walk stops, as for a failed transfer.
    walk({{"Boss.xml", 1}});
    EXPECT_THAT(alerts, ElementsAre("Boss.xml download failed!"));
    EXPECT_EQ(completed, 1);
    engine::disk::simulateWriteError(0);

    // With room on the disk again both files are still due, since neither walk above recorded a
    // version for them.
    walk({{"Boss.xml", 1}, {"Map.xml", 4}});
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(copy("Map.xml"), "<new/>");
    EXPECT_EQ(version("Map.xml"), 4);
}

TEST_F(Download, ANewWalkStartsAfreshAndHearsNothingOfTheOld) {
    served = {{std::string(kBase) + "config2/Boss.xml", "<b/>"}};
    failures = 2;
    DownloadModule& module = DownloadModule::shared();
    NetController::shared().xmlVersions = {{"Boss.xml", 1}};
    {
        const Lifetime gone;
        // Both callbacks are tied to `gone`, which dies at the end of the block while the second
        // attempt is still open. Were either called, for this walk or the next, ADD_FAILURE would
        // fail the test.
        module.download({&gone, [] { ADD_FAILURE(); }}, {&gone, [] { ADD_FAILURE(); }}, false);
        HttpClient::shared().waitForAnswers();
        HttpClient::shared().deliverAnswers(); // the first failure: a second attempt is under way
    }
    walk({{"Boss.xml", 1}}); // its first answer is the old walk's second failure
    // The three requests are the two that met a 500 and the one that brought "<b/>".
    EXPECT_EQ(fetched.size(), 3u);
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_EQ(copy("Boss.xml"), "<b/>");
    EXPECT_EQ(completed, 1);
}

TEST_F(Download, ATextInAnotherLanguageIsStale) {
    keep("LocalString.xml", "<en/>", 5);
    gSetDeviceLanguage("zh_TW");
    served = {{std::string(kBase) + "config2/localize/zh_tw/LocalString.xml", "<tw/>"}};
    // The version is still 5, but the copy was stored as "en_us" and the device now asks for
    // "zh_tw". The fetch also updates the stored language, or the second walk would load the file
    // again.
    walk({{"LocalString.xml", 5}});
    EXPECT_EQ(copy("LocalString.xml"), "<tw/>");
    fetched.clear();
    walk({{"LocalString.xml", 5}});
    EXPECT_THAT(fetched, IsEmpty());
}

TEST_F(Download, AfterARestartOnlyTheEventsAreFetched) {
    const DownloadModule::Versions versions{{"Boss.xml", 2}, {"Event.xml", 3}, {"LocalString.xml", 4}};
    for (const auto& [file, version] : versions) keep(file, "<old/>", version);
    served = {{std::string(kBase) + "config/12/Event.xml", "<new/>"}};
    // All three copies match their versions, as after a restart. Event.xml is fetched regardless,
    // and progress counts the two skipped files as well.
    walk(versions);
    EXPECT_THAT(fetched, ElementsAre(std::string(kBase) + "config/12/Event.xml"));
    EXPECT_EQ(progressed, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(Download, ARaisedTextVersionChangesTheText) {
    keep("LocalString.xml", R"(<root><s id="Greeting" v="Hello"/></root>)", 1);
    LocalString::shared().parse(false);
    EXPECT_EQ(tr("Greeting"), "Hello");
    served = {{std::string(kBase) + "config2/localize/en_us/LocalString.xml",
               R"(<root><s id="Greeting" v="Well met"/></root>)"}};
    walk({{"LocalString.xml", 2}});
    // The text is parsed from the stored copy, so parsing again after the walk picks up version 2.
    LocalString::shared().parse(false);
    EXPECT_EQ(tr("Greeting"), "Well met");
}

} // namespace
} // namespace velmora
