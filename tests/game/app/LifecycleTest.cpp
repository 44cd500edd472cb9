/*
 * Drives the launched application with the back key and with moves between background and
 * foreground, and checks how the current state changes its answer. The fixture launches first,
 * then puts in a screen factory that yields plain dialogs, so a change of state needs only a name.
 * Alerts and life cycle notifications gather in two lists, while host calls and server commands
 * are read through HostFixture. The alerts' own callbacks are run by hand to follow a choice to
 * its end.
 */
#include <gmock/gmock.h>

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "game/app/Application.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Purchases.h"
#include "tests/game/net/HostFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Builds every screen as a plain dialog.
struct AnyScreen : StateManager {
    // The name is not handed to the dialog, so the names that the tests read back through
    // getName() are given by the framework.
    Ref<Node> getState(const std::string&) override { return make<Dialog>(); }
    Ref<Dialog> getDialog(const std::string&) override { return make<Dialog>(); }
};

class Lifecycle : public HostFixture, public Lifetime {
protected:
    Lifecycle() {
        gSetDeviceLanguage("en");
        Director::shared().setFrameSize({720, 1280});
        Application::shared().launch();
        // Set after the launch, so that this factory is the one in force when a test changes the
        // state.
        Framework::shared().setStateManager(std::make_unique<AnyScreen>());
        // The content is copied out of the notification, because the tests run its onOk and
        // onCancel long after the post is over.
        observe(this, {kShowAlert},
                [this](const NotificationObserver& o) { alerts.push_back(*o.getObject().get<AlertContent>()); });
        observe(this, {"AppExit", "ForegroundRefresh"},
                [this](const NotificationObserver& o) { posted.push_back(o.getName()); });
    }

    ~Lifecycle() override { gSetDeviceLanguage(""); }

    static std::vector<std::string> dialogs() {
        std::vector<std::string> names;
        for (const auto& dialog : Framework::shared().getDialogs()) names.push_back(dialog->getName());
        return names;
    }

    static std::vector<std::string> names(const std::vector<Json>& sent) {
        std::vector<std::string> found;
        for (const Json& command : sent) found.push_back(command["cmd"].asString());
        return found;
    }

    std::vector<AlertContent> alerts;
    std::vector<std::string> posted;
};

TEST_F(Lifecycle, BackOnTheLoginScreenAsksOnceWhetherToQuit) {
    Framework::shared().changeState("LoginScene");
    Keyboard::shared().pressBack();
    // The first question is still unanswered, so this press adds none.
    Keyboard::shared().pressBack();
    ASSERT_THAT(alerts, SizeIs(1));
    EXPECT_EQ(alerts[0].text, "Are you sure you want to quit?");
    EXPECT_FALSE(alerts[0].onlyOneButton);

    // Cancelling is what lets the next press ask again; without it the list would stay at one
    // alert.
    alerts[0].onCancel();
    Keyboard::shared().pressBack();
    ASSERT_THAT(alerts, SizeIs(2));
    EXPECT_THAT(callsOf("exitApp"), IsEmpty());
    // Agreeing does two things: the host is told to exit, and AppExit is posted as on a move to
    // the background.
    alerts[1].onOk();
    EXPECT_THAT(callsOf("exitApp"), SizeIs(1));
    EXPECT_THAT(posted, ElementsAre("AppExit"));
}

TEST_F(Lifecycle, BackInTheGameOpensOneExitDialogAndNothingUnderTheOthers) {
    Framework::shared().changeState("BigMapScene");
    Keyboard::shared().pressBack();
    Keyboard::shared().pressBack();
    EXPECT_THAT(dialogs(), ElementsAre("ExitDialog"));

    Framework::shared().getTopDialog()->close();
    Framework::shared().popup("DlgNotice");
    // With another dialog open the key neither closes it nor puts the exit dialog over it.
    Keyboard::shared().pressBack();
    EXPECT_THAT(dialogs(), ElementsAre("DlgNotice"));
    EXPECT_THAT(alerts, IsEmpty());

    Framework::shared().getTopDialog()->close();
    // A lesson is under way from here on, and back does nothing then, even with no dialog open.
    UserProxy::shared().lessonPart = 1;
    UserProxy::shared().lessonStep = 2;
    Keyboard::shared().pressBack();
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(Lifecycle, TheForegroundInTheGameAsksForThePlayerAndThePendingPurchase) {
    UserProxy& user = UserProxy::shared();
    user.user.accountId = 7;
    user.user.gid = 70;
    user.serverId = 3;
    uuids = {"g1"};
    gAddCachePurchaseInfo(PurchaseType::GooglePlay, "p1", {"p1", "r1"});

    // In these two states a return still posts its notifications but asks the server for nothing.
    for (const char* state : {"LoginScene", "SceneIntro"}) {
        Framework::shared().changeState(state);
        Application::shared().enterBackground();
        Application::shared().enterForeground();
        EXPECT_THAT(commands(), IsEmpty()) << state;
    }
    // The list runs on over both rounds, hence two pairs.
    EXPECT_THAT(posted, ElementsAre("AppExit", "ForegroundRefresh", "AppExit", "ForegroundRefresh"));

    // Forgets the pushes cancelled in the rounds above, so that the eight ids below come from one
    // return.
    calls.clear();
    Framework::shared().changeState("BigMapScene");
    // At this level a return is acted on without a background call before it, unlike in the C
    // interface, where an unpaired one is ignored.
    Application::shared().enterForeground();
    // The order counts: the player is asked for first, then the purchase cached above is taken up.
    EXPECT_THAT(names(commands()), ElementsAre("GetSelfInfo", "MakeupMoney"));
    std::vector<int> cancelled;
    for (const Json& call : callsOf("stopLocalPush")) cancelled.push_back(call["id"].asInt());
    EXPECT_THAT(cancelled, ElementsAre(10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007));
}

} // namespace
} // namespace velmora
