/*
 * Plays elite stages, mop-ups and special trials, and checks the energy, money and run counts that
 * each of them takes. Expected costs are read from the same tables the server uses, so changed
 * prices in the assets do not break the tests. Balances are read just before the step they are
 * compared with, because an earlier step in the same test may have changed them. Setting "pay" to
 * 0 near the end of a test takes away the paid extras, so it has to follow the steps that need
 * them.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kFirstElite = 110, kNewestElite = 1910;
constexpr int kSwept = 201, kUncleared = 2001;
constexpr int kExpTrial = 1001, kCoinTrial = 2001; // the test day is a Wednesday: experience is open, coins not

} // namespace

class StageModesTest : public ServerTest {};

TEST_F(StageModesTest, AnEliteWinMarksTheStageUntilABoughtRefreshClearsIt) {
    const Json loaded = call("GetSelfInfo");
    EXPECT_EQ(loaded["player"]["info"]["eliteMax"], kNewestElite);
    const int energy = player()["energyCur"].asInt();

    const Json won = call("EliteFightBoss", {{"id", kFirstElite}});
    ASSERT_EQ(won["win"], 1);
    // The won stage is listed here until a refresh, and its presence goes with the AlreadyDone
    // refusal below.
    EXPECT_EQ(won["elite"]["stage"][0], kFirstElite);
    EXPECT_EQ(won["player"]["info"]["energyCur"],
              energy - tables().find("Elite", "elite", kFirstElite)["energy"].asInt());
    EXPECT_EQ(won["award"]["drop"]["equipageInfoList"].size(), 1u);
    EXPECT_EQ(refusal("EliteFightBoss", {{"id", kFirstElite}}), Error::AlreadyDone);
    EXPECT_EQ(refusal("EliteFightBoss", {{"id", kNewestElite + 100}}), Error::NotOpen);

    const int money = player()["money"].asInt();
    const Json reset = call("ResetEliteTimes");
    // The first refresh of the day costs the first entry of the price list, and eliteResetTime
    // then counts one.
    EXPECT_EQ(reset["money"], money - tables().row("Elite", "property")["money"][0].asInt());
    EXPECT_EQ(reset["elite"]["stage"].size(), 0u);
    EXPECT_EQ(reset["eliteResetTime"][1], 1);
    call("EliteFightBoss", {{"id", kFirstElite}});

    control({{"set", {{"pay", 0}}}}); // without VIP, one refresh a day
    EXPECT_EQ(refusal("ResetEliteTimes"), Error::NoEliteReset);
}

TEST_F(StageModesTest, AMopUpPaysEveryRunAndCountsTheDaysAllowanceDown) {
    const Json before = player();
    const int runs = before["clearoutTimes"].asInt();
    const Json swept = call("DungeonCleanOutByTimes",
                            {{"stage", kSwept}, {"sellBlue", 0}, {"sellYellow", 0}, {"boxType", 1}, {"times", 10}});
    ASSERT_EQ(swept["awardList"].size(), 10u);
    const Json& info = swept["player"]["info"];
    EXPECT_EQ(info["clearoutTimes"], runs - 10);
    // The energy is set per node and not per stage: stage 201 belongs to node 2, and ten runs pay
    // its price ten times.
    EXPECT_EQ(info["energyCur"],
              before["energyCur"].asInt() - 10 * tables().find("Dungeon", "node", 2)["energy"].asInt());
    int coins = 0;
    for (const Json& run : swept["awardList"].elements()) coins += run["coin"].asInt();
    const Json& box = tables().find("Dungeon", "openbox", "coin", "type")["v"];
    // A box costs the stage's coin value times the first number plus the second. With a value of
    // 100 and a pair of 2 and 50 that is 250 a box, so 2500 for the ten runs.
    const int boxPrice =
        tables().find("Stage", "stage", kSwept)["detail"][0][1].asInt() * box[0].asInt() + box[1].asInt();
    // The coins won are added and the boxes charged in the same reply, so both have to enter the
    // sum.
    EXPECT_EQ(info["coin"], before["coin"].asInt() + coins - 10 * boxPrice);
    // What is bought adds to what is left, not to the full allowance.
    EXPECT_EQ(call("BuyDungeonCleanOutTimes", {{"num", 1}})["clearoutTimes"], runs - 9);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["clearoutTimes"], runs - 9);

    EXPECT_EQ(refusal("DungeonCleanOutByTimes",
                      {{"stage", kUncleared}, {"sellBlue", 0}, {"sellYellow", 0}, {"boxType", 0}, {"times", 1}}),
              Error::NotOpen);
    // This stage was swept above, so the refusal concerns the number of runs and not the stage.
    EXPECT_EQ(refusal("DungeonCleanOutByTimes",
                      {{"stage", kSwept}, {"sellBlue", 0}, {"sellYellow", 0}, {"boxType", 0}, {"times", 5}}),
              Error::BadRequest);
    control({{"set", {{"pay", 0}}}});
    EXPECT_EQ(refusal("BuyDungeonCleanOutTimes", {{"num", 1}}), Error::LimitReached);
}

TEST_F(StageModesTest, ASpecialRunCountsWhenGivenUpAndKeepsToItsDays) {
    EXPECT_EQ(refusal("SpecialStart", {{"id", kCoinTrial}}), Error::NotOpen);
    // No trial is running, because the refused start above left none behind.
    EXPECT_EQ(refusal("SpecialFinish"), Error::NoRun);
    const int energy = player()["energyCur"].asInt();
    const Json started = call("SpecialStart", {{"id", kExpTrial}});
    EXPECT_EQ(started["player"]["special"]["id"], kExpTrial);
    EXPECT_EQ(started["player"]["info"]["energyCur"],
              energy - tables().find("Special", "special", kExpTrial)["energy"].asInt());
    EXPECT_EQ(refusal("SpecialFinish"), Error::NotAllowed);  // the boss still stands
    EXPECT_EQ(refusal("SpecialBuyLife"), Error::NotAllowed); // nor has the hero fallen
    EXPECT_EQ(call("SpecialGiveUp")["specialTimes"], 1);

    const int times = tables().find("Special", "special", kExpTrial)["times"].asInt();
    // The loop starts at 1 because the trial given up above already used a run: with 3 runs a day,
    // two more are played and the next start is refused.
    for (int run = 1; run < times; ++run) {
        call("SpecialStart", {{"id", kExpTrial}});
        call("SpecialGiveUp");
    }
    EXPECT_EQ(refusal("SpecialStart", {{"id", kExpTrial}}), Error::NoSpecialRun);
    // JSON object keys are text, so the trial's number is turned into a string for the lookup.
    EXPECT_EQ(call("GetSelfInfo")["player"]["special"]["times"][std::to_string(kExpTrial)], times);
}

} // namespace server
