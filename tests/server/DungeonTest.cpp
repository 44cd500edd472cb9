/*
 * Plays dungeon runs against the server fixture and checks each reply, the stored player and the
 * refusal codes. A test sets the player through control, opens a run with start(), looks up the
 * stage's objects with tiles() and sends their coordinates with fightParams(). Expected amounts
 * are mostly computed from the same tables, so a change of data does not break them. The run lives
 * on the server between calls, so the order of calls matters: fights and boxes need a started run,
 * and a finish ends it. The lesson tests at the end use a new character and report lesson steps
 * instead of playing a stage.
 */
#include "tests/server/FightCheck.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// The values are those in the third element of a StageMap object, which tiles() compares with
// them, so they must follow the table.
enum Kind { Boss = 0, Monster = 1, Box = 2, Potion = 3, Gem = 4, Chance = 7 };

struct Tile {
    int x = 0, y = 0, kind = 0, param = 0;
};

// No tiles give a null value, not an empty array. Tiles at (3,4) and (5,6) give [[3,4],[5,6]].
Json positions(const std::vector<Tile>& tiles) {
    if (tiles.empty()) return {};
    Json list = Json::array();
    for (const Tile& tile : tiles) list.push(Json::array({tile.x, tile.y}));
    return list;
}

class DungeonTest : public ServerTest {
protected:
    DungeonTest() {
        // kTestTime is noon, so this is nine o'clock. The expected sums are the plain table values
        // and would not hold while an event doubles them; the event test moves the clock itself.
        control({{"now", kTestTime - 3 * kHour}}); // before the day's double rewards
    }

    // Finds the stage's map through its road in Drops, then keeps the objects of that kind in
    // table order. A negative param takes every variant: tiles(s, Gem, 1) gives only the gems with
    // param 1, tiles(s, Potion) gives all potions. The result may be empty, so callers that take
    // [0] rely on the stage having such an object.
    std::vector<Tile> tiles(int stage, int kind, int param = -1) {
        const int road = tables().find("Drops", "stage", stage)["road"].asInt();
        std::vector<Tile> found;
        for (const Json& o : tables().find("StageMap", "stagemap", road)["obj"].elements())
            if (o[2].asInt() == kind && (param < 0 || o[3].asInt() == param))
                found.push_back({o[0].asInt(), o[1].asInt(), o[2].asInt(), o[3].asInt()});
        return found;
    }

    // Starts a run with the first stranger offered and keeps that helper's row in mHelper for
    // later comparison. Calling it during a run replaces the run.
    Json start(int stage) {
        const Json helpers = call("DungeonGetHelperList");
        EXPECT_GE(helpers["strangerHelperInfoList"].size(), 1u);
        mHelper = helpers["strangerHelperInfoList"][std::size_t{0}];
        const int helper = std::as_const(mHelper)[0].asInt();
        return call("DungeonStart", Json{{"stage", stage}, {"helper", helper}});
    }

    // Builds the request for both the monster and the boss fight. The lists name the gems and
    // potions picked up on the way to the foe; a list left out is sent as null through
    // positions().
    static Json fightParams(const Tile& foe, const std::vector<Tile>& atk = {}, const std::vector<Tile>& def = {},
                            const std::vector<Tile>& life = {}) {
        return {{"x", foe.x},
                {"y", foe.y},
                {"atkPos", positions(atk)},
                {"defPos", positions(def)},
                {"lifePos", positions(life)}};
    }

    // The row of the helper chosen by the latest start(): element 0 is the id sent to the server,
    // 7 and 8 are the attack and defence the run begins with. It holds nothing useful before
    // start().
    Json mHelper;
};

// Plays one stage completely and follows the rewards: the fights only promise them, and the finish
// pays them together.
TEST_F(DungeonTest, ARunFromStartToFinishHoldsItsRewardsUntilTheFinish) {
    constexpr int kStage = 103;
    // dungeonMax equal to the stage makes it the newest open one, which is what lets the finish
    // raise it.
    control({{"set", {{"dungeonMax", kStage}, {"level", 20}, {"exp", 0}, {"energy", 50}}}});
    const Json& stage = tables().find("Stage", "stage", kStage);
    // Taken before the start, so that every gain checked after the finish is measured from the
    // untouched player.
    const Json before = player();

    const Json started = start(kStage);
    const int road = tables().find("Drops", "stage", kStage)["road"].asInt();
    EXPECT_EQ(started["dungeonCur"], Json::array({kStage, road}));
    EXPECT_EQ(started["award"]["atk"], std::as_const(mHelper)[7]);
    EXPECT_EQ(started["award"]["def"], std::as_const(mHelper)[8]);
    // The energy is charged at the start, not at the finish.
    EXPECT_EQ(started["energyCur"], 50 - tables().find("Dungeon", "node", 1)["energy"].asInt());
    EXPECT_EQ(started["player"]["dungeon"]["chance"], 1);

    EXPECT_EQ(refusal("DungeonFinish"), Error::NotAllowed); // the boss is not beaten

    // The gems and potions go with the first fight; the gems raise the run's values.
    const std::vector<Tile> atk = tiles(kStage, Gem, 0), def = tiles(kStage, Gem, 1), life = tiles(kStage, Potion);
    // These add up what the fight replies announce, to be compared with the stage's totals and
    // then with the finish.
    int exp = 0, coin = 0;
    bool first = true;
    for (const Tile& monster : tiles(kStage, Monster)) {
        // Each gem or potion can be used once in a run, so only the first request names them;
        // naming them again would be refused with AlreadyDone.
        const Json won =
            call("DungeonFightMonsterByPos", first ? fightParams(monster, atk, def, life) : fightParams(monster));
        first = false;
        EXPECT_THAT(checkFightRecord(won, FightForm::Monster), testing::IsEmpty());
        // A lost fight would make the sums meaningless, so the test stops here.
        ASSERT_EQ(won["win"], 1);
        exp += won["award"]["exp"].asInt();
        coin += won["award"]["coin"].asInt();
    }
    const Json box =
        call("DungeonOpenBox", {{"x", tiles(kStage, Box)[0].x}, {"y", tiles(kStage, Box)[0].y}, {"type", 0}});
    // The box holds a single thing, which may be a piece of equipment or a prop; the sum accepts
    // either.
    EXPECT_EQ(box["award"]["equipageInfoList"].size() + box["award"]["propInfoList"].size(), 1u);
    const Json boss = call("DungeonFightBossByPos", fightParams(tiles(kStage, Boss)[0]));
    EXPECT_THAT(checkFightRecord(boss, FightForm::Side), testing::IsEmpty());
    ASSERT_EQ(boss["win"], 1);
    exp += boss["award"]["exp"].asInt();
    coin += boss["award"]["coin"].asInt();
    // The shares must add up exactly, with the boss taking what the division leaves. With 100
    // experience and 6 monsters, each monster gives 100 / 7 = 14 and the boss 100 - 84 = 16.
    EXPECT_EQ(exp, stage["exp"]);
    EXPECT_EQ(coin, stage["coin"]);
    EXPECT_EQ(player()["coin"], before["coin"]) << "fight rewards wait for the finish";

    const Json finished = call("DungeonFinish");
    const Json& info = finished["player"]["info"];
    EXPECT_EQ(finished["award"]["exp"], exp);
    EXPECT_EQ(finished["award"]["coin"], coin);
    EXPECT_EQ(info["coin"], before["coin"].asInt() + coin);
    EXPECT_EQ(info["technologyPoint"], before["technologyPoint"].asInt() + stage["technology"].asInt());
    EXPECT_EQ(info["wishPoint"],
              before["wishPoint"].asInt() + tables().row("Global", "friend")["helper"][0][0].asInt());
    EXPECT_EQ(info["dungeonMax"], kStage + 1);
    EXPECT_TRUE(finished["player"]["battle"].has("atk"));
    // The box's loot is listed again, and in the bag once.
    const std::size_t boxPieces = box["award"]["equipageInfoList"].size();
    // A positive prize in the Drops row promises one more piece. The finish may list further
    // pieces, hence the lower bound in the check.
    const std::size_t prize = tables().find("Drops", "stage", kStage)["prize"].asInt() > 0 ? 1 : 0;
    EXPECT_GE(finished["award"]["equipageInfoList"].size(), boxPieces + prize);
    // Each listed piece must be exactly one new bag entry: 8 before and 2 listed make 10. A box
    // piece stored both at the opening and at the finish would make it 11.
    EXPECT_EQ(info["equipageList"].size(),
              before["equipageList"].size() + finished["award"]["equipageInfoList"].size());

    // The finish removed the run, so the code is now NoRun, where an unfinished run gave
    // NotAllowed.
    EXPECT_EQ(refusal("DungeonFinish"), Error::NoRun);
}

TEST_F(DungeonTest, ProgressMovesOnOnlyFromTheNewestStageAndEndsAt2501) {
    control({{"set", {{"dungeonMax", 2410}, {"energy", 100}}}});
    // The same stage twice on purpose: the first finish moves 2410 on to 2501, the second replays
    // a stage that is no longer the newest and must leave 2501 alone. The energy set above has to
    // pay for both starts.
    const std::vector<std::pair<int, int>> cases{{2410, 2501}, {2410, 2501}};
    for (const auto& [stage, after] : cases) {
        start(stage);
        for (const Tile& monster : tiles(stage, Monster)) call("DungeonFightMonsterByPos", fightParams(monster));
        ASSERT_EQ(call("DungeonFightBossByPos", fightParams(tiles(stage, Boss)[0]))["win"], 1);
        EXPECT_EQ(call("DungeonFinish")["player"]["info"]["dungeonMax"], after);
    }
    // The same step between chapters lower down: the stage after 110 is 201, not 111.
    control({{"set", {{"dungeonMax", 110}}}});
    start(110);
    for (const Tile& monster : tiles(110, Monster)) call("DungeonFightMonsterByPos", fightParams(monster));
    call("DungeonFightBossByPos", fightParams(tiles(110, Boss)[0]));
    EXPECT_EQ(call("DungeonFinish")["player"]["info"]["dungeonMax"], 201);
}

// Follows a hero who cannot win: defeat, a paid revival, a second defeat and a paid finish. The
// 1000 gems have to cover both payments.
TEST_F(DungeonTest, AWeakHeroLosesRevivesAndPaysToKeepTheRewards) {
    constexpr int kStage = 2401;
    // A bare hero of level 1.
    control({{"set", {{"dungeonMax", kStage}, {"level", 1}, {"money", 1000}, {"pieces", Json::array()}}}});
    start(kStage);
    const Tile monster = tiles(kStage, Monster)[0];
    const Json lost = call("DungeonFightMonsterByPos", fightParams(monster, {}, {}, tiles(kStage, Potion)));
    EXPECT_THAT(checkFightRecord(lost, FightForm::Monster), testing::IsEmpty());
    ASSERT_EQ(lost["win"], 0);
    EXPECT_EQ(lost["lifeCur"], 0);
    // No box was opened in this run, so the checks ask only that the lists are present, not that
    // they hold anything.
    EXPECT_TRUE(lost["dungeon"].has("propList"));
    EXPECT_TRUE(lost["dungeon"].has("propInfoList"));
    EXPECT_TRUE(lost["dungeon"].has("equipageInfoList"));
    // The potions were taken before the fight, and count once.
    EXPECT_EQ(refusal("DungeonBuyLifeByPos", {{"lifePos", positions(tiles(kStage, Potion))}}), Error::NotAllowed);
    // At zero life a fight is refused before it begins; BuyLife has to come first.
    EXPECT_EQ(refusal("DungeonFightMonsterByPos", fightParams(monster)), Error::NotAllowed);

    const Json& dungeon = tables().row("Global", "dungeon");
    const Json revived = call("BuyLife");
    EXPECT_EQ(revived["money"], 1000 - dungeon["reborn"].asInt());
    EXPECT_GT(revived["lifeCur"].asInt(), 0);
    EXPECT_EQ(refusal("BuyLife"), Error::NotAllowed); // alive again
    // Revival does not give the potions back. The refused request fights nothing, so the plain
    // fight that follows is still possible.
    EXPECT_EQ(refusal("DungeonFightMonsterByPos", fightParams(monster, {}, {}, tiles(kStage, Potion))),
              Error::AlreadyDone);
    ASSERT_EQ(call("DungeonFightMonsterByPos", fightParams(monster))["win"], 0); // the same foe, whole again

    // DungeonFinish would demand a beaten boss; paying does not, and still moves the progress on.
    // With prices of 20 and 30, 950 of the 1000 gems would be left.
    const Json kept = call("DungeonFinishByMoney");
    EXPECT_EQ(kept["player"]["info"]["money"], 1000 - dungeon["reborn"].asInt() - dungeon["payget"].asInt());
    EXPECT_EQ(kept["player"]["info"]["dungeonMax"], kStage + 1);
    EXPECT_EQ(refusal("DungeonFinishByMoney"), Error::NoRun);
}

// Sends requests that each break one rule, then proves that neither the player nor the run was
// altered. The first group is refused before a run exists, the second inside a run.
TEST_F(DungeonTest, RefusalsChangeNothing) {
    constexpr int kStage = 103;
    control({{"set", {{"dungeonMax", kStage}, {"energy", 100}}}});
    EXPECT_EQ(refusal("DungeonFightMonsterByPos", fightParams(tiles(kStage, Monster)[0])), Error::NoRun);
    // The list supplies a valid helper id, so that the later refusals come from the stage, the
    // energy or the bag and not from the helper.
    const Json helpers = call("DungeonGetHelperList");
    EXPECT_EQ(refusal("DungeonStart", {{"stage", kStage}, {"helper", 999999}}), Error::NotFound);
    EXPECT_EQ(refusal("DungeonStart", {{"stage", kStage + 1}, {"helper", helpers["strangerHelperInfoList"][0][0]}}),
              Error::NotOpen);
    control({{"set", {{"energy", 0}}}});
    EXPECT_EQ(refusal("DungeonStart", {{"stage", kStage}, {"helper", helpers["strangerHelperInfoList"][0][0]}}),
              Error::Energy);
    // Energy is restored in the same step that empties the bag's room, so that only one condition
    // fails at a time and the expected code is unambiguous.
    control({{"set", {{"energy", 100}, {"bagSize", 0}}}});
    EXPECT_EQ(refusal("DungeonStart", {{"stage", kStage}, {"helper", helpers["strangerHelperInfoList"][0][0]}}),
              Error::BagFull);
    control({{"set", {{"bagSize", 500}}}});

    start(kStage);
    const Tile monster = tiles(kStage, Monster)[0];
    const Tile atkGem = tiles(kStage, Gem, 0)[0], potion = tiles(kStage, Potion)[0];
    // Taken after the start, because the start itself spends energy. Everything up to the
    // comparison below must leave this state as it is.
    const Json before = player();
    // Pairs of a faulty request and its code. A pick-up must match the kind of the list it is sent
    // in, and a repeat is caught even within one request.
    const std::vector<std::pair<Json, Error>> cases{
        {fightParams(tiles(kStage, Box)[0]), Error::NotFound},                // not a monster
        {fightParams(monster, {}, {atkGem}), Error::NotFound},                // an attack gem as a defence gem
        {fightParams(monster, {}, {}, {monster}), Error::NotFound},           // a monster as a potion
        {fightParams(monster, {}, {}, {potion, potion}), Error::AlreadyDone}, // one potion twice
        {{{"x", monster.x}, {"y", monster.y}, {"atkPos", 5}}, Error::BadRequest},
    };
    for (const auto& [params, code] : cases)
        EXPECT_EQ(refusal("DungeonFightMonsterByPos", params), code) << params.dump();
    EXPECT_EQ(refusal("DungeonOpenBox", {{"x", monster.x}, {"y", monster.y}, {"type", 0}}), Error::NotFound);
    EXPECT_EQ(refusal("DungeonOpenBox", {{"x", tiles(kStage, Box)[0].x}, {"y", tiles(kStage, Box)[0].y}, {"type", 3}}),
              Error::BadRequest);
    control({{"set", {{"coin", 0}}}});
    EXPECT_EQ(refusal("DungeonOpenBox", {{"x", tiles(kStage, Box)[0].x}, {"y", tiles(kStage, Box)[0].y}, {"type", 1}}),
              Error::Coins);
    // The test itself emptied the purse, so the coins go back before the player is compared with
    // the snapshot.
    control({{"set", {{"coin", before["coin"]}}}});
    // Nobody has been fought yet, so there is no missing life to buy.
    EXPECT_EQ(refusal("DungeonBuyLifeByPos"), Error::LifeFull);
    EXPECT_EQ(player(), before);

    // Nothing was used: the same fight with its pick-ups now succeeds.
    EXPECT_EQ(call("DungeonFightMonsterByPos", fightParams(monster, {atkGem}, {}, {potion}))["win"], 1);
    EXPECT_EQ(refusal("DungeonFightMonsterByPos", fightParams(monster)), Error::AlreadyDone);

    // Giving up sends nothing: a new start replaces the run.
    start(kStage);
    // In the old run this monster, gem and potion would be AlreadyDone; winning with them again
    // shows that the new run starts with a full map.
    EXPECT_EQ(call("DungeonFightMonsterByPos", fightParams(monster, {atkGem}, {}, {potion}))["win"], 1);
}

// Buys life after a real fight, which supplies both the full life and what is left of it.
TEST_F(DungeonTest, BoughtLifeIsAFifthOfFullLifeAtTheListPriceWithinTheAllowance) {
    constexpr int kStage = 2401;
    control({{"set", {{"dungeonMax", kStage}, {"money", 1000}, {"pay", 0}}}});
    start(kStage);
    const Json& offer = tables().row("Supplement", "buydungeonlife");
    const Json won = call("DungeonFightMonsterByPos", fightParams(tiles(kStage, Monster)[0]));
    ASSERT_EQ(won["win"], 1);
    const int fullLife = won["round"]["playerBattleInfo"]["life"].asInt();
    const int lifeAfter = won["lifeCur"].asInt();
    // Without a loss of life the purchase would be refused with LifeFull and the checks below
    // would test nothing.
    ASSERT_LT(lifeAfter, fullLife);
    const Json bought = call("DungeonBuyLifeByPos");
    // A fifth is rounded down and the sum stops at full life. With a full life of 1003, 500
    // becomes 700, while 900 becomes 1003 and not 1100.
    EXPECT_EQ(bought["lifeCur"], std::min(fullLife, lifeAfter + fullLife / 5));
    EXPECT_EQ(bought["money"], 1000 - offer["money"][0].asInt());
    EXPECT_EQ(bought["buyLifeTimes"], 1);
    // No gems were picked up, so the attack in the reply is still the helper's.
    EXPECT_EQ(bought["atk"], std::as_const(mHelper)[7]);
}

// Tests the edge of the allowance by writing the number of earlier purchases into the run instead
// of making them.
TEST_F(DungeonTest, LifeIsBoughtWithinTheAllowanceThatVipRaises) {
    constexpr int kStage = 103;
    const Json& offer = tables().row("Supplement", "buydungeonlife");
    const int times = offer["times"].asInt();
    const int firstVip = tables().row("Vip", "vip")["pay"][0].asInt();
    const int road = tables().find("Drops", "stage", kStage)["road"].asInt();
    struct Case {
        int bought, pay;
        bool allowed;
    };
    // With an allowance of 3: the third purchase passes, a fourth is refused, and the fourth
    // passes once the player has paid enough for the first VIP level.
    for (const Case& each : {Case{times - 1, 0, true}, Case{times, 0, false}, Case{times, firstVip, true}}) {
        // The run is put straight into the player's records, without a start. A life of 1 leaves
        // room to buy, so LifeFull cannot hide the result.
        const Json run{{"stage", kStage}, {"road", road}, {"life", 1}, {"buyLifeTimes", each.bought}};
        control({{"set", {{"money", 1000}, {"pay", each.pay}, {"lasting", {{"records", {{"dungeonRun", run}}}}}}}});
        if (!each.allowed) {
            EXPECT_EQ(refusal("DungeonBuyLifeByPos"), Error::LimitReached);
            continue;
        }
        const Json bought = call("DungeonBuyLifeByPos");
        // The purchases already made are the index of the next price: after 2 purchases the price
        // is money[2] and the count becomes 3.
        EXPECT_EQ(bought["money"], 1000 - offer["money"][static_cast<std::size_t>(each.bought)].asInt());
        EXPECT_EQ(bought["buyLifeTimes"], each.bought + 1);
    }
}

TEST_F(DungeonTest, TheShrineGivesOnceAndItsGoldOfferingCostsGems) {
    constexpr int kStage = 103;
    control({{"set", {{"dungeonMax", kStage}, {"money", 100}}}});
    start(kStage);
    // The second price belongs to the offering of type 2.
    const int price = tables().row("Global", "dungeon")["chance"][1].asInt();
    const Json given = call("DungeonUseChance", {{"type", 2}});
    EXPECT_EQ(given["player"]["info"]["money"], 100 - price);
    EXPECT_GT(given["reward"]["coin"].asInt(), 0);
    EXPECT_EQ(given["reward"]["equipageList"].size() + given["reward"]["propList"].size(), 1u);
    // The shrine is used up by either offering, so the other type is refused as well.
    EXPECT_EQ(refusal("DungeonUseChance", {{"type", 1}}), Error::AlreadyDone);
}

// Covers a client that sends a request again because it lost the reply.
TEST_F(DungeonTest, ARepeatedRequestGetsTheSameReplyAndGrantsNothingTwice) {
    constexpr int kStage = 103;
    control({{"set", {{"dungeonMax", kStage}}}});
    start(kStage);
    // Posts one body twice, byte for byte. The second reply must equal the first and the player
    // must not change in between.
    const auto twice = [&](const std::string& command, const Json& params) {
        const std::string body = formBody(command, params);
        const Response first = post(body);
        const Json after = player();
        EXPECT_EQ(post(body).body, first.body) << command;
        EXPECT_EQ(player(), after) << command;
        const Json reply = Json::parse(first.body).value_or(Json());
        // The bodies are posted raw and not through call(), so the auth from the reply is carried
        // over by hand for the next request. A body that does not parse becomes a null value here.
        mAuth = reply["result"][std::size_t{0}]["data"]["auth"].asText();
    };
    for (const Tile& monster : tiles(kStage, Monster)) twice("DungeonFightMonsterByPos", fightParams(monster));
    const Tile box = tiles(kStage, Box)[0];
    twice("DungeonOpenBox", {{"x", box.x}, {"y", box.y}, {"type", 0}});
    twice("DungeonFightBossByPos", fightParams(tiles(kStage, Boss)[0]));
    // A new DungeonFinish without a run would get NoRun; the repeated body must get the first
    // reply instead.
    twice("DungeonFinish", {});
    EXPECT_EQ(player()["dungeonMax"], kStage + 1);
}

TEST_F(DungeonTest, TheDoubleExperienceEventDoublesTheFightsShares) {
    control({{"now", kTestTime + kHour}}); // 13:00, while event 14 runs
    const Json campaign = call("GetEveryDayCampaignInfo")["player"]["campaign"]["campaign14"][1];
    // The stage is read from the running event, so an empty list has to stop the test before its
    // first element is used.
    ASSERT_GT(campaign.size(), 0u);
    const int stage = campaign[0].asInt();
    control({{"set", {{"dungeonMax", stage}}}});
    start(stage);
    // The boss can be fought while the monsters still stand; its share does not depend on beating
    // them.
    const Json won = call("DungeonFightBossByPos", fightParams(tiles(stage, Boss)[0]));
    ASSERT_EQ(won["win"], 1);
    const int monsters = static_cast<int>(tiles(stage, Monster).size());
    const int exp = tables().find("Stage", "stage", stage)["exp"].asInt();
    // The boss's share is worked out first and doubled afterwards. With 103 experience and 4
    // monsters, each share is 103 / 5 = 20, the boss has 103 - 80 = 23 and the event makes it 46.
    EXPECT_EQ(won["award"]["exp"], 2 * (exp - monsters * (exp / (monsters + 1))));
}

class LessonTest : public ServerTest {
protected:
    LessonTest() : ServerTest(Preset::New) {}
};

// The step on the floor's result clears it, so that the stage list shows the next stage while the lesson goes on.
TEST_F(LessonTest, TheFirstLessonsWonFloorClearsStage101Once) {
    // Places the character inside the first lesson with no coins, so that the coins afterwards are
    // exactly what the lesson paid.
    control({{"set", {{"lessonSteps", {{"1", 10}}}, {"dungeonMax", 101}, {"exp", 0}, {"coin", 0}}}});
    const Json& stage = tables().find("Stage", "stage", 101);
    // The step just before the result: nothing is cleared yet, and its wish points are the
    // starting value for the check at the end.
    const Json midway = call("UpdateGuideID", {{"part", 1}, {"step", 16}});
    EXPECT_EQ(midway["dungeonMax"], 101);
    const Json won = call("UpdateGuideID", {{"part", 1}, {"step", 17}});
    EXPECT_EQ(won["dungeonMax"], 102);
    EXPECT_EQ(won["coin"], stage["coin"]);
    const Json done = call("UpdateGuideID", {{"part", 1}, {"step", 23}});
    EXPECT_EQ(done["dungeonMax"], 102);
    EXPECT_EQ(done["coin"], stage["coin"]);
    // The lesson pays the same wish points from the table as the finish of a real run does.
    EXPECT_EQ(done["wishPoint"],
              midway["wishPoint"].asInt() + tables().row("Global", "friend")["helper"][0u][0u].asInt());
    EXPECT_EQ(done["guideID"]["1"], 23);
    EXPECT_EQ(done["money"], tables().find("Global", "guide", 10023)["money"]);
    // Reporting the last step again is accepted but pays nothing more.
    const Json again = call("UpdateGuideID", {{"part", 1}, {"step", 23}});
    EXPECT_EQ(again["coin"], stage["coin"]);
    EXPECT_EQ(again["money"], done["money"]);
    EXPECT_EQ(refusal("UpdateGuideID", {{"part", 11}, {"step", 1}}), Error::BadRequest);
}

TEST_F(LessonTest, ANewCharacterHasEveryLessonAheadAndAGuidedStepIsFreeOnlyWhileItsLessonIsDue) {
    EXPECT_TRUE(call("UpdateGuideID", {{"part", 2}, {"step", 1}})["guideID"].has("2"));
    EXPECT_FALSE(call("UpdateGuideID", {{"part", 2}, {"step", 1}})["guideID"].has("7"));
    // Same piece, same command: lesson 7 at step 5 is past the free enhancement, at step 2 it is
    // still due. Only the stored step decides.
    control({{"set", {{"lessonSteps", {{"7", 5}}}}}});
    EXPECT_EQ(refusal("IntensifyEquipageByMoneyByGuide", {{"index", 4}}), Error::NotAllowed);
    control({{"set", {{"lessonSteps", {{"7", 2}}}}}});
    EXPECT_EQ(call("IntensifyEquipageByMoneyByGuide", {{"index", 4}})["equipage"]["10"], 1);
}

} // namespace
} // namespace server
