/*
 * Plays the arena through its calls: ranked fights on a ladder, free fights against three pools of
 * opponents, the shared cool-down, fight history, titles that need credit, and the daily honour
 * ranking. An opponent has to come from a list fetched earlier, so tests call list() or
 * PvpGetFreedomList before a fight. The control call moves the clock and sets levels or credit,
 * which lets a test wait out a cool-down or a day at once.
 */
#include "server/rules/arena/Arena.h"
#include "tests/server/FightCheck.h"
#include "tests/server/ServerTest.h"

namespace server {

class ArenaTest : public ServerTest {
protected:
    // The first call also enters the player on the ladder, so tests call it even where they ignore
    // the answer.
    const Json list() { return call("GetPvpChallengeList"); }
    Json info() { return player(); }
    int cdPrice() { return tables().row("Pvp", "pvp")["cdresetmoney"].asInt(); }
};

TEST_F(ArenaTest, ARealPlayerJoinsAtTheBottomAndFacesTheRanksAbove) {
    const Json first = list();
    EXPECT_EQ(first["rank"], 301);
    ASSERT_EQ(first["challengeList"].size(), static_cast<std::size_t>(kRankedOpponents));
    EXPECT_EQ(first["challengeList"][0u]["i"], 300); // the nearest rank above is always offered
    // Lower numbers are better ranks; the newcomer at 301 is offered only places above its own.
    for (const Json& row : first["challengeList"].elements()) EXPECT_LT(row["i"].asInt(), 301);
    EXPECT_EQ(first["pvpTimes"], 0);
    EXPECT_GT(first["pvpRewardTime"].asInt(), 0);
    EXPECT_EQ(list()["rank"], 301); // joining happens once
}

TEST_F(ArenaTest, ARankedWinSwapsTheRanksPaysAndRestsBothKindsOfFight) {
    const Json offered = list()["challengeList"][1u];
    const int coins = info()["coin"].asInt();
    const Json fought = call("PvpChallengePlayer", {{"gid", offered["gid"]}});
    EXPECT_THAT(checkFightRecord(fought["battle"], FightForm::Side), testing::IsEmpty());
    ASSERT_EQ(fought["battle"]["win"], 1); // a veteran against a low simulated player
    EXPECT_EQ(fought["player"]["rank"], offered["i"]);
    EXPECT_EQ(fought["player"]["coin"], coins + fought["battle"]["reward"]["coin"].asInt());
    EXPECT_EQ(fought["player"]["pvpTimes"], 1);
    EXPECT_EQ(fought["player"]["pvpCDTime"], kArenaCoolDown);
    EXPECT_GT(fought["credit"].asInt(), 0);
    // This is the first fight of the day, so the day's total is exactly its credit.
    EXPECT_EQ(fought["player"]["creditDay"], fought["credit"]);
    EXPECT_EQ(list()["rank"], offered["i"]);

    // The cool-down holds both kinds; ending it costs gems only while it runs.
    EXPECT_EQ(refusal("PvpChallengePlayer", {{"gid", list()["challengeList"][0u]["gid"]}}), Error::CoolDown);
    const Json pools = call("PvpGetFreedomList")["challengeList"];
    EXPECT_EQ(refusal("PvpFreedomChallengePlayer", {{"gid", pools["low"][0u][0]}}), Error::CoolDown);
    const int money = info()["money"].asInt();
    EXPECT_EQ(call("PvpResetCDTime")["money"], money - cdPrice());
    EXPECT_EQ(call("PvpResetCDTime")["money"], money - cdPrice());
    call("PvpFreedomChallengePlayer", {{"gid", pools["low"][0u][0]}});
}

TEST_F(ArenaTest, OnlyOfferedOpponentsCanBeChallenged) {
    list();
    EXPECT_EQ(refusal("PvpChallengePlayer", {{"gid", 1}}), Error::NotFound);
    EXPECT_EQ(refusal("PvpChallengePlayer", {{"gid", mGid}}), Error::NotFound);
    // No pools have been fetched yet, so no free opponent is on offer.
    EXPECT_EQ(refusal("PvpFreedomChallengePlayer", {{"gid", 5}}), Error::NotFound);
    const Json pools = call("PvpGetFreedomList")["challengeList"];
    for (const char* tier : {"low", "middle", "higher"}) EXPECT_EQ(pools[tier].size(), 3u) << tier;
    const Json gid = pools["higher"][0u][0];
    call("PvpFreedomChallengePlayer", {{"gid", gid}});
    // Waits out the cool-down, which could otherwise refuse the fight first and hide that the
    // opponent is used up.
    control({{"advance", kArenaCoolDown}});
    EXPECT_EQ(refusal("PvpFreedomChallengePlayer", {{"gid", gid}}), Error::NotFound); // fought once
}

TEST_F(ArenaTest, TheDaysAttemptsRunOutAndBelowTheLevelThereIsNoArena) {
    const Json offered = list()["challengeList"][0u]["gid"];
    const int allowed = list()["pvpMaxTimes"].asInt();
    for (int fight = 0; fight < allowed; ++fight) {
        // The list is read anew because a win changes the player's rank and with it the offers;
        // the wait after it leaves the day's limit as the only bar.
        call("PvpChallengePlayer", {{"gid", list()["challengeList"][0u]["gid"]}});
        control({{"advance", kArenaCoolDown}});
    }
    EXPECT_EQ(refusal("PvpChallengePlayer", {{"gid", list()["challengeList"][0u]["gid"]}}), Error::LimitReached);
    control({{"set", {{"level", tables().row("Pvp", "pvp")["level"].asInt() - 1}}}});
    EXPECT_EQ(refusal("GetPvpChallengeList"), Error::LevelTooLow);
    (void)offered;
}

TEST_F(ArenaTest, BothSidesKeepTheFightAndItsReplay) {
    enterAs("first");
    // Kept here because enterAs changes mGid.
    const int firstGid = mGid;
    list();
    enterAs("second");
    const Json rows = list()["challengeList"];
    // The second player joins directly below the first, so the nearest rank above is the first
    // player.
    ASSERT_EQ(rows[0]["gid"], firstGid);
    const Json fought = call("PvpChallengePlayer", {{"gid", firstGid}});
    const Json mine = call("GetPvpHistory")["pvpHistory"];
    ASSERT_EQ(mine.size(), 1u);
    // An entry is read by position: 1 holds the other player's gid, 3 is 0 for the challenger and
    // 1 for the challenged, and 4 tells whether the reader won.
    EXPECT_EQ(mine[0][1u], firstGid);
    EXPECT_EQ(mine[0][3u], 0);
    EXPECT_EQ(mine[0][4u], fought["battle"]["win"]);
    const Json round = call("GetPvpHistoryRound", {{"index", 0}})["round"];
    EXPECT_EQ(round[0], fought["battle"]["heros"]);
    EXPECT_EQ(round[1], fought["battle"]["enemys"]);
    EXPECT_EQ(round[2]["round"], fought["battle"]["round"]);
    EXPECT_EQ(refusal("GetPvpHistoryRound", {{"index", 1}}), Error::BadRequest);

    enterAs("first");
    const Json theirs = call("GetPvpHistory")["pvpHistory"];
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0][3u], 1);
    // One fight has two opposite results, while the replay below is the same for both and is not
    // mirrored.
    EXPECT_NE(theirs[0][4u], fought["battle"]["win"]);
    EXPECT_EQ(call("GetPvpHistoryRound", {{"index", 0}})["round"], round);
}

// Those just below challenge; at the bottom of the ladder nobody is.
TEST_F(ArenaTest, SimulatedPlayersChallengeAsTimePasses) {
    list();
    control({{"advance", 7 * kHour}});
    EXPECT_EQ(call("GetPvpHistory")["pvpHistory"].size(), 0u);
    // A win here puts simulated players below, who may then challenge; the history holds this
    // fight and one of theirs, newest first.
    call("PvpChallengePlayer", {{"gid", list()["challengeList"][1u]["gid"]}});
    control({{"advance", 7 * kHour}});
    const Json history = call("GetPvpHistory")["pvpHistory"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0][3u], 1);
    EXPECT_EQ(history[0][10u], 1);
}

TEST_F(ArenaTest, TitlesNeedThePointsKeepThemAndPayTheirGemsOncePerWait) {
    const Json& first = tables().rows("Honour", "honor")[0];
    control({{"credit", first["honour"].asInt() - 1}});
    EXPECT_EQ(refusal("UpgradeTitle"), Error::NotAllowed);
    EXPECT_EQ(refusal("GetTitleReward"), Error::NotAllowed);
    // This sets the credit and does not add to it: after honour - 1 and then honour, the balance
    // below reads honour. Reaching the threshold exactly is enough.
    control({{"credit", first["honour"].asInt()}});
    const int coins = info()["coin"].asInt();
    const Json raised = call("UpgradeTitle");
    EXPECT_EQ(raised["player"]["info"]["title"], 1);
    // needcoin counts thousands of coins, so a value of 5 would take 5000.
    EXPECT_EQ(raised["player"]["info"]["coin"], coins - first["needcoin"].asInt() * 1000);
    EXPECT_TRUE(raised["player"].has("battle"));
    EXPECT_EQ(info()["credit"], first["honour"]); // the points are kept

    const int money = info()["money"].asInt();
    const Json paid = call("GetTitleReward");
    EXPECT_EQ(paid["reward"]["money"], first["money"]);
    EXPECT_EQ(paid["player"]["info"]["money"], money + first["money"].asInt());
    EXPECT_EQ(paid["player"]["info"]["titleRewardTime"], kDay);
    EXPECT_EQ(refusal("GetTitleReward"), Error::NotDue);
    control({{"advance", kDay}});
    call("GetTitleReward");

    const std::size_t titles = tables().rows("Honour", "honor").size();
    control({{"credit", 1'000'000}, {"grant", {{"coin", 100'000'000}}}});
    control({{"grant", {{"coin", 100'000'000}}}});
    // The first title is already held, so the loop starts at 1 and raises titles - 1 times to the
    // last one.
    for (std::size_t title = 1; title < titles; ++title) call("UpgradeTitle");
    EXPECT_EQ(refusal("UpgradeTitle"), Error::AtMaximum);
}

TEST_F(ArenaTest, TheDaysHonourRanksEveryoneAndTheNextDayMailsThePayouts) {
    const Json offered = list()["challengeList"][0u]["gid"];
    const Json fought = call("PvpChallengePlayer", {{"gid", offered}});
    const Json day = call("GetCreditDayRank");
    EXPECT_GT(day["creditRewardTime"].asInt(), 0);
    bool listed = false;
    int last = 1 << 30;
    for (const Json& row : day["rank"].elements()) {
        EXPECT_LE(row["creditDay"].asInt(), last);
        last = row["creditDay"].asInt();
        listed |= row["gid"] == mGid && row["creditDay"] == fought["credit"];
    }
    // A full list of 20 may leave the player out, so its absence counts as wrong only on a shorter
    // one.
    EXPECT_TRUE(listed || day["rank"].size() == 20u);

    control({{"advance", kDay}});
    const Json mail = call("GetPrivateMessage")["privateMsgList"];
    int payouts = 0;
    for (const Json& entry : mail.elements())
        if (entry["type"] == 4 && entry["msg"]["coin"].asInt() > 0 && entry["msg"]["pvpCoin"].asInt() > 0) ++payouts;
    EXPECT_GE(payouts, 1);
    EXPECT_EQ(call("GetCreditDayRank")["history"].size(), 7u);
}

} // namespace server
