/*
 * Checks what depends on the server's time: dates, event windows, timed tasks and the news ticker,
 * along with task rewards. SetUp fixes the clock in the shared GlobalProxy, and the tests move
 * time by adding to serverTime, so nothing waits for real time. The ticker is stateful: each call
 * to getBroadcast moves it on, so the order and number of calls decide what comes next.
 */
#include "tests/game/data/DataTest.h"

#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {
namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;

// It is noon on 1 May 2030 in a zone eight hours east.
class ServerClock : public DataTest {
protected:
    void SetUp() override {
        global.timeOffset = 8 * kHour;
        global.serverTime = 1903838400;
    }

    // A null item becomes "none", which keeps an empty ticker apart from an item whose content is
    // an empty string.
    static std::string nextNews() {
        const BroadcastBase* item = BroadcastProxy::shared().getBroadcast();
        return item ? item->getContent() : "none";
    }

    GlobalProxy& global = GlobalProxy::shared();
};

TEST_F(ServerClock, DatesAreInTheServersZone) {
    EXPECT_EQ(global.getServerTimeStr(), "2030-05-01 12:00:00");
    // The start of a range belongs to it and the end does not, so a range that ends right now is
    // already over. Text that is no date gives false.
    EXPECT_TRUE(global.isTimeInRange("2030-5-1 12:00:00", "2030-5-1 12:00:01"));
    EXPECT_FALSE(global.isTimeInRange("2030-5-1 11:00:00", "2030-5-1 12:00:00"));
    EXPECT_FALSE(global.isTimeInRange("soon", "2031-5-1 12:00:00"));
}

TEST_F(ServerClock, PassedTime) {
    // The second argument caps the days, so three come back as 2. Less than a minute, or a time
    // still to come, reads as 1 Minute.
    for (auto [ago, text] : {std::pair{-50, "1 Minute"},
                             {119, "1 Minute"},
                             {120, "2 Minutes"},
                             {kHour, "1 Hour"},
                             {2 * kHour, "2 Hours"},
                             {kDay, "1 Day"},
                             {3 * kDay, "2 Days"}})
        EXPECT_EQ(global.getPassedTimeStr(global.serverTime - ago, 2), text);
}

TEST_F(ServerClock, EventsRunInTheirWindows) {
    load("Event.xml",
         "<event id='1' start='2030-05-01 12:00' end='2030-05-01 12:00'/><event id='2' enable='0'/>"
         "<event id='3' start='2031-01-01 00:00'/><event id='4' start='2030-05-01 12:01' end='2031-01-01 00:00'/>"
         "<event id='14'/><event id='15'/><event id='16'/>");
    global.activityTimes = {{14, 12, 13}, {15, 10, 12}};
    // Event 1 still runs in the very minute it ends, and 3 runs because a start without an end
    // sets no window. 15 is over once hour 12 begins, and 16 has no hours given.
    for (int id : {1, 2, 3, 4, 5, 14, 15, 16}) EXPECT_EQ(global.hasActivity(id), id == 1 || id == 3 || id == 14) << id;
}

TEST_F(ServerClock, ATimedTaskIsClaimedInItsHours) {
    global.dailyTasks = {{.type = 12, .claimStart = 13, .claimEnd = 14}, {.type = 1, .claimed = true}};
    // The clock reads 12, 13 and 14 in turn: before the window, inside it, and at its end, which
    // no longer counts. The claimed task does not keep the state open.
    for (DailyTaskState state : {DailyTaskState::Open, DailyTaskState::Claimable, DailyTaskState::NoneOpen}) {
        EXPECT_EQ(global.getUnClaimedDailyTaskCount(), state);
        global.serverTime += kHour;
    }
}

TEST_F(ServerClock, TaskRewardsAndTheirText) {
    load("Player.xml", group("player", "<P id='1'/><P id='2' v='[101]'/>"));
    load("Task.xml",
         group("quality", "<Q id='1' expparam='2' coinparam='3' techparam='100' diamondparam='300'/><Q id='2'/>"));
    UserProxy::shared().user.level = 2;
    const TaskReward reward = global.getTaskReward(1);
    EXPECT_EQ(std::tuple(reward.coin, reward.money, reward.tech, reward.exp), std::tuple(152, 20, 15, 26));
    EXPECT_EQ(global.getTaskReward(2).exp, 0);
    EXPECT_EQ((MultiReward{.coin = 1500, .props = {{1101, 2}}}.getRewardStr()), "RewardTitle: Coin 1,500, i1101 x2");
}

TEST_F(ServerClock, TheTickerShowsDueNewsThenPlayersThenTips) {
    load("LocalString.xml", "<s id='BroadcastGameTip' v='one|two'/><s id='Broadcast_8' v='%s at %d-%d|1|2|3|%s'/>");
    load("Broadcast.xml", "<Broadcast><start>2030-05-01 12:00</start><end>2030-05-02 00:00</end>"
                          "<interval>60</interval><text><en_us>News</en_us></text></Broadcast>");
    // News is due at once and then again after 60 seconds; until then the tips take turns.
    for (const char* text : {"News|255|104|88", "one|255|255|0", "two|255|255|0", "one|255|255|0"})
        EXPECT_EQ(nextNews(), text);

    BroadcastProxy& news = BroadcastProxy::shared();
    news.addBackendBroadcast({.type = BroadcastType::StageReward,
                              .rewardKind = BroadcastReward::Coin,
                              .playerName = "Ada",
                              .coin = 2000,
                              .stageId = 305});
    // A player event fills two turns and goes ahead of the tips; stage 305 is written as 3-5.
    for (int turn = 0; turn < 2; ++turn) EXPECT_EQ(nextNews(), "Ada at 3-5|1|2|3|[Coin 2,000]|0|255|0");
    global.serverTime += 60;
    EXPECT_EQ(nextNews(), "News|255|104|88");
    news.clearSystemBroadcast();
    // The item on show has to outlast the list it came from.
    EXPECT_EQ(news.current->text, "News");
}

TEST_F(ServerClock, APieceOnTheTickerStandsApartFromItsQuality) {
    load("LocalString.xml", "<s id='BroadcastEquip' v='%s [%s]'/>");
    const std::string quality = EquipInfo::getQualityStr(5001), name = EquipInfo::getName(5001);
    EXPECT_THAT(BroadcastBase::getEquipStr(5001, 3), testing::StartsWith(quality + " [" + name + " +3]|"));
}

TEST_F(ServerClock, WhatPlayersWroteCannotColourTheTicker) {
    load("LocalString.xml", "<s id='Broadcast_10' v='%s found %s x%d|1|2|3'/>");
    const BroadcastBase event{
        .type = BroadcastType::TextAndNumber, .playerName = "Ada|0|0|0|", .text10 = "gold|9", .value10 = 2};
    // A bar separates the text from its colour numbers, so bars in player text become the
    // full-width U+FF5C and the colour stays the template's 1, 2, 3.
    EXPECT_EQ(event.getContent(), "Ada\uFF5C0\uFF5C0\uFF5C0\uFF5C found gold\uFF5C9 x2|1|2|3");
}

TEST_F(ServerClock, PlayerEventsThinOutAndUnknownOnesGo) {
    BroadcastProxy& news = BroadcastProxy::shared();
    for (int id = 1; id <= 11; ++id) news.addBackendBroadcast({.id = id});
    // Eleven events went in and 2 is shown first, so ten are kept and the oldest is dropped.
    EXPECT_EQ(news.getBroadcast()->id, 2);
    for (int turn = 0; turn < 20; ++turn) news.getBroadcast();
    EXPECT_EQ(news.backend.size(), 5u);

    news.recycleBroadcast();
    news.clearBackendBroadcast();
    news.clearGameTipBroadcast();
    news.addBackendBroadcast({.type = BroadcastType(40)});
    // An event of unknown type yields empty text for one turn and is then gone, instead of taking
    // a second turn.
    EXPECT_EQ(nextNews(), "");
    EXPECT_EQ(nextNews(), "none");
}

} // namespace
} // namespace velmora
