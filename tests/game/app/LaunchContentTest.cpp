// What the launch and the core's own texts need of the shipped content.
#include <gmock/gmock.h>

#include "engine/base/Singleton.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "game/core/SupportMail.h"
#include "game/core/platform/Device.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticBase.h"

namespace velmora {
namespace {

TEST(LaunchContent, TheBackgroundMusicAndNameListAreThere) {
    Files& files = Files::shared();
    files.setSearchPaths({"images", "config"});
    // A missing file is measured as empty text, so it fails as a wrong size instead of reading an
    // empty optional.
    EXPECT_EQ(Image::measure(files.read("bg_52.jpg").value_or("")), Size(640, 960));
    EXPECT_TRUE(files.exists("sound/music_main.mp3"));

    const std::string names = files.read("Filter.txt").value_or("");
    // The checks for unwanted bytes would pass on an empty text, so the test stops here if there
    // is none.
    ASSERT_FALSE(names.empty());
    // Together these keep the list at one name a line: no byte order mark, carriage return, blank
    // line or space before a line break, and a line break at the end.
    EXPECT_FALSE(names.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(names.find('\r'), std::string::npos);
    EXPECT_EQ(names.find("\n\n"), std::string::npos);
    EXPECT_EQ(names.find(" \n"), std::string::npos);
    EXPECT_TRUE(names.ends_with('\n'));
}

TEST(LaunchContent, EveryLanguageHasTheCoresTexts) {
    for (const char* language : {"en", "zh_CN", "zh_TW"}) {
        gSetDeviceLanguage(language);
        // The folder takes the language as the device code stores it, in lower case: zh_TW is
        // looked for in config/localize/zh_tw.
        Files::shared().setSearchPaths({"config", "config/localize/" + gGetDeviceLanguage()});
        LocalString::shared().parse(true);
        for (const char* key : {"Are you sure you want to quit?", "%s download failed!", "NoDelete", "FBFeedName1_ZR",
                                "FBFeedCaption1_TQ", "NCError20000023", "IdentifyAllTitle"})
            EXPECT_TRUE(LocalString::shared().texts().contains(key)) << language << " " << key;
        // The next language starts from fresh singletons, so that texts parsed for this one cannot
        // satisfy its checks.
        resetSingletons();
    }
    gSetDeviceLanguage("");
}

TEST(LaunchContent, TheSupportAddressComesFromTheClientTable) {
    Files::shared().setSearchPaths({"config"});
    parseStaticTables(true);
    // The pattern must match the whole address, so an empty one or one with nothing on either side
    // of the @ fails.
    EXPECT_THAT(gMail, testing::MatchesRegex(".+@.+"));
}

} // namespace
} // namespace velmora
