/*
 * Turns the player's points, level and free draws, together with the times in the tables and the
 * server's date, into a list of dated notifications. localReminders makes one Schedule, which
 * fixes the server's midnight, hour and weekday, and passes it through five steps. A step skips
 * what its switch turns off, and what it adds goes through Schedule::add, which drops moments that
 * are not after now. Nothing is handed to the device here: the caller turns the moments into
 * delays.
 */
#include "game/app/observer/Reminders.h"

#include "engine/base/World.h"
#include "engine/storage/Settings.h"
#include "game/core/Calendar.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {
namespace {

constexpr int kEnergyFull = 10000, kFreeDraw = 10001, kWeekly = 10004, kDailyTask = 10005, kPowerFull = 10006,
              kWorldBoss = 10007, kFreeDrawTomorrow = 10101, kWorldBossFirst = 10207;
// The id step leaves room for three opening hours a day: the hour at index 2 on day 1 gets 10207 +
// 2 + 3 = 10212.
constexpr int kWorldBossDays = 3, kWorldBossIdStep = 3;
constexpr int kWorldBossLevel = 40;
// Both ends count, so 21:59 is still an awake hour and 22:00 is not.
constexpr int kFirstAwakeHour = 9, kLastAwakeHour = 21;
constexpr int kFridayMeet = 5, kFridayMeetHour = 19, kFreeDrawHour = 20;

// The settings that turn a reminder off; off only when set to true.
bool isOn(std::string_view key) {
    return !Settings::shared().getBool(key);
}

int localHour(std::int64_t time) {
    const std::int64_t local = time_utc_to_localtime(time, World::shared().zoneOffset());
    // The remainder of a negative time is negative, so a day is added before the second remainder:
    // -3600 becomes 82800, which is hour 23.
    return static_cast<int>((local % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay / kSecondsPerHour);
}

bool isAwakeHour(std::int64_t time) {
    const int hour = localHour(time);
    return hour >= kFirstAwakeHour && hour <= kLastAwakeHour;
}

// The moment at which regeneration makes the points full, or 0 when they are.
std::int64_t fullAt(int points, int max, std::int64_t nextPointAt, int secondsPerPoint) {
    if (points >= max) return 0;
    // The next point has its own due time, so just the points after it cost a full interval. With
    // 2 of 5 points, the next at 1000 and 600 seconds a point, the rest come at 1000 + 2 * 600 =
    // 2200.
    const int pointsAfterNext = std::max(max - points - 1, 0);
    return nextPointAt + std::int64_t{pointsAfterNext} * secondsPerPoint;
}

class Schedule {
public:
    explicit Schedule(std::int64_t now) : mNow(now) {
        const std::tm server = GlobalProxy::shared().getServerTM();
        std::tm day = server;
        day.tm_hour = day.tm_min = day.tm_sec = 0;
        // timegm reads the fields as UTC, so this is midnight UTC of the server's date. localAt
        // relies on that when it subtracts the device's offset: hour 20 at an offset of 7200 gives
        // 18:00 UTC.
        mServerDay = timegm(&day);
        mServerHour = server.tm_hour;
        mServerWeekday = server.tm_wday;
    }

    // On the server's date, at an hour of the device's clock.
    std::int64_t localAt(int daysAhead, int hour) const {
        return mServerDay + std::int64_t{daysAhead} * kSecondsPerDay + hour * kSecondsPerHour -
               World::shared().zoneOffset();
    }

    void add(int id, int textId, std::int64_t at, ReminderRepeat repeat = ReminderRepeat::None) {
        if (at > mNow) reminders.push_back({id, textId, at, repeat});
    }

    std::int64_t mNow, mServerDay;
    int mServerHour, mServerWeekday;
    std::vector<Reminder> reminders;
};

// A moment outside the awake hours is dropped, not moved to the morning.
void energyAndPower(Schedule& s) {
    const UserProxy& proxy = UserProxy::shared();
    const UserVO& player = proxy.user;
    const auto& limits = StaticGlobal::shared().player;
    if (isOn("PushEnergyFull"))
        if (const auto at = fullAt(player.energy, limits.energyMax, player.energyTime, proxy.getEachEnergyTime());
            at != 0 && isAwakeHour(at))
            s.add(kEnergyFull, kEnergyFull, at);
    if (isOn("PushPowerFull"))
        if (const auto at = fullAt(player.power, limits.powerMax, player.powerTime, limits.powertime);
            at != 0 && isAwakeHour(at))
            s.add(kPowerFull, kPowerFull, at);
}

// Five minutes before each opening hour of the world boss, for three days.
void worldBoss(Schedule& s) {
    if (!isOn("PushWorldboss") || UserProxy::shared().user.level < kWorldBossLevel) return;
    const std::vector<int>& hours = StaticGlobal::shared().worldboss.opentime;
    for (int i = 0; i < std::ssize(hours); ++i) {
        // Counted from mServerDay without the device's offset, unlike localAt. An opening hour of
        // 12 gives 11:55.
        std::int64_t at = s.mServerDay + (hours[i] - 1) * kSecondsPerHour + 55 * kSecondsPerMinute;
        // If today's moment has passed, the whole series moves on a day and still covers three
        // days.
        if (at <= s.mNow) at += kSecondsPerDay;
        // One check is enough for the series, since whole days later the hour is the same.
        if (!isAwakeHour(at)) continue;
        for (int day = 0; day < kWorldBossDays; ++day)
            s.add(kWorldBossFirst + i + day * kWorldBossIdStep, kWorldBoss, at + std::int64_t{day} * kSecondsPerDay);
    }
}

// The server's hour picks the slot, while the moment is on the device's clock. Server hour 16
// gives 18:00 today, and 22 gives noon tomorrow; hours 12, 13, 18 and 19 add nothing.
void dailyTask(Schedule& s) {
    if (!isOn("PushDailyTask")) return;
    const int hour = s.mServerHour;
    if (hour >= 21)
        s.add(kDailyTask, kDailyTask, s.localAt(1, 12));
    else if (hour == 20)
        s.add(kDailyTask, kDailyTask, s.localAt(0, 21));
    else if (hour >= 14 && hour <= 17)
        s.add(kDailyTask, kDailyTask, s.localAt(0, 18));
    else if (hour <= 11)
        s.add(kDailyTask, kDailyTask, s.localAt(0, 12));
}

void freeDraw(Schedule& s) {
    if (!isOn("PushFreeLottery")) return;
    const std::int64_t tonight = s.localAt(0, kFreeDrawHour);
    if (s.mServerHour < kFreeDrawHour && ShopProxy::shared().getFreeLotteryCount() > 0)
        s.add(kFreeDraw, kFreeDraw, tonight);
    // Added even if no free draw is left today. It can be pending along with tonight's, hence the
    // separate id with the same text.
    s.add(kFreeDrawTomorrow, kFreeDraw, tonight + kSecondsPerDay);
}

// Friday evening's meeting.
void weekly(Schedule& s) {
    if (!isOn("PushFridayMeet")) return;
    const int weekday = s.mServerWeekday;
    const int daysAhead = weekday < kFridayMeet ? kFridayMeet - weekday : s.mServerHour < kFridayMeetHour ? 0 : 1;
    // The one reminder that repeats, so a single entry serves the following weeks too.
    s.add(kWeekly, kWeekly, s.localAt(daysAhead, kFridayMeetHour), ReminderRepeat::Weekly);
}

} // namespace

std::vector<Reminder> localReminders(std::int64_t now) {
    Schedule schedule(now);
    for (auto step : {energyAndPower, worldBoss, dailyTask, freeDraw, weekly}) step(schedule);
    return std::move(schedule.reminders);
}

} // namespace velmora
