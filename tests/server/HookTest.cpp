/*
 * Plays the farm through the server's commands, moving its clock with control, and checks the
 * finds, the bag they enter, and what enlargements, lucky hours and collecting do to it. Finds are
 * listed ahead with their times; once the clock reaches a time, that find shows in the bag's lists
 * instead. A test therefore keeps a reply from before a change of clock and compares it with one
 * asked for afterwards. Prices are read from the Global table, while bag sizes such as 50 and 150
 * are written out here.
 */
#include "server/rules/hook/Hook.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kOpenLevel = 9;

// Each piece takes one place, while a prop pair takes as many as its second number: two pieces and
// a pair [7, 3] make 5.
int bagCount(const Json& plugin) {
    int count = static_cast<int>(plugin["normalEquipageList"].size() + plugin["luckEquipageList"].size());
    for (const char* key : {"normalPropList", "luckPropList"})
        for (const Json& pair : plugin[key].elements()) count += pair[1].asInt();
    return count;
}

} // namespace

class HookTest : public ServerTest {
protected:
    Json plugin() { return call("GetSelfInfo")["player"]["plugin"]; }
};

TEST_F(HookTest, FindsAreDrawnAheadInTimeOrderAndEnterTheBagWhenDue) {
    const Json first = plugin();
    EXPECT_EQ(first["bagMax"], 50);
    EXPECT_EQ(bagCount(first), 0);
    const auto& events = first["eventList1"].elements();
    ASSERT_GE(events.size(), 5u);
    // Starting from the present makes the strict comparison below also prove that nothing already
    // due is listed.
    Int last = kTestTime;
    for (const Json& event : events) {
        EXPECT_GT(event[0].asInt64(), last);
        last = event[0].asInt64();
        EXPECT_EQ(event.size(), 6u);
        EXPECT_EQ(event[5], 0);
        const int kind = event[1].asInt();
        EXPECT_TRUE(kind == 1 || kind == 2);
        // Kind 1 carries a pair whose second number is the amount; kind 2 carries an object for a
        // single piece.
        EXPECT_TRUE(kind == 1 ? event[3].size() == 2 : event[3].has("1"));
    }
    EXPECT_GE(last, kTestTime + kHookAhead);

    // The first find comes due: it is in the bag, and the next reply no longer lists it.
    const Json firstFind = events[0];
    // The clock stands exactly on the find's time, so a find counts as due in that very second,
    // not one later.
    control({{"now", firstFind[0].asInt64()}});
    const Json later = plugin();
    EXPECT_EQ(bagCount(later), firstFind[1] == 1 ? firstFind[3][1].asInt() : 1);
    EXPECT_EQ(later["eventList1"][0], events[1]);
}

TEST_F(HookTest, OnlyALoadListsWhatCameDueMarkedAsInTheBag) {
    const Json events = plugin()["eventList1"];
    // The third find's time makes finds 0, 1 and 2 due, so ordinary replies must begin with find
    // 3.
    control({{"now", events[2][0].asInt64()}});
    const Json later = plugin(), async = call("Async", {{"asyncNotice", 0}});
    EXPECT_EQ(later["eventList1"][0][0], events[3][0]);
    EXPECT_EQ(async["player"]["plugin"]["eventList1"][0][0], events[3][0]);

    const std::string uid = call("GameInitByPid")["player"]["uid"].asText();
    // GameLoad still lists the three due finds, flagged 1 in the last place, ahead of the pending
    // ones flagged 0. A client that loads can thus tell them from finds yet to come.
    const Json loaded = call("GameLoad", {{"uid", std::stoi(uid)}})["player"]["plugin"]["eventList1"];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded[i][0], events[i][0]);
        EXPECT_EQ(loaded[i][5], 1);
    }
    EXPECT_EQ(loaded[3][5], 0);
}

TEST_F(HookTest, AFullBagTakesNothingMore) {
    control({{"advance", kHookMostMadeUp}}); // far more finds than places
    const Json full = plugin();
    EXPECT_EQ(bagCount(full), 50);
    control({{"advance", kHour}});
    EXPECT_EQ(bagCount(plugin()), 50);
}

TEST_F(HookTest, EnlargementsCostByTheSizeReachedAndStopAtTheLargest) {
    const Json& settings = tables().row("Global", "plugin");
    const int base = settings["extend"][0].asInt(), step = settings["extend"][1].asInt();
    const int start = player()["money"].asInt();
    EXPECT_EQ(call("PluginExtend", {{"num", 1}})["player"]["plugin"]["bagMax"], 60);
    const Json second = call("PluginExtend", {{"num", 1}});
    EXPECT_EQ(second["player"]["plugin"]["bagMax"], 70);
    // The first enlargement costs the base and the second one step more: with a base of 100 and a
    // step of 20 that is 100 + 120 = 220.
    EXPECT_EQ(second["player"]["info"]["money"], start - base - (base + step));
    // The bag is at 70, so ten more steps of 10 would make 170.
    EXPECT_EQ(refusal("PluginExtend", {{"num", 10}}), Error::AtMaximum); // past 150
    // Here size is what the next purchase reaches, so the loop starts one step above 70 and ends
    // with the bag at its largest.
    for (int size = 80; size <= settings["bagMax"].asInt(); size += 10) call("PluginExtend", {{"num", 1}});
    EXPECT_EQ(refusal("PluginExtend", {{"num", 1}}), Error::AtMaximum);
    // Even at the largest size an amount of 2 is a bad request, so the amount is judged before the
    // size.
    EXPECT_EQ(refusal("PluginExtend", {{"num", 2}}), Error::BadRequest);
}

TEST_F(HookTest, TenEnlargementsCostNineTimesOne) {
    const int base = tables().row("Global", "plugin")["extend"][0].asInt();
    // One gem short of the price must be refused; the exact price, set next, must pass and leave
    // 0. The step per size is not charged on the ten.
    control({{"set", {{"money", 9 * base - 1}}}});
    EXPECT_EQ(refusal("PluginExtend", {{"num", 10}}), Error::Gems);
    control({{"set", {{"money", 9 * base}}}});
    const Json ten = call("PluginExtend", {{"num", 10}});
    EXPECT_EQ(ten["player"]["plugin"]["bagMax"], 150);
    EXPECT_EQ(ten["player"]["info"]["money"], 0);
}

TEST_F(HookTest, LuckyHoursSendTheFindsAheadToTheLuckyBag) {
    const int price = tables().row("Global", "plugin")["dropCost"][0].asInt();
    const int start = player()["money"].asInt();
    const Json bought = call("PluginBuyDrop", {{"drop", 0}});
    EXPECT_EQ(bought["player"]["info"]["money"], start - price);
    const Json& plugin = bought["player"]["plugin"];
    EXPECT_EQ(plugin["dropFlag"], 2 * kHour);
    // The end is exclusive: a find exactly two hours from now goes to the normal bag.
    for (const Json& event : plugin["eventList1"].elements())
        EXPECT_EQ(event[4], event[0].asInt64() < kTestTime + 2 * kHour ? 1 : 0);
    // A second purchase extends the time left instead of replacing it: 2 hours and 24 more make
    // 26.
    EXPECT_EQ(call("PluginBuyDrop", {{"drop", 1}})["player"]["plugin"]["dropFlag"], 26 * kHour);
}

TEST_F(HookTest, CollectingMovesBothBagsIntoTheInventory) {
    // Nothing has been found yet, and collecting an empty bag is refused.
    EXPECT_EQ(refusal("PluginPickup"), Error::NotAllowed);
    control({{"advance", 2 * kHour}});
    const Json before = plugin();
    const int pieces = static_cast<int>(before["normalEquipageList"].size());
    ASSERT_GT(bagCount(before), 0);
    const int ownPieces = static_cast<int>(call("GetSelfInfo")["player"]["info"]["equipageList"].size());

    const Json collected = call("PluginPickup");
    EXPECT_EQ(bagCount(collected["player"]["plugin"]), 0);
    EXPECT_EQ(collected["player"]["info"]["equipageList"].size(), static_cast<std::size_t>(ownPieces + pieces));
    for (const Json& pair : before["normalPropList"].elements())
        EXPECT_GE(collected["player"]["info"]["propList"][std::to_string(pair[0].asInt())].asInt(), pair[1].asInt());

    // A player's bag without room for the pieces keeps everything where it is.
    // The farm is left until it has found a piece again; a day is far more than the finds need.
    for (int hours = 0; hours < 24 && plugin()["normalEquipageList"].size() == 0; hours += 3)
        control({{"advance", 3 * kHour}});
    // Without a piece waiting, the refusal below would not show that pieces need room in the
    // player's bag.
    ASSERT_GT(plugin()["normalEquipageList"].size(), 0u) << "no piece was found in a day";
    control({{"set", {{"bagSize", 0}}}});
    EXPECT_EQ(refusal("PluginPickup"), Error::BagFull);
}

TEST_F(HookTest, NothingIsFoundBelowTheOpeningLevel) {
    control({{"set", {{"level", kOpenLevel - 1}}}});
    control({{"advance", kHour}});
    EXPECT_EQ(refusal("PluginExtend", {{"num", 1}}), Error::LevelTooLow);
}

} // namespace server
