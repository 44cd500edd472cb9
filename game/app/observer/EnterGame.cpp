// The entry into the game and its welcome dialogs, the freshness of the downloaded files, and the store results that
// the host reported since the last frame.
#include "engine/base/World.h"
#include "engine/storage/Settings.h"
#include "game/app/observer/CommonNotify.h"
#include "game/app/observer/Reminders.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Push.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Download.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"
#include "game/view/home/MainMenu.h"
#include "game/view/map/CaptionDialog.h"

namespace velmora {
namespace {

constexpr int kFirstCaptionMap = 1;
constexpr std::string_view kNotVersioned[] = {"BroadcastForAll.xml", "Broadcast.xml", "Event.xml", "EventForAll.xml"};

// A copy is current when it is there and stored under the server's version, which is at least 1.
bool isCurrent(const std::string& file, int serverVersion) {
    const int stored = Settings::shared().getInt(DownloadModule::versionKey(file));
    return FileDownload::isFileExistsInWritablePath(file) && stored >= 1 && stored == serverVersion;
}

// Reads the downloaded copy of a remote file.
constexpr std::pair<std::string_view, void (StaticGlobal::*)(bool)> kRemoteParsers[] = {
    {"BroadcastForAll", &StaticGlobal::parseBroadcastForAll},
    {"Broadcast", &StaticGlobal::parseBroadcast},
    {"EventForAll", &StaticGlobal::parseEventForAll},
    {"Event", &StaticGlobal::parseEvent}};

} // namespace

void CommonNotify::_delayComplete(float) {
    playSound("sound/snd_btn_01.mp3");
    if (!UserProxy::shared().canLesson(LessonId::kFirstTower)) post("PopupLoginDialog");
    syncCountdown = syncPeriod;
    MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
    Framework::shared().changeState("BigMapScene");
    gRequestAsyncPurchase();
}

// One welcome dialog a post, the first kind not yet shown. A kind whose condition fails is marked and passed over.
void CommonNotify::_popupLoginDialog() {
    UserProxy& user = UserProxy::shared();
    for (auto& [kind, shown] : user.popShown) {
        if (shown) continue;
        switch (kind) {
        case LoginDialogType::NewCharacter:
            shown = true;
            if (user.user.sex == Sex::None) return Framework::shared().popup("GenderScene");
            continue;
        case LoginDialogType::LoginReward: shown = true; return Framework::shared().popup("LoginRewardDialog");
        case LoginDialogType::Activity: shown = true; return Framework::shared().popup("ActivityDialog");
        case LoginDialogType::Caption:
            shown = true;
            if (!user.mapEntered) continue;
            CaptionDialog::msSkip = false;
            return Framework::shared().popup("CaptionDialog", kFirstCaptionMap);
        }
    }
}

// A table that the server has newer than the stored copy needs a restart, since the tables are read at launch.
void CommonNotify::_checkTableVersions() {
    for (const auto& [file, version] : NetController::shared().xmlVersions) {
        if (std::ranges::find(kNotVersioned, file) != std::end(kNotVersioned) || isCurrent(file, version)) continue;
        return showAlert({.text = tr("Restart"), .onlyOneButton = true, .onOk = {this, &CommonNotify::_restart}});
    }
}

// The versions come with the background sync, and the download walks the same.
void CommonNotify::_refreshRemoteFiles() {
    reloadFiles.clear();
    for (const auto& [file, version] : NetController::shared().eventVersions)
        if (!isCurrent(file, version)) reloadFiles.push_back(file);
    if (reloadFiles.empty()) return;
    DownloadModule::shared().download({this, &CommonNotify::_loadRemoteXMLComplete},
                                      {this, &CommonNotify::_loadRemoteXMLProgress}, true);
}

void CommonNotify::_loadRemoteXMLComplete() {
    StaticGlobal& tables = StaticGlobal::shared();
    for (std::string_view file : reloadFiles) {
        if (file.ends_with(".xml")) file.remove_suffix(4);
        for (const auto& [name, parse] : kRemoteParsers)
            if (name == file) (tables.*parse)(false);
    }
}

void CommonNotify::_push() {
    const std::int64_t now = World::shared().now();
    for (const Reminder& reminder : localReminders(now))
        Push::shared().push(static_cast<int>(reminder.at - now), trId("Push_%d", reminder.textId), reminder.id,
                            static_cast<int>(reminder.repeat));
}

// Results of the store and of channel SDKs, counted by `_onNotification` and acted upon once a frame.
void CommonNotify::_qrvError() {
    if (buySucceedHandled != buySucceedPosted || !gQueuedPurchases().empty()) {
        buySucceedHandled = buySucceedPosted;
        // Saves each success in the pending file before it sends "BuyMoney"; keeps it queued while it cannot.
        gSavePurchaseResults();
    }
    if (buyFailedHandled != buyFailedPosted) {
        buyFailedHandled = buyFailedPosted;
        showSpinner(false);
        showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::PurchaseFailed))));
    }
    if (switchUserHandled != switchUserPosted) {
        switchUserHandled = switchUserPosted;
        if (Framework::shared().getCurStateName() != "LoginScene")
            showAlert({.text = tr("OfflineRestart"), .onlyOneButton = true, .onOk = {this, &CommonNotify::_restart}});
    }
    if (sdkExitHandled != sdkExitPosted) {
        sdkExitHandled = sdkExitPosted;
        post("AppExit");
        _exit();
    }
}

} // namespace velmora
