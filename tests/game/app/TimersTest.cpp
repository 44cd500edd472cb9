/*
 * Moves a hand-set clock and checks what the observer's tick does to recovery, countdowns, the
 * sync and the server's day, then which reminders are planned for a given moment. Tests write the
 * player data and table limits straight into the shared singletons, let seconds pass with frame()
 * or nextSecond(), and read the same objects back. Times have to be derived from the fixture's
 * clock, since they are compared with it. The reminder tests set the clock outright and need no
 * frames, as the list is worked out on demand.
 */
#include "engine/storage/Settings.h"
#include "game/app/observer/Reminders.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Purchases.h"
#include "tests/game/app/ObserverFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timers : public ObserverFixture {
protected:
    Timers() {
        auto& limits = StaticGlobal::shared().player;
        // The whole struct is replaced, so fields not named here fall back to their defaults.
        limits = {.energyMax = 100, .energytime = 300, .powerMax = 3, .powertime = 1800};
        frame(); // the first tick only notes the second
    }

    // One frame in the next device second.
    void nextSecond() { frame(1); }

    std::vector<std::string> posted;
    Lifetime listener;
};

TEST_F(Timers, MissedPointsComeBackOneASecond) {
    UserVO& player = UserProxy::shared().user;
    player.energy = 97;
    // Points were due 700, 400 and 100 seconds ago, so three are missing and 97 grows to exactly
    // 100.
    player.energyTime = static_cast<std::int64_t>(clock) - 700;
    int refreshes = 0;
    observe(&listener, {"kVCRefreshEnergy"}, [&] { ++refreshes; });
    for (int i = 0; i < 4; ++i) nextSecond();
    EXPECT_EQ(player.energy, 100);
    // At the maximum no further point is due, which a time of 0 records; the fourth second
    // therefore refreshes nothing.
    EXPECT_EQ(player.energyTime, 0);
    EXPECT_EQ(refreshes, 3);
}

// The server gives a point every ceil(300 / 1.5) = 200 s: an hour after the point due at +200 s it holds 18 more,
// the next due at +3800 s. Power has no bonus, and keeps the table's plain pace.
TEST_F(Timers, TheGearsRecoveryBonusKeepsTheServersPace) {
    UserVO& player = UserProxy::shared().user;
    player.energyRecoverPercent = 50;
    const auto start = static_cast<std::int64_t>(clock);
    player.energy = 50;
    player.energyTime = start + 200;
    player.power = 0;
    player.powerTime = start + 1800;
    // The hour passes in a single tick, and a tick gives back one point at most, so the 20 seconds
    // after it make up the rest of the 18.
    frame(3600);
    for (int i = 0; i < 20; ++i) nextSecond();
    EXPECT_EQ(player.energy, 68);
    EXPECT_EQ(player.energyTime, start + 3800);
    // Power was due at +1800 and +3600 s, which makes two points, and the third is due at +5400 s.
    EXPECT_EQ(player.power, 2);
    EXPECT_EQ(player.powerTime, start + 5400);
}

TEST_F(Timers, TwoFramesInOneSecondTickOnceWithBoth) {
    ChallengeProxy::shared().titleRewardTime = 10;
    // The clock starts on a whole second, so two quarters stay inside it; the half then reaches
    // the next, and the tick takes off 0.25 + 0.25 + 0.5 = 1.
    frame(0.25);
    frame(0.25);
    EXPECT_FLOAT_EQ(ChallengeProxy::shared().titleRewardTime, 10); // still the same second
    frame(0.5);
    EXPECT_FLOAT_EQ(ChallengeProxy::shared().titleRewardTime, 9);
}

TEST_F(Timers, TheSyncWaitsForTheFirstLessonsEnd) {
    // Less than a second is left, so the next tick has to decide about the sync.
    notify().syncCountdown = 0.4f;
    UserProxy::shared().lessonPart = LessonId::kFirstTower;
    nextSecond();
    EXPECT_THAT(commands(), IsEmpty());
    // During the lesson the countdown starts over at its full period without sending anything.
    EXPECT_EQ(notify().syncCountdown, notify().syncPeriod);

    UserProxy::shared().lessonPart = LessonId::kNone;
    gCyPurchaseResp(); // a channel's purchase that the server has not counted yet
    EXPECT_EQ(notify().syncCountdown, CommonNotify::kSoonSync);
    // Three seconds are enough for the short countdown to run out, and it sends a single command
    // in that time.
    for (int i = 0; i < 3; ++i) nextSecond();
    EXPECT_THAT(commands(), ElementsAre(Json{{"cmd", "Async"}, {"params", {{"asyncNotice", 1}}}}));
    EXPECT_EQ(notify().getSyncTime(), 15);
}

TEST_F(Timers, CountdownsRunOutIntoTheirActions) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    StaticDungeon::shared().welfare = {.times = 10, .cycle = 86400};
    StaticGlobal::shared().clearout.refreshTime = 3600;
    // A hundredth of a second runs out in the next tick. Some of these countdowns then start over
    // at a length from the tables, while those of the goblin and the raid fighters stop at 0.
    dungeons.freeAnimTime = 0.01f;
    dungeons.eliteRefreshTime = 0.01f;
    dungeons.eliteList = {3, 4};
    dungeons.clearoutRefreshTime = 0.01f;
    dungeons.buyClearoutTimes = 2;
    dungeons.goblinRefreshTime = 0.01f;
    // One fighter's time runs out and the other's just goes down from 30 to 29, so each is counted
    // by itself.
    dungeons.raidFighters = {{.time = 0.01f}, {.time = 30}};
    observe(&listener, {"VRefreshFreeAnim", "RefreshRaidBoss"},
            [this](const NotificationObserver& note) { posted.push_back(note.getName()); });
    nextSecond();
    // The order is part of the check: the raid boss is handled before the free draw.
    EXPECT_THAT(posted, ElementsAre("RefreshRaidBoss", "VRefreshFreeAnim"));
    EXPECT_EQ(dungeons.freeAnimTimes, 10);
    EXPECT_EQ(dungeons.freeAnimTime, 86400);
    EXPECT_THAT(dungeons.eliteList, IsEmpty());
    EXPECT_EQ(dungeons.eliteRefreshTime, 86400);
    EXPECT_EQ(dungeons.clearoutRefreshTime, 3600);
    // The new period also takes back the two bought runs.
    EXPECT_EQ(dungeons.buyClearoutTimes, 0);
    EXPECT_EQ(dungeons.goblinRefreshTime, 0);
    EXPECT_EQ(dungeons.raidFighters[0].time, 0);
    EXPECT_FLOAT_EQ(dungeons.raidFighters[1].time, 29);
}

TEST_F(Timers, TheServerClockRunsOnAndItsDayEmptiesTheSpecialRuns) {
    GlobalProxy& global = GlobalProxy::shared();
    global.replyTime = 1'900'022'400 - 2; // two seconds before midnight UTC
    // Ties the server's time to the device second of its reply, so one second later it reads
    // replyTime + 1, still before midnight.
    global.receivedAt = static_cast<std::int64_t>(clock);
    DungeonsProxy::shared().specialTimes = {{1, 2}};
    nextSecond();
    EXPECT_EQ(global.serverTime, global.replyTime + 1);
    EXPECT_THAT(DungeonsProxy::shared().specialTimes, testing::SizeIs(1));
    nextSecond();
    // The second tick reaches midnight and this one goes past it; by then the old day's runs must
    // be gone.
    nextSecond();
    EXPECT_THAT(DungeonsProxy::shared().specialTimes, IsEmpty());
}

// 1 May 2030, a Wednesday, in a server zone of UTC and a device zone of UTC.
class Reminders : public ObserverFixture {
protected:
    static constexpr std::int64_t kMidnight = 1'903'824'000;

    // Puts the device and the server at the same instant, because the plan is given the device's
    // time while the server's hour is read from GlobalProxy.
    void at(int hour) {
        clock = static_cast<double>(kMidnight + hour * 3600);
        GlobalProxy::shared().serverTime = kMidnight + hour * 3600;
    }

    // Picks by text rather than by id, since the world boss has several ids for one text. The plan
    // is made anew on each call, so a changed setting shows at once.
    std::vector<Reminder> ofText(int textId) const {
        std::vector<Reminder> found;
        for (const Reminder& r : localReminders(static_cast<std::int64_t>(clock)))
            if (r.textId == textId) found.push_back(r);
        return found;
    }
};

TEST_F(Reminders, DailyTasksByTheServersHour) {
    // Each pair holds the hour now and the hour of the reminder, with 0 for none. At 22 it is 24 +
    // 12, noon of the next day.
    const std::pair<int, std::int64_t> cases[] = {{10, 12}, {13, 0}, {15, 18}, {19, 0}, {20, 21}, {22, 24 + 12}};
    for (const auto& [hour, remindAt] : cases) {
        at(hour);
        const auto found = ofText(10005);
        if (remindAt == 0)
            EXPECT_THAT(found, IsEmpty()) << hour;
        else
            EXPECT_THAT(found, ElementsAre(Reminder{10005, 10005, kMidnight + remindAt * 3600})) << hour;
    }
}

TEST_F(Reminders, TheWeeklyMeetingIsOnFriday) {
    at(10);
    // Two days after Wednesday's midnight, at 19:00, and repeated weekly.
    EXPECT_THAT(ofText(10004),
                ElementsAre(Reminder{10004, 10004, kMidnight + 2 * 86400 + 19 * 3600, ReminderRepeat::Weekly}));
}

TEST_F(Reminders, TheWorldBossIsAnnouncedForThreeDays) {
    StaticGlobal::shared().worldboss.opentime = {12, 22};
    UserProxy::shared().user.level = 40;
    at(13); // the noon opening has passed, so its reminders start tomorrow
    // Reminders come five minutes ahead of the openings at 12 and 22, so at 11:55 and 21:55.
    const std::int64_t noon = kMidnight + 86400 + 11 * 3600 + 55 * 60, night = kMidnight + 21 * 3600 + 55 * 60;
    // The ids go up by 3 from day to day, and the two openings of a day lie next to each other, so
    // the six reminders stay distinct while sharing a text.
    EXPECT_THAT(ofText(10007),
                ElementsAre(Reminder{10207, 10007, noon}, Reminder{10210, 10007, noon + 86400},
                            Reminder{10213, 10007, noon + 2 * 86400}, Reminder{10208, 10007, night},
                            Reminder{10211, 10007, night + 86400}, Reminder{10214, 10007, night + 2 * 86400}));
    // Level 40 is the lowest that is told of the boss.
    UserProxy::shared().user.level = 39;
    EXPECT_THAT(ofText(10007), IsEmpty());
}

TEST_F(Reminders, FullEnergyOnlyInWakingHoursAndASwitchTurnsItOff) {
    StaticGlobal::shared().player = {.energyMax = 100, .energytime = 300};
    UserVO& player = UserProxy::shared().user;
    at(10);
    player.energy = 90;
    player.energyTime = kMidnight + 10 * 3600 + 100;
    // Ten points are missing. The first comes at energyTime and the other nine take 9 * 300 = 2700
    // s more, so energy is full at 10:46:40.
    EXPECT_THAT(ofText(10000), ElementsAre(Reminder{10000, 10000, player.energyTime + 9 * 300}));
    // True switches the reminder off.
    Settings::shared().setBool("PushEnergyFull", true);
    EXPECT_THAT(ofText(10000), IsEmpty());
    Settings::shared().setBool("PushEnergyFull", false);
    at(20);
    // The same ten points would now be complete at 22:44.
    player.energyTime = kMidnight + 21 * 3600 + 59 * 60;
    EXPECT_THAT(ofText(10000), IsEmpty()); // full after ten at night
}

TEST_F(Reminders, GoingToTheBackgroundSchedulesThemWithTheirTexts) {
    at(13);
    Framework::shared().changeState("BigMapScene");
    post("AppExit");
    const auto pushes = callsOf("startLocalPush");
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes[0]["message"].asString(), tr("Push_10001"));
    // The host gets a delay and not a date: from 13:00, seven hours and a day lead to 20:00
    // tomorrow.
    EXPECT_EQ(pushes[0]["time"].asInt(), 7 * 3600 + 86400);
    // Forgets the first round's pushes, so that the check below sees the login screen alone, from
    // which none are scheduled.
    calls.clear();
    Framework::shared().changeState("LoginScene");
    post("AppExit");
    EXPECT_THAT(callsOf("startLocalPush"), IsEmpty());
}

} // namespace
} // namespace velmora
