/*
 * Answers the app-wide notifications that belong to no single screen. One shared node observes a
 * fixed list of names; _onNotification turns plain confirmations into toasts and sends the rest
 * through the Reactions table, whose entries open dialogs, send requests or count events. Flows
 * that wait for a button keep their state in members between the alert and its callback:
 * sellEquipId for a sale, mRetryCommand for a failed request. registerNotify() has to run before
 * anything is answered.
 */
#include "game/app/observer/CommonNotify.h"

#include "engine/base/Log.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/support/Support.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/equip/EquipSale.h"
#include "game/net/raid/RaidCommands.h"
#include "game/net/task/TaskCommands.h"
#include "game/view/common/BroadcastView.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/shop/BuyMoneyDialog.h"

namespace velmora {
namespace {

// The names this node registers for. A name added to kToasts or to Reactions::kTable has to be
// listed here too, or this registration will not deliver it.
constexpr std::string_view kObserved[] = {"kVCSellEquip",
                                          "NetError",
                                          "SellEquipage",
                                          "LoadEquipage",
                                          "UnloadEquipage",
                                          "BuyCoin",
                                          "BuyEnergy",
                                          "BuyPower",
                                          "BuyMoney",
                                          "EnterGame",
                                          "PvpResetCDTime",
                                          "OpenProficiency",
                                          "OpenTrain",
                                          "OpenTech",
                                          "GetInfo",
                                          "NetSignalError",
                                          "AppExit",
                                          "NetClose",
                                          "RefreshRaidBoss",
                                          "PopupLoginDialog",
                                          "kVCDlgLevelUpClose",
                                          "LevelUp",
                                          "GetSelfInfo",
                                          "VRefreshTaskList",
                                          "VBuyMoneySucceedPost",
                                          "VBuyMoneyFailedPost",
                                          "Async",
                                          "ChangeState",
                                          "OppoSwitchUserSuccess",
                                          "UCExit",
                                          "QihooExit"};

// Confirmations that are only a toast.
constexpr std::pair<std::string_view, std::string_view> kToasts[] = {{"BuyCoin", "164"},
                                                                     {"BuyEnergy", "164"},
                                                                     {"BuyPower", "164"},
                                                                     {"BuyMoney", "164"},
                                                                     {"LoadEquipage", "LoadSuccess"},
                                                                     {"UnloadEquipage", "UnloadSuccess"},
                                                                     {"SellEquipage", "SellSuccess"},
                                                                     {"PvpResetCDTime", "ClearSucceed"}};

// Where no welcome or tutorial runs, and so no reminders are due.
constexpr std::string_view kPreGameStates[] = {"PreLoaderScene", "LoginScene", "GenderScene"};

constexpr Color kWarningColor{255, 0, 0};

// Linear search by the first member of a pair, which lets one helper serve both the toasts and the
// reactions. It returns an iterator into the range, equal to its end when the name is absent, so
// callers must compare before using it.
template <class Range>
auto findIn(const Range& range, std::string_view name) {
    return std::ranges::find_if(range, [&](const auto& row) { return row.first == name; });
}

int powerPrice() {
    return StaticShop::shared().powerPrice;
}

// Computed afresh at each use, so _buyPowerFull() goes by the power at the moment of the press and
// not by what it was when the offer appeared.
int missingPower() {
    return CommonNotify::kFullPower - UserProxy::shared().user.power;
}

} // namespace

CommonNotify::CommonNotify() {
    scheduleUpdate();
}

void CommonNotify::registerNotify() {
    CommonNotify& notify = shared();
    // A node that already has a parent is left where it is, so a repeated call does not add it a
    // second time.
    if (!notify.getParent()) Framework::shared().getLayerTop()->addChild(Ref<CommonNotify>(&notify));
    NotificationCenter::shared().addObserver(&notify, kObserved, &CommonNotify::_onNotification);
    // A channel's store shortens the background sync, so that its crediting shows soon.
    gSetSyncTime = [](float seconds) { shared().setSyncTime(seconds); };
}

// How each observed name is answered, apart from the confirmations' toasts. "kVCDlgLevelUpClose" asks nothing.
struct CommonNotify::Reactions {
    using Reaction = void (*)(CommonNotify&, const Value&);

    static void sellEquip(CommonNotify& self, const Value& id) { self._onSellEquip(id.as<int>()); }
    static void netError(CommonNotify& self, const Value& error) {
        // get() yields a null pointer when the notification carries something else, and such a
        // posting is ignored.
        if (const auto* record = error.get<NetErrorInfo>()) self._onNetError(*record);
    }
    static void enterGame(CommonNotify& self, const Value&) {
        // The zero delay hands the work to the scene's scheduler instead of doing it inside the
        // dispatch of the notification.
        Framework::shared().getScene()->scheduleOnce("EnterGame", 0, {&self, &CommonNotify::_delayComplete});
    }
    // Three names share this reaction, so the name itself is passed on to choose the dialog.
    static void openFeature(CommonNotify& self, const Value&) { self._onOpenFeature(self.mNotified); }
    static void getInfo(CommonNotify& self, const Value&) { self._onGetInfo(); }
    static void retryAlert(CommonNotify& self, const Value& cmd) {
        self._onRetryAlert(self.mNotified, cmd.as<std::string>());
    }
    static void appExit(CommonNotify& self, const Value&) {
        // Reaching the end of the list means that the current state is not a pre-game one; on
        // LoginScene, for example, nothing is pushed.
        if (std::ranges::find(kPreGameStates, Framework::shared().getCurStateName()) == std::end(kPreGameStates))
            self._push();
    }
    static void raidBosses(CommonNotify&, const Value&) { getGoblinList(); }
    static void loginDialog(CommonNotify& self, const Value&) { self._popupLoginDialog(); }
    static void selfInfo(CommonNotify& self, const Value&) { self._checkTableVersions(); }
    static void taskList(CommonNotify&, const Value&) { getTaskList(); }
    // A reply that shows its own rise, and has no screen to wait for, raised the level.
    static void levelUp(CommonNotify&, const Value&) { LevelUpDialog::popupRise(); }
    // This and the other posted counters count instead of setting a flag, so two postings before
    // the next reading are still told apart from one.
    static void bought(CommonNotify& self, const Value&) { ++self.buySucceedPosted; }
    static void buyFailed(CommonNotify& self, const Value&) { ++self.buyFailedPosted; }
    static void async(CommonNotify& self, const Value&) { self._refreshRemoteFiles(); }
    static void switchedUser(CommonNotify& self, const Value&) { ++self.switchUserPosted; }
    // Both "UCExit" and "QihooExit" end up in this one counter, which no longer tells them apart.
    static void sdkExit(CommonNotify& self, const Value&) { ++self.sdkExitPosted; }
    // The tower and the story need the whole screen; the next header bar brings the ticker back.
    static void changeState(CommonNotify&, const Value& state) {
        const auto& name = state.as<std::string>();
        if (name == "TowerScene" || name == "SceneIntro") BroadcastView::shared().hide();
    }

    // Plain function pointers keep the table constexpr. Toasts are looked up first, so a row here
    // for a name that is also in kToasts would never run.
    static constexpr std::pair<std::string_view, Reaction> kTable[] = {
        {"kVCSellEquip", sellEquip},
        {"NetError", netError},
        {"EnterGame", enterGame},
        {"OpenProficiency", openFeature},
        {"OpenTrain", openFeature},
        {"OpenTech", openFeature},
        {"GetInfo", getInfo},
        {"NetSignalError", retryAlert},
        {"NetClose", retryAlert},
        {"AppExit", appExit},
        {"RefreshRaidBoss", raidBosses},
        {"PopupLoginDialog", loginDialog},
        {"GetSelfInfo", selfInfo},
        {"VRefreshTaskList", taskList},
        {"LevelUp", levelUp},
        {"VBuyMoneySucceedPost", bought},
        {"VBuyMoneyFailedPost", buyFailed},
        {"Async", async},
        {"OppoSwitchUserSuccess", switchedUser},
        {"UCExit", sdkExit},
        {"QihooExit", sdkExit},
        {"ChangeState", changeState},
    };
};

void CommonNotify::_onNotification(const NotificationObserver& observer) {
    // Stored before the lookup because a Reaction receives only the object, while openFeature and
    // retryAlert also need the name.
    mNotified = observer.getName();
    if (const auto toast = findIn(kToasts, mNotified); toast != std::end(kToasts)) return showToast(tr(toast->second));
    const auto& table = Reactions::kTable;
    if (const auto row = findIn(table, mNotified); row != std::end(table)) row->second(*this, observer.getObject());
}

// Starts a sale. The alert callbacks take no arguments, so the id is remembered here for
// _sellConfirm() and _sellItem(). An ordinary piece goes straight to the price question; a
// ConfirmSuper piece gets a warning first and so needs two confirmations; a worn one only brings
// up a message and the sale ends there.
void CommonNotify::_onSellEquip(int id) {
    sellEquipId = id;
    switch (getEquipSaleStep(id)) {
    case EquipSaleStep::None: return log::warning("no piece {} in the bag to sell", id);
    case EquipSaleStep::Worn: return showAlert({.text = tr("SellPutEquipTip"), .onlyOneButton = true});
    case EquipSaleStep::ConfirmSuper:
        return showAlert(
            {.text = tr("SellSuperEquipTip"), .onOk = {this, &CommonNotify::_sellConfirm}, .color = kWarningColor});
    case EquipSaleStep::Confirm: return _sellConfirm();
    }
}

void CommonNotify::_onOpenFeature(const std::string& name) {
    const StaticGlobal& tables = StaticGlobal::shared();
    // Any name other than the first two falls through to the tech dialog, so a fourth feature
    // needs its own branch here.
    const auto [level, dialog] = name == "OpenProficiency" ? std::pair{tables.proficiency.level, "ProficiencyDialog"}
                                 : name == "OpenTrain"     ? std::pair{tables.train.level, "TrainDialog"}
                                                           : std::pair{tables.tech.level, "TechDialog"};
    // The required level itself is enough: with a requirement of 10, level 9 gets the alert and
    // level 10 the dialog.
    if (UserProxy::shared().user.level < level)
        return showAlert({.text = tr("NeedLevel", level), .onlyOneButton = true});
    Framework::shared().popup(dialog);
}

void CommonNotify::_onGetInfo() {
    // The data comes from the proxy, not from the notification, so the reply must have been stored
    // there before "GetInfo" is posted. Both dialogs receive the same record; only the friend list
    // decides between them.
    const OtherDetailInfo& other = FriendProxy::shared().other;
    const bool isFriend = FriendProxy::shared().hasFriend(other.gid);
    Framework::shared().popup(isFriend ? "FriendDetailDialog" : "OtherDetailDialog", other);
}

void CommonNotify::_onRetryAlert(const std::string& name, const std::string& cmd) {
    const UserProxy& user = UserProxy::shared();
    // One connection alert at a time. A further failure while either is open is dropped before
    // mRetryCommand is touched, so the button still belongs to the command whose alert is showing.
    if (user.netSignalAlertOpen || user.netCloseAlertOpen) return;
    mRetryCommand = cmd;
    const bool signal = name == "NetSignalError";
    showAlert({.text = tr(signal ? "NetSignalError" : "NetCloseError"),
               .onlyOneButton = true,
               .onOk = {this, &CommonNotify::_retry},
               .okLabel = tr("TryAgain"),
               .type = signal ? AlertType::SignalError : AlertType::ConnectionClosed});
}

// The actions of the alerts.

void CommonNotify::_retry() {
    NetController::shared().retry(); // RETRY
    // Only a repeated "GameLoad" brings the loading screen up again; other commands are retried
    // behind whatever is on show.
    if (mRetryCommand == "GameLoad") Framework::shared().popup("PreLoaderScene");
}

void CommonNotify::_restart() {
    Hardware::restart();
}

void CommonNotify::_exit() {
    Hardware::exits();
}

void CommonNotify::_contactUS() {
    gSendMail(tr("ContactCS"));
}

void CommonNotify::_jumpToPacket() {
    // Both tabs are chosen before the state changes, so that they are in place when PacketScene is
    // built.
    MainMenu::msCurBtn = static_cast<int>(MainTab::Equip);
    PacketScene::msCurTab = PacketTab::Equip;
    Framework::shared().changeState("PacketScene");
}

void CommonNotify::_buyMoney() {
    // The tab has to be set before the popup. The power purchases also come here when the money
    // does not suffice.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

void CommonNotify::_buyPowerFull() {
    // Exactly enough money passes: at a price of 10 with 2 points missing, 20 buys them, while 19
    // leads to the money dialog and no power is requested.
    if (UserProxy::shared().user.money < powerPrice() * missingPower()) return _buyMoney();
    buyPower(PowerPurchase::Full);
}

// Serves as the OK action when a single point is missing and as the cancel action of the larger
// offer.
void CommonNotify::_buyPowerOne() {
    if (UserProxy::shared().user.money < powerPrice()) return _buyMoney();
    buyPower(PowerPurchase::OnePoint);
}

void CommonNotify::_sellConfirm() {
    // Looked up again by id, since the bag may have changed while the warning was open; a piece
    // that has gone ends the sale with a log entry.
    const EquipInfo* piece = EquipProxy::shared().getEquip(sellEquipId);
    if (!piece) return log::warning("no piece {} in the bag to sell", sellEquipId);
    showAlert({.text = tr("170", gTQCommaPrint(piece->getSellPrize())),
               .onOk = {this, &CommonNotify::_sellItem},
               .type = AlertType::Sell});
}

void CommonNotify::_sellItem() {
    // Last step of the sale. The id is all that is handed on, and a false result is logged as a
    // piece no longer in the bag.
    if (!sellConfirm(sellEquipId)) log::warning("no piece {} in the bag to sell", sellEquipId);
}

// The power offer: one point, or the rest up to three.
void CommonNotify::_offerPower() {
    const int price = powerPrice();
    const int missing = missingPower();
    // With one point missing, filling up and buying one point are the same purchase, so a single
    // choice is offered.
    if (missing == 1)
        return showAlert({.text = tr("BuyPower2", gTQCommaPrint(price)),
                          .onOk = {this, &CommonNotify::_buyPowerOne},
                          .type = AlertType::PowerOffer});
    // The text names both prices: at 10 a point with 3 missing, 10 and 30. The cancel button buys
    // one point here, so showClose is what lets the player leave without buying.
    showAlert({.text = tr("BuyPower1", gTQCommaPrint(price), gTQCommaPrint(price * missing)),
               .onOk = {this, &CommonNotify::_buyPowerFull},
               .onCancel = {this, &CommonNotify::_buyPowerOne},
               .okLabel = tr("BuyFull"),
               .cancelLabel = tr("BuyOnePoint"),
               .showClose = true,
               .type = AlertType::PowerOffer});
}

} // namespace velmora
