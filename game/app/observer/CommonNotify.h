// The one node that answers what no single screen owns: refusals and failed transfers, shortages, the confirmations
// of common commands, the entry into the game and its welcome dialogs, the refresh of the remote files, and results of
// the store that arrive from the host. It lives on the framework's top layer for the whole run, and its frame update
// also runs the once-a-second timers and the background sync.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/NotificationCenter.h"
#include "game/net/NetErrors.h"

namespace velmora {

class CommonNotify : public Node, public Singleton<CommonNotify> {
public:
    static constexpr float kFirstSyncPeriod = 300;
    static constexpr float kSoonSync = 2;
    // The power offer counts three points as full, whatever the table says.
    static constexpr int kFullPower = 3;

    CommonNotify();

    // Once, at launch: makes the node and starts listening.
    static void registerNotify();

    // The next background sync goes out in two seconds, and the following ones every `seconds`.
    void setSyncTime(float seconds);
    float getSyncTime() const { return syncPeriod; }

    void update(float seconds) override;
    // Schedules the reminders that call the player back; on going to the background.
    void _push();

    int sellEquipId = 0; // whose sale is being confirmed
    // A posted counter is raised when the notification comes; the frame update acts once on the difference.
    int buySucceedHandled = 0, buySucceedPosted = 0;
    int buyFailedHandled = 0, buyFailedPosted = 0;
    int switchUserHandled = 0, switchUserPosted = 0;
    int sdkExitHandled = 0, sdkExitPosted = 0;
    int serverYearDay = -1;          // of the server clock last seen; -1 until it is known
    std::int64_t lastTickSecond = 0; // the device clock at the last tick
    float syncCountdown = 0;         // idle until the game is entered
    float syncPeriod = kFirstSyncPeriod;
    std::vector<std::string> reloadFiles; // that the running background download refreshes

private:
    struct Reactions;
    struct ErrorReactions;

    void _onNotification(const NotificationObserver& observer);
    void _onNetError(const NetErrorInfo& error);
    void _offerPower();
    void _onSellEquip(int id);
    void _onOpenFeature(const std::string& name);
    void _onGetInfo();
    void _onRetryAlert(const std::string& name, const std::string& cmd);
    void _popupLoginDialog();
    void _checkTableVersions();
    void _refreshRemoteFiles();
    void _qrvError();
    void _tick(float elapsed);
    void _countDown(float elapsed);

    void _retry();
    void _restart();
    void _exit();
    void _contactUS();
    void _jumpToPacket();
    void _buyMoney();
    void _buyPowerFull();
    void _buyPowerOne();
    void _sellConfirm();
    void _sellItem();
    void _delayComplete(float);
    void _loadRemoteXMLComplete();
    void _loadRemoteXMLProgress() {}

    float mFrameTime = 0;      // collected since the last tick
    std::string mRetryCommand; // that the open retry alert sends again
    std::string mNotified;     // the name being answered
};

} // namespace velmora
