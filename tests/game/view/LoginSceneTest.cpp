/*
 * Plays the login screen against scripted server replies: the automatic login after a delay, the
 * choice of a server, entering the game, and what the player sees when a login is refused. A test
 * queues its replies in script, lets time pass with run() so that the request goes out, and calls
 * deliver() to hand over the answers; takeSent() then tells which commands were sent and empties
 * that record. Account data, settings and the network state are shared, so a table test enters the
 * LoginScene state afresh for each case.
 */
#include "game/view/login/LoginScene.h"

#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/view/login/ServerItem.h"
#include "game/view/login/TableServer.h"
#include "tests/game/view/LoginViewTest.h"

namespace velmora {
namespace {

// The url is built from the id, so server 7 has "s7" and a test can tell from the path alone which
// server was taken.
Json server(int id, int sts, std::string name) {
    return {{"id", id}, {"url", "s" + std::to_string(id)}, {"name", std::move(name)}, {"sts", sts}, {"loginSts", 0}};
}

// By default the reply is for a returning player with server 1 as the current one; isNew = 1 makes
// it a new account.
Json loginData(Json servers, int curServer = 1, int isNew = 0) {
    return {{"player", {{"uid", "7"}, {"key", "k7"}, {"fbid", ""}, {"gpid", ""}}},
            {"isNew", isNew},
            {"curServer", curServer},
            {"urls", std::move(servers)},
            {"jump", Json::object()}};
}

class LoginSceneTest : public LoginViewTest {
protected:
    // Looks the state up on each call, because changeState() puts a new screen in place and a kept
    // reference would point to the old one.
    static LoginScene& screen() { return dynamic_cast<LoginScene&>(*Framework::shared().getCurState()); }
    template <class T>
    static T& member(const std::string& name) {
        // The name must exist in the screen's tree, since the result of find() is used without a
        // null check; a node of another type makes the cast throw.
        return dynamic_cast<T&>(*find(screen(), name));
    }
    // The automatic login, answered.
    void logIn(Json data) {
        UserProxy::shared().loginUid.clear(); // as a guest, whatever the last reply saved
        // Queued before time runs, so that the answer is ready when the delay ends and the request
        // goes out.
        script["GameInitByPid"].push_back(reply("GameInitByPid", std::move(data)));
        run(LoginScene::kLoginDelay + 0.1f);
        deliver();
    }
    // Asks the screen itself whether it takes a touch at the point. This is a real touch, not a
    // mere question: with the server list open it can close it.
    static bool claims(Vec2 point) { return screen().onTouchBegan({point, point, point}); }
};

TEST_F(LoginSceneTest, TheAutomaticLoginPrefersTheAccountIdThenTheGuestThenTheMail) {
    const struct {
        std::string uid, mail, expected;
    } cases[] = {{"7", "a@b.c", "GameInitByUID"}, {"", "", "GameInitByPid"}, {"", "a@b.c", "GameInitByMail"}};
    for (const auto& [uid, mail, expected] : cases) {
        UserProxy& account = UserProxy::shared();
        account.loginUid = uid;
        account.userName = mail;
        // The account fields are written first, then the state is entered again, so that the login
        // timer starts anew for this case.
        Framework::shared().changeState("LoginScene");
        takeSent();
        // Stops 0.1 s short of the delay, when nothing may have been sent; the next 0.2 s carry it
        // past.
        run(LoginScene::kLoginDelay - 0.1f);
        EXPECT_TRUE(takeSent().empty());
        run(0.2f);
        deliver();
        EXPECT_THAT(takeSent(), testing::ElementsAre(expected)) << uid << " " << mail;
    }
}

TEST_F(LoginSceneTest, TheStoredServerComesFirstThenTheRepliesThenTheFirst) {
    const Json list = Json::array({server(3, 0, "Mistvale"), server(7, 3, "Emberfall"), server(9, 1, "Dawnspire")});
    // -1 stands for nothing stored. A stored 42 is not in the list, so the reply's 3 is taken;
    // with 42 and 40 both unknown the choice falls on 9, which the reply lists last.
    const struct { int stored, reply, expected; } cases[] = {{7, 3, 7}, {-1, 3, 3}, {42, 3, 3}, {42, 40, 9}};
    for (const auto& [stored, replied, expected] : cases) {
        Settings::shared().setInt(LoginScene::kCurServerKey, stored);
        Framework::shared().changeState("LoginScene");
        logIn(loginData(list, replied));
        EXPECT_EQ(net.sid, expected) << stored << " " << replied;
        EXPECT_EQ(net.serverPath, "s" + std::to_string(expected));
        EXPECT_TRUE(member<Button>("mBtnList").isEnabled());
        EXPECT_TRUE(member<Node>("mCurServerNode").isVisible());
    }
}

TEST_F(LoginSceneTest, TouchesWaitForTheFirstReplyAndOneServerNeedsNoList) {
    EXPECT_TRUE(claims({320, 190}));
    logIn(loginData(Json::array({server(4, 2, "Ironhollow")}), 4));
    // Before the reply the screen took a touch at this very point; now it lets it through to what
    // lies there.
    EXPECT_FALSE(claims({320, 190}));
    EXPECT_FALSE(member<Button>("mBtnList").isEnabled());
    EXPECT_FALSE(member<Node>("mCurServerNode").isVisible());
    EXPECT_EQ(member<Label>("mName").getString(), "Ironhollow");
}

TEST_F(LoginSceneTest, ATapBesideTheOpenListOnlyClosesItAndARowKeepsItsOwnCopy) {
    logIn(loginData(Json::array({server(1, 1, "Dawnspire"), server(2, 3, "Emberfall")})));
    screen().onBtnList();
    ASSERT_TRUE(screen().isListOpen());
    // The point is given in the table's own coordinates and converted, so it stays inside the list
    // wherever the list is placed.
    EXPECT_FALSE(claims(screen().getServerList()->getTableView()->convertToWorldSpace({10, 10})));
    EXPECT_TRUE(claims({600, 900}));
    EXPECT_FALSE(screen().isListOpen());
    // The next reply empties and refills the list; the rows shown still hold their servers.
    UserProxy::shared().serverList.clear();
    EXPECT_EQ(screen().getServerList()->getServers().size(), 2u);
    EXPECT_EQ(member<ServerItem>("mCurServer").getServer()->name, "Dawnspire");
}

TEST_F(LoginSceneTest, EnterSavesTheServerLoadsAndOpensTheLoaderButNotForMaintenanceOrNoServer) {
    // Status 99 marks a server that cannot be entered: no load is sent and no choice is saved.
    logIn(loginData(Json::array({server(5, 99, "Starwatch")}), 5));
    takeSent();
    screen().onBtnEnter();
    EXPECT_TRUE(takeSent().empty());
    // The default of -1 comes back only when no server is stored.
    EXPECT_EQ(Settings::shared().getInt(LoginScene::kCurServerKey, -1), -1);

    Framework::shared().changeState("LoginScene");
    logIn(loginData(Json::array({server(2, 3, "Emberfall")}), 2));
    // Throws away the login command, so that the list checked below holds only what Enter sends.
    takeSent();
    screen().onBtnEnter();
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("GameLoad"));
    EXPECT_EQ(Settings::shared().getInt(LoginScene::kCurServerKey), 2);
    ASSERT_NE(Framework::shared().getTopDialog(), nullptr);
    EXPECT_EQ(Framework::shared().getTopDialog()->getName(), "PreLoaderScene");
}

TEST_F(LoginSceneTest, ANewAccountEntersByItselfUnlessItsServerIsDownAndAnEmptyListGoesNowhere) {
    const struct {
        Json servers;
        bool enters;
    } cases[] = {{Json::array({server(1, 1, "Dawnspire")}), true},
                 {Json::array({server(5, 99, "Starwatch")}), false},
                 {Json::array(), false}};
    for (const auto& [servers, enters] : cases) {
        Framework::shared().changeState("LoginScene");
        // The last argument marks the account as new. Nobody presses Enter here, so a GameLoad can
        // come only from the screen itself.
        logIn(loginData(servers, 1, 1));
        const std::vector<std::string> commands = takeSent();
        EXPECT_EQ(std::ranges::count(commands, "GameLoad"), enters ? 1 : 0) << servers.toString();
        // Finishes this round's transfers, so that a late answer does not reach the next case's
        // screen.
        deliver();
    }
}

TEST_F(LoginSceneTest, AFailedMailLoginFallsBackToTheGuestOnlyBeforeAnyReply) {
    UserProxy::shared().userName = "a@b.c";
    script["GameInitByMail"].push_back(refusal("GameInitByMail", 0x10000002));
    run(LoginScene::kLoginDelay + 0.1f);
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("GameInitByMail", "GameInitByPid"));
    // The same refusal a second time, now after the guest login has gone out, must not send
    // another one.
    post(kNetError, NetErrorInfo{.cmd = "GameInitByMail", .code = 0x10000002});
    EXPECT_TRUE(takeSent().empty());
}

// No reply follows a refused guest login: the screen says why and Enter logs in again. Refusals of other commands,
// or after a reply, change nothing here.
TEST_F(LoginSceneTest, ARefusedLoginSaysWhyAndEnterLogsInAgain) {
    // Refuses a command that is not a login, so the screen goes on waiting and still takes
    // touches.
    post(kNetError, NetErrorInfo{.cmd = "GetShop", .code = 0x20000015});
    EXPECT_TRUE(claims({320, 190}));
    script["GameInitByPid"].push_back(refusal("GameInitByPid", 0x20000015));
    run(LoginScene::kLoginDelay + 0.1f);
    deliver();
    EXPECT_TRUE(screen().isLoginRefused());
    EXPECT_FALSE(claims({320, 190}));
    // The text key is "NCError" followed by the code in hexadecimal, so 0x20000015 gives
    // NCError20000015.
    EXPECT_EQ(member<Label>("mConnect").getString(), tr("NCError20000015"));
    EXPECT_THAT(takeSent(), testing::ElementsAre("GameInitByPid"));

    // The answer is queued before Enter, but stays undelivered while the next check sees the
    // screen connecting.
    script["GameInitByPid"].push_back(reply("GameInitByPid", loginData(Json::array({server(4, 2, "Ironhollow")}), 4)));
    screen().onBtnEnter();
    EXPECT_TRUE(claims({320, 190})); // connecting again
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("GameInitByPid")); // a returning player still chooses when to go in
    EXPECT_TRUE(screen().hasLoginReply());
    EXPECT_FALSE(member<Label>("mConnect").isVisible());
    post(kNetError, NetErrorInfo{.cmd = "GameInitByPid", .code = 0x20000015});
    EXPECT_FALSE(screen().isLoginRefused());
}

// Under the dialog of a bad session or a ban, the screen says what the dialog says, not that it may be tried later.
TEST_F(LoginSceneTest, ARefusedLoginOfABadSessionOrABanReadsAsItsDialog) {
    const struct {
        int code;
        const char* key;
    } cases[] = {{5, "AuthError"}, {6, "SealNumberTip"}};
    // These two codes have text keys of their own instead of one built from the number.
    for (const auto& [code, key] : cases) {
        Framework::shared().changeState("LoginScene");
        takeSent();
        script["GameInitByPid"].push_back(refusal("GameInitByPid", code));
        run(LoginScene::kLoginDelay + 0.1f);
        deliver();
        EXPECT_TRUE(screen().isLoginRefused()) << code;
        EXPECT_EQ(member<Label>("mConnect").getString(), tr(key)) << code;
    }
}

TEST_F(LoginSceneTest, DownloadedCopiesAreClearedOncePerVersion) {
    const Files& files = Files::shared();
    ASSERT_TRUE(files.write("Boss.xml", "<root/>"));
    // The version of a downloaded file is kept under its name with the dot turned into an
    // underscore. Clearing sets it to 0, which the default of -1 below tells apart from a missing
    // entry.
    Settings::shared().setInt("Boss_xml", 12);
    LoginScene::clearDownloadedCopies("1.2.3");
    EXPECT_FALSE(files.existsWritable("Boss.xml"));
    EXPECT_EQ(Settings::shared().getInt("Boss_xml", -1), 0);
    EXPECT_TRUE(Settings::shared().getBool("clearCache_1_2_3"));

    // The flag for 1.2.3 is already set, so a second call with that version must leave the new
    // copy alone.
    ASSERT_TRUE(files.write("Boss.xml", "<root/>"));
    LoginScene::clearDownloadedCopies("1.2.3");
    EXPECT_TRUE(files.existsWritable("Boss.xml"));
}

TEST_F(LoginSceneTest, TheConnectingTextCountsThreeDotsAndStartsAgain) {
    Label& connect = member<Label>("mConnect");
    const std::string text = tr("ConnectTip");
    // The text is read before each step, so the first entry is what the screen opens with. The
    // cycle is four steps long, and the fifth reading is bare again.
    for (const char* dots : {"", ".", "..", "...", ""}) {
        EXPECT_EQ(connect.getString(), text + dots);
        run(LoginScene::kConnectStep);
    }
}

// The texts are read again after the download: the next step writes the downloaded one, not the one it saw first.
TEST_F(LoginSceneTest, TheConnectingTextIsTheTextOfTheFilesAsTheyAreNow) {
    Label& connect = member<Label>("mConnect");
    run(LoginScene::kConnectStep);
    load("LocalString.xml", R"(<s id="ConnectTip" v="Knocking at the gates"/>)");
    run(LoginScene::kConnectStep);
    // Two dots after two steps: the new text takes over without starting the count again.
    EXPECT_EQ(connect.getString(), "Knocking at the gates..");
}

TEST_F(LoginSceneTest, EachServerStatusShowsItsBadgeOrTheMaintenanceNote) {
    const struct {
        ServerStatus sts;
        float nameY;
        bool badge, note;
    } cases[] = {{ServerStatus::New, 27, true, false},
                 {ServerStatus::Full, 27, true, false},
                 {ServerStatus::Hot, 27, true, false},
                 {ServerStatus::Maintenance, 42, false, true},
                 {static_cast<ServerStatus>(5), 27, false, false}};
    // One row serves all the cases, so each has to undo the one before: after maintenance raises
    // the name to 42, the next status must bring it back to 27.
    const Ref<ServerItem> row = ServerItem::create();
    ASSERT_NE(row, nullptr);
    for (const auto& [sts, nameY, badge, note] : cases) {
        row->setServer(ServerInfo{.id = 1, .url = "s1", .name = "Dawnspire", .sts = sts});
        row->refresh();
        const auto& name = dynamic_cast<Label&>(*find(*row, "mName"));
        EXPECT_TRUE(name.isVisible());
        EXPECT_EQ(name.getPosition().y, nameY);
        EXPECT_EQ(find(*row, "mState")->isVisible(), badge) << static_cast<int>(sts);
        EXPECT_EQ(find(*row, "mMaintain")->isVisible(), note);
    }
    // A row without a server hides its parts instead of keeping the last server's name and badge.
    row->setServer(std::nullopt);
    row->refresh();
    for (const char* part : {"mName", "mState", "mMaintain", "mDown", "mUpLine"})
        EXPECT_FALSE(find(*row, part)->isVisible()) << part;
}

} // namespace
} // namespace velmora
