// Everything in the client that runs on time, once a second of the device clock: regeneration, the countdowns of the
// player state, the server's day and clock, and the background sync.
#include "engine/base/World.h"
#include "game/app/observer/CommonNotify.h"
#include "game/app/observer/StorageNotice.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

constexpr float kEliteRefreshSeconds = 86400;

// A countdown above 0 runs down by `elapsed`; when it reaches 0 it stays there, unless the action sets it anew.
template <class Action>
void countDown(float& seconds, float elapsed, Action action) {
    // 0 means idle. Without this return the action would run again on each tick after the end.
    if (seconds <= 0) return;
    seconds -= elapsed;
    if (seconds > 0) return;
    // Must come before the action, or it would wipe the new time that the action may set. The
    // overshoot is lost: 0.4 left and 700 elapsed still run the action once.
    seconds = 0;
    action();
}

// One point a tick at most, so that points missed while away come back one a second.
bool regenerate(int& points, std::int64_t& nextPointAt, int max, int secondsPerPoint, std::int64_t now) {
    if (points >= max || nextPointAt <= 0 || nextPointAt > now) return false;
    ++points;
    // Counts on from the due time, not from now, so that no waiting time is lost. With the next
    // point at 1000, 600 seconds a point and now at 2300, three ticks move it to 1600, 2200 and
    // 2800, and then it waits. At the maximum, 0 stops the timer.
    nextPointAt = points < max ? nextPointAt + secondsPerPoint : 0;
    return true;
}

} // namespace

// Replaces whatever is left of the running countdown, and also starts one that was idle.
void CommonNotify::setSyncTime(float seconds) {
    syncPeriod = seconds;
    syncCountdown = kSoonSync;
}

void CommonNotify::update(float seconds) {
    // Stands before the early return below, so the host's results are handled each frame and not
    // once a second.
    _qrvError();
    mFrameTime += seconds;
    const std::int64_t now = World::shared().now();
    // Tests for a difference, not for a later time, so a device clock that was set back still
    // ticks.
    if (now == lastTickSecond) return;
    lastTickSecond = now;
    // Hands over the time of all frames since the last tick and starts again from 0, so no frame
    // is counted twice. After a pause of several seconds there is one tick with the whole sum.
    _tick(std::exchange(mFrameTime, 0.0f));
}

// Uses two measures of time: regeneration compares moments of the device clock, while the
// countdowns subtract the collected frame time.
void CommonNotify::_tick(float elapsed) {
    const std::int64_t now = lastTickSecond;
    UserProxy& account = UserProxy::shared();
    UserVO& player = account.user;
    const auto& limits = StaticGlobal::shared().player;
    // The gear's recovery bonus shortens each point here as on the server, so that the header keeps its pace.
    if (regenerate(player.energy, player.energyTime, limits.energyMax, account.getEachEnergyTime(), now))
        post("kVCRefreshEnergy");
    if (regenerate(player.power, player.powerTime, limits.powerMax, limits.powertime, now)) post("kVCRefreshPower");

    _countDown(elapsed);
    noticeFailedWrites(now);

    GlobalProxy& global = GlobalProxy::shared();
    if (global.serverTime != 0) {
        const int yearDay = global.getServerTM().tm_yday;
        // The -1 keeps the first known day from counting as a change. Testing for inequality also
        // catches New Year, when the day falls back to 0.
        if (serverYearDay != -1 && yearDay != serverYearDay) DungeonsProxy::shared().specialTimes.clear();
        serverYearDay = yearDay;
    }
    // Worked out afresh from the last reply, so errors do not add up: a reply time of 5000
    // received at 1000 gives 5030 at 1030. The lower bound of 0 keeps a clock set back from taking
    // it below the reply time.
    global.serverTime = global.replyTime + std::max<std::int64_t>(now - global.receivedAt, 0);
}

// The actions change the state before they post, so that a listener already reads the new values.
void CommonNotify::_countDown(float elapsed) {
    ShopProxy& shop = ShopProxy::shared();
    countDown(shop.lotteryFreeTime, elapsed, [&] {
        shop.lotteryFreeTimes = 0;
        post("RefreshCornerMark");
    });

    DungeonsProxy& dungeons = DungeonsProxy::shared();
    countDown(dungeons.eliteRefreshTime, elapsed, [&] {
        dungeons.eliteList.clear();
        dungeons.eliteRefreshTime = kEliteRefreshSeconds;
    });
    // Nothing happens at the end of these two raid timers; they just stop at 0.
    for (RaidFighter& fighter : dungeons.raidFighters) countDown(fighter.time, elapsed, [] {});
    countDown(dungeons.tower.raid.time, elapsed, [] {});
    countDown(dungeons.goblinRefreshTime, elapsed, [] { post("RefreshRaidBoss"); });

    UserProxy& user = UserProxy::shared();
    countDown(user.buyCoinTime, elapsed, [&] { user.buyCoinTimes = 0; });
    countDown(ChallengeProxy::shared().titleRewardTime, elapsed, [] { post("TitleRewardRefresh"); });
    countDown(syncCountdown, elapsed, [&] {
        // Set anew before the lesson check, so that a player still in that lesson skips this sync
        // but the cycle goes on.
        syncCountdown = syncPeriod;
        if (user.lessonPart == LessonId::kFirstTower) return;
        const bool inTower = Framework::shared().getCurStateName() == "TowerScene";
        NetController::shared().async(0, inTower ? 0 : 1);
    });
    countDown(user.fbFeedRetainTime, elapsed, [] { post("RefreshCornerMark"); });
    countDown(GlobalProxy::shared().taskRefreshTime, elapsed, [] { post("VRefreshTaskList"); });
    countDown(user.vipReturnTime, elapsed, [] { post("VRefreshWelfare"); });
    countDown(dungeons.freeAnimTime, elapsed, [&] {
        const auto& welfare = StaticDungeon::shared().welfare;
        dungeons.freeAnimTimes = welfare.times;
        // Starts the next cycle from the table; a cycle of 0 would leave the countdown idle.
        dungeons.freeAnimTime = static_cast<float>(welfare.cycle);
        post("VRefreshFreeAnim");
    });
    countDown(dungeons.clearoutRefreshTime, elapsed, [&] {
        // Fills up without taking away: with a free number of 5, 2 left become 5, while 7 stay 7.
        dungeons.clearoutTimes = std::max(dungeons.clearoutTimes, DungeonsProxy::getNumClearOut());
        dungeons.buyClearoutTimes = 0;
        dungeons.clearoutRefreshTime = static_cast<float>(StaticGlobal::shared().clearout.refreshTime);
    });
    PropProxy& props = PropProxy::shared();
    // Not started again here, so after the refill it stays idle until identifyTime is set
    // elsewhere.
    countDown(props.identifyTime, elapsed, [&] { props.identifyTimes = props.getNumFreeIdentify(); });
}

} // namespace velmora
