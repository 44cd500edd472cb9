/*
 * Opens the notice dialog in each of its four modes and checks which web page it asks the platform
 * to show, what its two buttons do, and when its popup flag falls. The constructor supplies the
 * base addresses, open passes the mode through the base fixture as a plain integer, and the tests
 * judge the dialog by the platform calls recorded in calls and callTexts. Those records keep
 * growing through a test, so a check that something did not happen needs calls cleared first.
 */
#include "game/view/account/MaintainDialog.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/platform/Device.h"
#include "game/data/player/global/GlobalProxy.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

using Mode = MaintainDialog::Mode;

class MaintainDialogTest : public AccountViewTest {
protected:
    MaintainDialogTest() {
        GlobalProxy& global = GlobalProxy::shared();
        global.maintainUrl = "http://keep/notice/";
        global.updateUrl = "http://keep/news/";
        global.storeUrl = "http://keep/store";
    }
    static MaintainDialog& open(Mode mode) {
        return AccountViewTest::open<MaintainDialog>("MaintainDialog", static_cast<int>(mode));
    }
    // Searches from the newest record back to the oldest, so after several dialogs in one test it
    // gives the call of the latest one. A text that does not parse becomes an empty Json and is
    // passed over.
    Json lastCall(const std::string& function) const {
        for (auto text = callTexts.rbegin(); text != callTexts.rend(); ++text)
            if (const Json call = Json::parse(*text).value_or(Json()); call["function"].asString() == function)
                return call;
        return {};
    }
};

TEST_F(MaintainDialogTest, EachModeLoadsItsPageFromItsBaseWithAFreshNumber) {
    const std::string language = gGetDeviceLanguage();
    const struct {
        Mode mode;
        std::string prefix;
    } cases[] = {{Mode::Maintenance, "http://keep/notice/" + language + "/maintain.html?time="},
                 {Mode::ServerMaintenance, "http://keep/notice/" + language + "/maintain.html?time="},
                 {Mode::ForcedUpdate, "http://keep/news/" + language + "/update.html?time="},
                 {Mode::OptionalUpdate, "http://keep/news/" + language + "/update.html?time="}};
    for (const auto& [mode, prefix] : cases) {
        // The page is asked for while the dialog opens, so the dialog can be closed before the
        // record is read.
        open(mode).close();
        const std::string url = lastCall("showWebView")["url"].asString();
        // A shorter url would make the substr below throw, so the loop must stop here when the
        // prefix is wrong.
        ASSERT_TRUE(url.starts_with(prefix)) << url;
        EXPECT_THAT(url.substr(prefix.size()), testing::MatchesRegex("[0-9]+"));
    }
}

TEST_F(MaintainDialogTest, MaintenanceOffersOneButtonInTheMiddle) {
    const struct {
        Mode mode;
        std::string title, call;
    } cases[] = {{Mode::Maintenance, "ExitApp", "exitApp"}, {Mode::ServerMaintenance, "Close", ""}};
    for (const auto& [mode, title, call] : cases) {
        MaintainDialog& dialog = open(mode);
        const auto& lone = member<Button>(dialog, "mBtn2");
        EXPECT_FALSE(member<Button>(dialog, "mBtn1").isVisible());
        EXPECT_EQ(lone.getPosition().x, 320);
        EXPECT_EQ(lone.getTitle(), tr(title));
        // Opening and the round before leave their own calls, and the count below is to cover this
        // tap alone.
        calls.clear();
        dialog.onBtn2();
        EXPECT_EQ(dialog.isClosed(), call.empty()); // leaving the game keeps the notice up
        EXPECT_EQ(std::ranges::count(calls, "exitApp"), call.empty() ? 0 : 1);
        dialog.close();
    }
}

TEST_F(MaintainDialogTest, AnOptionalUpdateIsSkippedOrFetchedAndTheDialogStaysForTheStore) {
    MaintainDialog& dialog = open(Mode::OptionalUpdate);
    EXPECT_EQ(member<Button>(dialog, "mBtn1").getTitle(), tr("Ignore"));
    dialog.onBtn2();
    EXPECT_EQ(lastCall("openUrl")["url"].asString(), "http://keep/store");
    EXPECT_FALSE(dialog.isClosed());
    dialog.onBtn1();
    EXPECT_TRUE(dialog.isClosed());

    // Emptied before the second dialog opens; the constructor sets it again for the next test.
    GlobalProxy::shared().storeUrl.clear();
    MaintainDialog& forced = open(Mode::ForcedUpdate);
    // The first dialog's openUrl would otherwise still be listed and fail the check below.
    calls.clear();
    forced.onBtn2(); // no link: nothing to open
    EXPECT_THAT(calls, testing::Not(testing::Contains("openUrl")));
    forced.onBtn1();
    EXPECT_THAT(calls, testing::Contains("exitApp"));
    EXPECT_FALSE(forced.isClosed());
}

TEST_F(MaintainDialogTest, ThePageGrowsWithTheWindowAndTheFlagEndsWithTheDialog) {
    // Set before opening, because the size and place of the page are sent while the dialog opens.
    Director::shared().setDesignResolution({800, 1200});
    MaintainDialog& dialog = open(Mode::Maintenance);
    EXPECT_TRUE(MaintainDialog::msPopup);
    const Json call = lastCall("showWebView");
    const Node& frame = *find(dialog, "mContentNode");
    // The cast cuts the fraction off: a frame 501 wide would give 626, not 626.25.
    EXPECT_EQ(call["width"].asInt(), static_cast<int>(frame.getContentSize().width * 1.25f));
    EXPECT_EQ(call["x"].asInt(), static_cast<int>(frame.getPosition().x * 1.25f));
    dialog.close();
    // The flag and the hiding of the page are looked at one frame after close().
    Director::shared().update(1.0f / 60);
    EXPECT_FALSE(MaintainDialog::msPopup);
    EXPECT_THAT(calls, testing::Contains("hideWebView"));
}

} // namespace
} // namespace velmora
