/*
 * Checks the shared alert from both ends: its content is stored by a static call, the next alert
 * opened takes that content, and the tests then read its widgets by member name or call its button
 * handlers directly. The order matters, since initContent must run before open for the dialog to
 * show the right text and callbacks. The last test instead asks for alerts while another dialog is
 * still being fetched, and reads the result from the framework's dialog list.
 */
#include "game/view/common/AlertDialog.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/app/Application.h"
#include "game/app/SceneManager.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// Counts the callbacks that reach it. Its Lifetime base is what ties a stored callback to the life
// of its target, which the test with the destroyed opener relies on.
struct Opener : Lifetime {
    int oks = 0, cancels = 0;
    void ok() { ++oks; }
    void cancel() { ++cancels; }
};

struct AlertDialogTest : ViewTest {
    static AlertDialog& open(AlertType type = AlertType::Plain) {
        return ViewTest::open<AlertDialog>("AlertDialog", static_cast<int>(type));
    }
    static void endFrame() { Director::shared().update(1.0f / 60); }
};

TEST_F(AlertDialogTest, OneButtonStandsInTheMiddleWithTheLocalCaption) {
    AlertDialog::initContent("Sure?", true);
    AlertDialog& alert = open();
    const auto& ok = member<Button>(alert, "mOkBtn");
    EXPECT_EQ(ok.getPosition().x, 320);
    EXPECT_EQ(ok.getTitle(), tr("OK")); // the device has no language, so this is Chinese
    EXPECT_FALSE(member<Button>(alert, "mCancelBtn").isVisible());
    EXPECT_FALSE(member<Button>(alert, "mBtnClose").isVisible());
    EXPECT_EQ(member<Label>(alert, "mDesc").getString(), "Sure?");
}

TEST_F(AlertDialogTest, EachOpenAlertKeepsItsOwnContentAndCallbacks) {
    Opener first, second;
    AlertDialog::initContent("first", false, {&first, &Opener::ok}, {&first, &Opener::cancel}, "Buy", "Later");
    AlertDialog& lower = open();
    // This call gives no cancel callback and no captions, so anything left over from the first
    // content, or taken from it, would show in the checks below.
    AlertDialog::initContent("second", false, {&second, &Opener::ok});
    AlertDialog& upper = open();
    EXPECT_EQ(member<Button>(lower, "mOkBtn").getTitle(), "Buy");
    EXPECT_EQ(member<Button>(lower, "mCancelBtn").getTitle(), "Later");
    // The upper alert is answered first and the lower one after it. Each press must reach the
    // opener its alert was built with: one ok for second, one cancel and no ok for first.
    upper.onBtnOk();
    lower.onBtnCancel();
    EXPECT_EQ(second.oks, 1);
    EXPECT_EQ(first.cancels, 1);
    EXPECT_EQ(first.oks, 0);
    EXPECT_TRUE(Framework::shared().getDialogs().empty());
}

TEST_F(AlertDialogTest, AGoneOpenerIsNotCalledAndTheButtonOnlyCloses) {
    auto opener = std::make_unique<Opener>();
    AlertDialog::initContent("Sell it?", false, {opener.get(), &Opener::ok});
    AlertDialog& alert = open(AlertType::Sell);
    // The opener dies while its alert is still open, so the press finds a callback without a
    // target. It must skip the call and still close.
    opener.reset();
    alert.onBtnOk();
    EXPECT_TRUE(alert.isClosed());
}

TEST_F(AlertDialogTest, ARetryAlertIsMarkedOpenUntilItCloses) {
    // Pairs each alert type with the UserProxy flag it raises, held as a pointer to member so that
    // one loop can read either flag.
    const struct {
        AlertType type;
        bool UserProxy::*flag;
    } cases[] = {{AlertType::SignalError, &UserProxy::netSignalAlertOpen},
                 {AlertType::ConnectionClosed, &UserProxy::netCloseAlertOpen}};
    for (const auto& [type, flag] : cases) {
        AlertDialog::initContent("Try again?", true);
        AlertDialog& alert = open(type);
        EXPECT_TRUE(UserProxy::shared().*flag);
        alert.onBtnClose();
        EXPECT_FALSE(UserProxy::shared().*flag);
        endFrame();
    }
}

// Alerts asked for while a dialog is built open after it, each with its own content.
TEST_F(AlertDialogTest, AlertsAskedForTogetherKeepTheirOwnContent) {
    struct AskingScreens : SceneManager {
        // Any name but "Asker" falls through to the real manager, which is how the two alerts
        // asked for in here still get built. Both are asked for before the asker itself has been
        // returned.
        Ref<Dialog> getDialog(const std::string& name) override {
            if (name != "Asker") return SceneManager::getDialog(name);
            showAlert({.text = "first", .onlyOneButton = true});
            showAlert({.text = "second", .okLabel = "Go"});
            return make<Dialog>();
        }
    };
    Framework::shared().setStateManager(std::make_unique<AskingScreens>());
    Framework::shared().popup("Asker");
    const auto& dialogs = Framework::shared().getDialogs();
    // Place 0 is the asker, followed by the alerts in the order they were asked for: "first" at 1
    // and "second" at 2.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(member<Label>(*dialogs[1], "mDesc").getString(), "first");
    EXPECT_FALSE(member<Button>(*dialogs[1], "mCancelBtn").isVisible());
    EXPECT_EQ(member<Label>(*dialogs[2], "mDesc").getString(), "second");
    EXPECT_EQ(member<Button>(*dialogs[2], "mOkBtn").getTitle(), "Go");
}

} // namespace
} // namespace velmora
