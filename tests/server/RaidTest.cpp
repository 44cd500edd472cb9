/*
 * Plays goblin raids over the gateway as the logged-in player and checks that damage, invitations
 * and payouts agree between one reply and the next. The fixture's helpers send a fresh command per
 * call, so a test reads the state left by its last step. Fight list rows are arrays read by
 * position: 0 is the index that later commands take, 4 the level, 6 the full life, 7 the life left
 * and 9 how many have struck. The last test needs no server: it wounds a Goblin directly and asks
 * goblinReward for the shares.
 */
#include "server/rules/raid/Raid.h"
#include "tests/server/FightCheck.h"
#include "tests/server/ServerTest.h"

#include "server/world/TableFiles.h"

#include <cmath>

namespace server {

class RaidTest : public ServerTest {
protected:
    const Json fightList() { return call("GetGoblinFightList")["goblinFightList"]; }
    /// The warlord that a simulated player has called the player to.
    const Json calledGoblin() {
        const Json list = fightList();
        // A fatal ASSERT does not compile in a function that returns a value, so a wrong count is
        // recorded here and the test still goes on to row 0.
        EXPECT_EQ(list.size(), 1u);
        return list[0];
    }
    int power() { return player()["powerCur"].asInt(); }
};

TEST_F(RaidTest, GoblinsWaitOnReachedStagesAndASimulatedPlayerCallsForHelp) {
    const Json waiting = call("GetGoblinList");
    EXPECT_GT(waiting["goblinRefreshTime"].asInt(), 0);
    ASSERT_EQ(waiting["goblinList"][1].size(), std::size_t{kGoblinsPlaced});
    for (const Json& pair : waiting["goblinList"][1].elements()) {
        // The lower bound is exclusive, so 103 is the first stage accepted, while the upper bound
        // takes in the furthest stage itself.
        EXPECT_GT(pair[0].asInt(), 102);
        EXPECT_LE(pair[0].asInt(), player()["dungeonMax"].asInt());
    }
    const Json called = calledGoblin();
    EXPECT_NE(called[1], mGid);
    EXPECT_EQ(called[2], static_cast<int>(GoblinType::Advanced));
    EXPECT_EQ(called[6], called[7]); // unhurt
    EXPECT_EQ(called[9], 0);
    EXPECT_EQ(player()["goblinFightListCount"], 1);
}

TEST_F(RaidTest, WoundsPersistAndOnlyThoseInvitedMayAct) {
    const int index = calledGoblin()[0u].asInt();
    // The grant comes before the power is read, so that the full fight can still be paid after the
    // first one has taken its point.
    control({{"grant", {{"power", kFullFightPower}}}});
    const int before = power();
    const Json fought = call("GoblinFightBossByIndex", {{"index", index}, {"type", 0}});
    EXPECT_THAT(checkFightRecord(fought, FightForm::Side), testing::IsEmpty());
    EXPECT_EQ(fought["player"]["info"]["powerCur"], before - 1);
    const Int left = fought["goblin"]["lifeCur"].asInt64();
    EXPECT_LT(left, fought["goblin"]["life"].asInt64());
    // A separate command must report the same life as the fight's own reply, which shows that the
    // wound was stored and not just computed for the answer.
    EXPECT_EQ(fightList()[0u][7], left);
    EXPECT_EQ(fightList()[0u][9], 1);
    const Json full = call("GoblinFightBossByIndex", {{"index", index}, {"type", 1}});
    // Type 0 costs one power and type 1 costs kFullFightPower, so both charges are counted from
    // the same starting value.
    EXPECT_EQ(full["player"]["info"]["powerCur"], before - 1 - kFullFightPower);
    EXPECT_LT(full["goblin"]["lifeCur"].asInt64(), left);

    // From here on the commands carry another gid, while the index is still that of the first
    // player's goblin.
    enterAs("stranger");
    EXPECT_EQ(refusal("GoblinFightBossByIndex", {{"index", index}, {"type", 0}}), Error::NotAllowed);
    EXPECT_EQ(refusal("GetGoblinHurtList", {{"index", index}}), Error::NotAllowed);
}

TEST_F(RaidTest, CalledHelpersFinishItAndTheRewardIsPaidOnce) {
    const int index = calledGoblin()[0u].asInt();
    // The player strikes first to get a row in the hurt list; without it the share worked out
    // below would be zero.
    call("GoblinFightBossByIndex", {{"index", index}, {"type", 0}});
    const Json offer = call("GetGobelinHelperList", {{"index", index}, {"type", 1}});
    const Json strangers = offer["strangerHelperInfoList"];
    ASSERT_GE(strangers.size(), 2u);
    // Only those offered may be called.
    EXPECT_EQ(refusal("InviteGoblinHelper", {{"index", index}, {"helper", Json::array({mGid + 999})}}),
              Error::NotAllowed);
    call("InviteGoblinHelper", {{"index", index}, {"helper", Json::array({strangers[0u][0u], strangers[1u][0u]})}});
    EXPECT_EQ(fightList()[0u][9], 1); // nobody has struck yet

    // The two helpers strike while the clock moves on, and an hour is enough for them to bring the
    // life to zero.
    control({{"advance", kHour}});
    const Json dead = fightList()[0u];
    EXPECT_EQ(dead[7], 0);
    // Three have struck: the player and the two called helpers.
    EXPECT_EQ(dead[9], 3);
    EXPECT_EQ(refusal("GoblinFightBossByIndex", {{"index", index}, {"type", 0}}), Error::NotAllowed);
    const Json hurt = call("GetGoblinHurtList", {{"index", index}})["hurtList"];
    ASSERT_EQ(hurt.size(), 3u);
    int mine = 0, marks = 0;
    for (const Json& row : hurt.elements()) {
        if (row[0] == mGid) mine = row[4].asInt();
        marks += row[6].asInt() != 0 ? 1 : 0;
    }
    EXPECT_GT(mine, 0);
    // One mark is enough, because the fighter who dealt the most damage may also have struck the
    // last blow.
    EXPECT_GE(marks, 1);

    const Int coins = player()["coin"].asInt64();
    const Json paid = call("GetGoblinReward", {{"index", index}});
    // Brackets are keyed by the next multiple of ten above the level: level 9 gives 10, level 10
    // gives 20 and level 37 gives 40.
    const Json bracket = tables().find("Goblin", "goblindetail", (dead[4].asInt() / 10 + 1) * 10);
    // Shares round up: 25 damage out of 1000 life in a bracket of 300 coins is 7.5, paid as 8.
    const Int share = static_cast<Int>(std::ceil(mine * bracket["coin"][1].asDouble() / dead[6].asDouble()));
    EXPECT_EQ(paid["reward"]["coin"], share); // the player neither killed it nor dealt the most
    EXPECT_EQ(player()["coin"].asInt64(), coins + share);
    EXPECT_EQ(paid["goblinFightList"].size(), 0u);
    // The goblin has left the list, yet its index is still known, so the answer is AlreadyClaimed.
    EXPECT_EQ(refusal("GetGoblinReward", {{"index", index}}), Error::AlreadyClaimed);
}

TEST(GoblinReward, SharesByDamageWithTheKillersAndTopDamageMultipliers) {
    const TableFiles tables(programFolder() / "../assets");
    const Json& bracket = tables.find("Goblin", "goblindetail", 10);
    const Json& factors = tables.find("Goblin", "goblin", 1)["normal"];
    Goblin goblin{.type = GoblinType::Normal, .level = 9, .life = 30, .lifeCur = 30};
    goblin.wound(1, 20);
    goblin.wound(2, 9);
    // The blows of 20, 9 and 1 add up to the 30 life, so the third fighter ends it with the
    // smallest damage and the two marks fall to different players.
    goblin.wound(3, 1); // the killing blow
    const auto share = [&](Int hurt) {
        return static_cast<Int>(std::ceil(static_cast<double>(hurt) * bracket["coin"][0].asDouble() / 30));
    };
    EXPECT_EQ(goblin.markOf(1), GoblinMark::Mvp);
    EXPECT_EQ(goblin.markOf(2), GoblinMark::None);
    EXPECT_EQ(goblin.markOf(3), GoblinMark::Killer);
    EXPECT_EQ(goblinReward(tables, goblin, 1).coin, share(20) * factors[5].asInt());
    EXPECT_EQ(goblinReward(tables, goblin, 1).item, bracket["mvp"][0][0].asInt());
    EXPECT_EQ(goblinReward(tables, goblin, 2).coin, share(9));
    // The multiplier applies after rounding up. With a bracket of 100 and a factor of 2, 1 of 30
    // gives 4 and then 8, where rounding last would give 7.
    EXPECT_EQ(goblinReward(tables, goblin, 3).coin, share(1) * factors[4].asInt());
    EXPECT_EQ(goblinReward(tables, goblin, 3).item, bracket["killer"][0][0].asInt());
    EXPECT_EQ(goblinReward(tables, goblin, 4).coin, 0); // never struck
    goblin.level = 10'000;                              // no such bracket
    EXPECT_EQ(goblinReward(tables, goblin, 1).coin, 0);
}

} // namespace server
