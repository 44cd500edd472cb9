/*
 * Posts the game's notifications by name and checks what the observer does with each: an alert, a
 * dialog, a toast, a command to the server or a call to the host. The fixture collects these, and
 * takeAlert removes the alert it returns, so an empty list afterwards means that no other was
 * raised. Pressing OK is played by calling the alert's onOk. Some results come within the post
 * itself, while others wait for the next frame() call, and the tests keep the two apart.
 */
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Download.h"
#include "game/net/Purchases.h"
#include "game/view/common/BroadcastView.h"
#include "game/view/map/CaptionDialog.h"
#include "tests/game/app/ObserverFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Observer : public ObserverFixture {
protected:
    // The names come in the framework's own order, so comparing them with ElementsAre checks the
    // order of the dialogs as well as which are there.
    std::vector<std::string> dialogs() const {
        std::vector<std::string> names;
        for (const auto& dialog : Framework::shared().getDialogs()) names.push_back(dialog->getName());
        return names;
    }
};

TEST_F(Observer, ASaleIsConfirmedAsThePieceDeserves) {
    // The pieces hold pointers to these records and the bag is a shared object, so the records are
    // static to outlive the test's body.
    static const xmlEquipInfo white{.q = EquipQuality::White, .s = 1200}, gold{.q = EquipQuality::Gold, .s = 900},
        purple{.q = EquipQuality::Purple};
    EquipProxy& bag = EquipProxy::shared();
    bag.addEquip({.id = 4, .equipped = true, .base = &gold});
    bag.addEquip({.id = 5, .base = &purple});
    bag.addEquip({.id = 6, .base = &white});

    // Piece 4 is both worn and gold: the refusal for a worn piece comes before the warning for a
    // precious one.
    post("kVCSellEquip", 4);
    EXPECT_EQ(takeAlert().text, tr("SellPutEquipTip"));

    // A purple piece takes two questions: OK on the red warning only brings up the price. That
    // price is never confirmed here, so piece 5 must not appear among the commands below.
    post("kVCSellEquip", 5);
    AlertContent warning = takeAlert();
    EXPECT_EQ(warning.text, tr("SellSuperEquipTip"));
    EXPECT_EQ(warning.color, (Color{255, 0, 0}));
    warning.onOk();
    AlertContent price = takeAlert();
    EXPECT_EQ(price.type, AlertType::Sell);
    EXPECT_EQ(price.text, tr("170", gTQCommaPrint(bag.getEquip(5)->getSellPrize())));

    post("kVCSellEquip", 6); // a plain piece goes straight to the price
    takeAlert().onOk();
    // The command names the piece by its id, 6, not by its place in the bag, where it was added
    // third.
    EXPECT_THAT(commands(), ElementsAre(Json{{"cmd", "SellEquipage"}, {"params", {{"index", Json::array({6})}}}}));
}

// The bag is looked at again when the price is confirmed, not just when it is asked: piece 6 is
// gone by then, so OK sends nothing. Piece 9 was never there, so it raises no alert at all.
TEST_F(Observer, APieceThatIsNotInTheBagIsNotOffered) {
    EquipProxy::shared().addEquip({.id = 6, .templateId = 11020101});
    post("kVCSellEquip", 6);
    AlertContent price = takeAlert();
    EquipProxy::shared().remove(6); // sold elsewhere while the question was open
    price.onOk();
    post("kVCSellEquip", 9);
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_THAT(commands(), IsEmpty());
    engine::log::takeContentErrors();
}

TEST_F(Observer, OneRetryAlertAtATime) {
    post("NetSignalError", std::string("GameLoad"));
    AlertContent alert = takeAlert();
    EXPECT_EQ(alert.type, AlertType::SignalError);
    EXPECT_EQ(alert.okLabel, tr("TryAgain"));

    // The fixture only collects the first alert, so the test sets the flag by hand. A different
    // notification, NetClose, must respect the same flag.
    UserProxy::shared().netSignalAlertOpen = true; // as the open alert marks itself
    post("NetClose", std::string("Async"));
    EXPECT_THAT(alerts, IsEmpty());

    alert.onOk();
    EXPECT_THAT(dialogs(), ElementsAre("PreLoaderScene"));
}

// The level needed is enough by itself: with 12 set for training, a player of level 11 gets the
// alert and one of level 12 gets the dialog.
TEST_F(Observer, FeaturesOpenAtTheirLevel) {
    StaticGlobal::shared().train.level = 12;
    UserProxy::shared().user.level = 11;
    post("OpenTrain");
    EXPECT_EQ(takeAlert().text, tr("NeedLevel", 12));
    UserProxy::shared().user.level = 12;
    post("OpenTrain");
    EXPECT_THAT(dialogs(), ElementsAre("TrainDialog"));
}

// The player last fetched, in "other", is looked up by gid in the friends list: 42 is there and
// opens as a friend, 43 is not and opens as a stranger, with the fetched details passed along as
// the dialog's user data.
TEST_F(Observer, AnotherPlayerOpensAsFriendOrStranger) {
    FriendProxy& friends = FriendProxy::shared();
    friends.friends.push_back({.gid = 42});
    friends.other.gid = 42;
    post("GetInfo");
    friends.other.gid = 43;
    post("GetInfo");
    EXPECT_THAT(dialogs(), ElementsAre("FriendDetailDialog", "OtherDetailDialog"));
    EXPECT_EQ(Framework::shared().getDialogs()[1]->getUserData().get<OtherDetailInfo>()->gid, 43);
}

// Each post opens one dialog: the first kind not yet shown, passing over those whose condition fails.
TEST_F(Observer, TheWelcomeChainOpensOneDialogAPost) {
    UserProxy& user = UserProxy::shared();
    user.user.sex = Sex::Male;
    user.mapEntered = true;
    CaptionDialog::msSkip = true;
    // The sex is already chosen, so the new character's step is passed over and the first three
    // posts open the reward, the activity and the caption. The fourth finds nothing left to open.
    for (int i = 0; i < 4; ++i) post("PopupLoginDialog");
    EXPECT_THAT(dialogs(), ElementsAre("LoginRewardDialog", "ActivityDialog", "CaptionDialog"));
    EXPECT_EQ(Framework::shared().getDialogs()[2]->getUserData().as<int>(), 1);
    EXPECT_FALSE(CaptionDialog::msSkip);

    // The chain resumes from these flags: with the first two marked as shown, one post marks the
    // activity and leaves the caption unmarked.
    user.popShown = {{LoginDialogType::NewCharacter, true},
                     {LoginDialogType::LoginReward, true},
                     {LoginDialogType::Activity, false},
                     {LoginDialogType::Caption, false}};
    user.user.sex = Sex::None;
    post("PopupLoginDialog");
    EXPECT_TRUE(user.popShown[LoginDialogType::Activity]);
    EXPECT_FALSE(user.popShown[LoginDialogType::Caption]);
}

// The post alone changes no state; the map comes with the next frame, and the countdown to the
// next sync then stands at its full period.
TEST_F(Observer, EnteringTheGameWaitsAFrameAndStartsTheSync) {
    post("EnterGame");
    EXPECT_EQ(Framework::shared().getCurStateName(), "");
    frame();
    EXPECT_EQ(Framework::shared().getCurStateName(), "BigMapScene");
    EXPECT_EQ(notify().syncCountdown, notify().syncPeriod);
    EXPECT_THAT(dialogs(), ElementsAre("GenderScene")); // no tutorial is loaded, so the welcome chain starts
}

// A table that the server has newer than the stored copy asks for a restart; the remote files, events among them, are
// fetched instead.
TEST_F(Observer, StaleFilesAreFoundByVersion) {
    DownloadModule& downloads = DownloadModule::shared();
    // Each stored copy is put at version 2, so a file is stale once the server names 3.
    for (const char* file : {"Prop.xml", "Stage.xml", "Event.xml", "Broadcast.xml"}) {
        ASSERT_TRUE(Files::shared().write(file, "<Root/>"));
        Settings::shared().setInt(DownloadModule::versionKey(file), 2);
    }
    NetController& net = NetController::shared();
    // Event.xml stands at 3 here but at 2 among the event versions. No restart is asked for, so
    // for a remote file the event versions decide.
    net.xmlVersions = {{"Prop.xml", 2}, {"Stage.xml", 2}, {"Event.xml", 3}};
    net.eventVersions = {{"Event.xml", 2}, {"Broadcast.xml", 2}};
    post("GetSelfInfo");
    post("Async");
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_FALSE(downloads.isWalking());

    // Now one file of each kind is stale: Stage.xml brings the restart alert, while Event.xml
    // alone goes on the list to fetch, as Broadcast.xml is still at 2.
    net.xmlVersions["Stage.xml"] = 3;
    net.eventVersions["Event.xml"] = 3;
    post("GetSelfInfo");
    EXPECT_EQ(takeAlert().text, tr("Restart"));
    post("Async");
    EXPECT_THAT(notify().reloadFiles, ElementsAre("Event.xml"));
    EXPECT_TRUE(downloads.isWalking());
}

// The store's answers are only noted when they come in, and the next frame acts on them. Two equal
// purchases and two failures in one frame give one command and one toast, and the second frame
// shows that the repeat was dropped, not put off.
TEST_F(Observer, StoreResultsAreActedOnOnceAFrame) {
    UserProxy::shared().user.gid = 70;
    UserProxy::shared().buyingMoneyId = 0;
    gGPPurchaseResp("gems_60", "order-1");
    gGPPurchaseResp("gems_60", "order-1");
    gPurchaseFailed();
    gPurchaseFailed();
    EXPECT_THAT(commands(), IsEmpty());
    frame();
    EXPECT_THAT(commandNames(), ElementsAre("BuyMoney"));
    // No pack was chosen on this run, so the store's own product identifier names the purchase.
    EXPECT_EQ(commands()[0]["params"]["identifier"], Json("gems_60"));
    EXPECT_THAT(toasts, ElementsAre(tr("NCError20000023")));
    ASSERT_FALSE(spinner.empty());
    EXPECT_FALSE(spinner.back()); // the store's failure takes the spinner away
    frame();
    EXPECT_THAT(commandNames(), SizeIs(1));
}

// Both exit notifications fall in the same frame, yet the host gets a single exitApp call. The
// restart call follows from OK on the alert.
TEST_F(Observer, ASwitchedChannelAccountRestartsAndAnExitLeaves) {
    Framework::shared().changeState("BigMapScene");
    post("OppoSwitchUserSuccess");
    post("UCExit");
    post("QihooExit");
    frame();
    AlertContent alert = takeAlert();
    EXPECT_EQ(alert.text, tr("OfflineRestart"));
    alert.onOk();
    EXPECT_THAT(callsOf("restart"), SizeIs(1));
    EXPECT_THAT(callsOf("exitApp"), SizeIs(1));
}

TEST_F(Observer, TheTowerAndTheStoryHideTheTicker) {
    for (const char* whole : {"TowerScene", "SceneIntro"}) {
        // The ticker is shown anew in each round, because the round before ended with it hidden.
        BroadcastView::shared().show();
        Framework::shared().changeState("BigMapScene");
        EXPECT_TRUE(BroadcastView::shared().isShown());
        Framework::shared().changeState(whole);
        EXPECT_FALSE(BroadcastView::shared().isShown()) << whole;
    }
}

// No frame is run: each toast appears within its post, in the order of the posts. Buying coins and
// buying money share one text.
TEST_F(Observer, ConfirmationsAreToasts) {
    for (const char* name : {"BuyCoin", "BuyMoney", "LoadEquipage", "UnloadEquipage", "SellEquipage", "PvpResetCDTime"})
        post(name);
    EXPECT_THAT(toasts, ElementsAre(tr("164"), tr("164"), tr("LoadSuccess"), tr("UnloadSuccess"), tr("SellSuccess"),
                                    tr("ClearSucceed")));
}

// The requests go out within the post, without waiting for a frame.
TEST_F(Observer, ListsAreAskedForWhenTheirCountdownsEnd) {
    post("RefreshRaidBoss");
    post("VRefreshTaskList");
    EXPECT_THAT(commandNames(), ElementsAre("GetGoblinList", "GetTaskList"));
}

} // namespace
} // namespace velmora
