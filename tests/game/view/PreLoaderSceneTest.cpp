/*
 * Follows the loader dialog from the GameLoad reply, through fetching stale files, to the
 * EnterGame notification, and checks the ways it can close without entering. Tests post the
 * network notifications themselves and set net.xmlVersions before GameLoad, since that list
 * decides what has to be fetched. The fixture counts EnterGame, while run() passes the short delay
 * before entering and deliver() completes the transfers.
 */
#include "game/view/login/PreLoaderScene.h"

#include <gmock/gmock.h>

#include "engine/http/HttpClient.h"
#include "engine/text/Label.h"
#include "game/core/NotificationCenter.h"
#include "game/net/Download.h"
#include "tests/game/view/LoginViewTest.h"

namespace velmora {
namespace {

class PreLoaderSceneTest : public LoginViewTest {
protected:
    PreLoaderSceneTest() {
        observe(&mWatch, {"EnterGame"}, [this] { ++entered; });
    }

    static PreLoaderScene& open() {
        Framework::shared().popup("PreLoaderScene");
        return dynamic_cast<PreLoaderScene&>(*Framework::shared().getTopDialog());
    }

    int entered = 0;

private:
    // Declared after the counter and so destroyed before it: the count outlives the object the
    // observer is registered under.
    struct Watch : Lifetime {
    } mWatch;
};

TEST(PreLoaderPercent, CountsEachFileOnceAndNeverPassesAHundred) {
    const struct {
        int done, total, percent;
    } cases[] = {{0, 3, 0}, {1, 3, 33}, {2, 3, 66}, {3, 3, 100}, {4, 3, 100}, {0, 0, 100}};
    for (const auto& [done, total, percent] : cases)
        EXPECT_EQ(PreLoaderScene::percentOf(done, total), percent) << done << "/" << total;
}

TEST_F(PreLoaderSceneTest, WithNothingToFetchItEntersAFifthOfASecondAfterTheLoadReply) {
    open();
    EXPECT_TRUE(PreLoaderScene::msPopup);
    // With no versions listed there is nothing to compare or fetch, so only the delay stands
    // between the reply and the game.
    net.xmlVersions.clear();
    post("GameLoad");
    run(PreLoaderScene::kCompleteDelay - 0.05f);
    EXPECT_EQ(entered, 0);
    run(0.1f);
    EXPECT_EQ(entered, 1);
    // Entering may open the welcome dialogs; the loader itself has gone.
    for (const auto& dialog : Framework::shared().getDialogs()) EXPECT_NE(dialog->getName(), "PreLoaderScene");
    EXPECT_FALSE(PreLoaderScene::msPopup);
}

TEST_F(PreLoaderSceneTest, ARefusedLoadOrAFailedDownloadClosesItAndOtherRefusalsDoNot) {
    const struct {
        std::string_view name;
        Value object;
        bool closes;
    } cases[] = {{kNetError, NetErrorInfo{.cmd = "GetSelfInfo", .code = 2}, false},
                 {kNetError, NetErrorInfo{.cmd = "GameLoad", .code = 2}, true},
                 {kNetError, NetErrorInfo{.cmd = "GameInitByMail", .code = 2}, true},
                 {kNetSignalError, std::string("GameLoad"), true},
                 {kNetClose, std::string("GameLoad"), true},
                 {DownloadModule::kDownloadFailed, {}, true}};
    for (const auto& [name, object, closes] : cases) {
        PreLoaderScene& loader = open();
        post(name, object);
        EXPECT_EQ(loader.isClosed(), closes) << name;
        // A loader that rightly stayed open is closed by hand, so that the next case starts with
        // one of its own.
        if (!closes) loader.close();
        run(0.05f);
    }
}

TEST_F(PreLoaderSceneTest, ALoaderThatClosedBeforeItsDelayNeverEntersTheGame) {
    PreLoaderScene& loader = open();
    net.xmlVersions.clear();
    post("GameLoad");
    // Falls between the reply and the end of the delay; the second that follows is long enough for
    // a forgotten timer to fire.
    post(kNetClose, std::string("GameLoad"));
    EXPECT_TRUE(loader.isClosed());
    run(1);
    EXPECT_EQ(entered, 0);
}

TEST_F(PreLoaderSceneTest, ThreeStaleFilesShowAThirdEachAndAHundredAtTheEnd) {
    PreLoaderScene& loader = open();
    const auto& progress = dynamic_cast<Label&>(*find(loader, "mProgress"));
    net.xmlVersions = {{"Boss.xml", 4}, {"Shop.xml", 4}, {"Vip.xml", 4}};
    std::vector<std::string> shown{progress.getString()};
    post("GameLoad");
    // Each round completes one transfer, so files are fetched one after another and the label
    // moves by a third each time.
    for (int file = 0; file < 3; ++file) {
        HttpClient::shared().waitForAnswers();
        HttpClient::shared().deliverAnswers();
        shown.push_back(progress.getString());
    }
    EXPECT_THAT(shown, testing::ElementsAre("0%", "33%", "66%", "100%"));
    EXPECT_EQ(loader.getDone(), 3);
}

// A version that no stored copy can match: each transfer is whole, yet the file stays stale.
TEST_F(PreLoaderSceneTest, AFileThatNeverPassesItsVersionClosesItWithoutEntering) {
    open();
    net.xmlVersions = {{"Boss.xml", 0}};
    post("GameLoad");
    deliver();
    run(1);
    for (const auto& dialog : Framework::shared().getDialogs()) EXPECT_NE(dialog->getName(), "PreLoaderScene");
    EXPECT_FALSE(PreLoaderScene::msPopup);
    EXPECT_EQ(entered, 0);
}

TEST_F(PreLoaderSceneTest, AMailLoginWhileItIsUpLoadsAgain) {
    open();
    // Drops whatever opening the loader sent, so that the GameLoad found below is the one the mail
    // login caused.
    takeSent();
    UserProxy::shared().user.accountId = 7;
    post("GameInitByMail");
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("GameLoad"));
}

} // namespace
} // namespace velmora
