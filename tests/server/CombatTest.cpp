/*
 * Checks the numbers behind a fight and the record that comes out of it. Growth is added to a
 * plain hero and `playerFighter` must show the expected gain; a single `strike` is checked against
 * hand-worked damage; then fights between random units are turned into replies by `sideForm` or
 * `monsterForm` and passed to `checkFightRecord`. The last test damages a good reply to show that
 * this check can fail. The seeds are fixed, so a failure repeats.
 */
#include "server/base/Random.h"
#include "server/combat/Fight.h"
#include "server/player/Battle.h"
#include "server/world/TableFiles.h"
#include "tests/server/FightCheck.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

const TableFiles& shipped() {
    // Loaded at the first call and shared by the tests. The path starts at `programFolder()`, so
    // the working directory does not matter.
    static const TableFiles tables(programFolder() / "../assets");
    return tables;
}

Piece worn(int templateId, int mainValue) {
    return {.templateId = templateId, .mainValue = mainValue, .worn = true};
}

TEST(Combat, TheNewPlayersValuesAreThoseOfHisLevelAndSword) {
    Player player;
    // 20 of the attack and all of the defence and life come from level 1; the sword's main value
    // adds the other 15.
    player.pieces.push_back(worn(11020101, 15));
    const Json battle = battleJson(shipped(), player);
    EXPECT_EQ(Json::array({battle["atk"], battle["def"], battle["life"]}), Json::array({35, 10, 120}));
}

TEST(Combat, EachKindOfGrowthRaisesItsValue) {
    // `value` holds totals: level 1 reads entry 0 and level 2 reads entry 1 alone, which the life
    // case then doubles.
    const Json& technology = shipped().row("Technology", "technology")["value"];
    const int title = shipped().find("Honour", "honor", 3)["bonus"].asInt();
    const int attackSuit = shipped().find("Global", "suit", 1)["bonus"][0][1].asInt();
    const int ruby = shipped().find("Prop", "properties", 8001)["v"].asInt();
    const int topaz = shipped().find("Prop", "properties", 8301)["v"].asInt();
    const int proficiency = shipped().row("Proficiency", "proficiency")["start"].asInt() + 2;

    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below capture nothing; numbers from the tables
        // belong in `gain`.
        void (*grow)(Player&);
        Fighter gain;
    };
    // A level-1 hero (20 attack, 10 defence, 120 life from his attributes) with a sword of 100.
    const std::vector<Case> cases{
        {"enhancement: a tenth of the main value a level",
         [](Player& p) { p.pieces[0].enhanceLevel = 3; },
         {.atk = 30}},
        {"proficiency of the weapon's slot", [](Player& p) { p.proficiencyLevels[2] = 2; }, {.atk = proficiency}},
        {"technology; life twice over",
         [](Player& p) {
             p.techLevels = {1, 0, 2};
         },
         {.atk = technology[0].asInt(), .life = 2 * technology[1].asInt()}},
        {"a title raises all three",
         [](Player& p) { p.title = 3; },
         {.atk = 120 * title / 100, .def = 10 * title / 100, .life = 120 * title / 100}},
        {"two pieces of the attack suit",
         [](Player& p) {
             // Main value 0 leaves the suit bonus as the one gain. It is a percentage of the full
             // 120 attack, sword included.
             p.pieces.push_back(worn(15000111, 0));
             p.pieces.push_back(worn(15010121, 0));
         },
         {.atk = 120 * attackSuit / 100}},
        {"a piece that is not worn counts for nothing",
         [](Player& p) { p.pieces.push_back({.templateId = 11020101, .mainValue = 500}); },
         {}},
        {"gems: a ruby and a topaz",
         [](Player& p) {
             p.pieces[0].gems = {8001, 8301};
         },
         {.atk = ruby, .criticalHurt = topaz}},
        {"affixes: strength counts twice, refining doubles a rank, percentages pass",
         [](Player& p) {
             // 5 strength gives 10 attack, and 7 attack at refine level 15 counts as 21. Types 17
             // and 16 go to `critical` and `block` unchanged.
             p.pieces[0].affixes = {{.type = 26, .value = 5},
                                    {.type = 1, .value = 7, .refineLevel = 15},
                                    {.type = 17, .value = 3},
                                    {.type = 16, .value = 4}};
         },
         {.atk = 10 + 21, .block = 4, .critical = 3}},
        {"training adds attributes",
         [](Player& p) {
             // A trained point is worth 2 attack, 2 defence or 4 life, so 1, 2 and 3 points give
             // 2, 4 and 12.
             p.trainValues = {1, 2, 3};
         },
         {.atk = 2, .def = 4, .life = 12}},
    };
    Player plain;
    plain.pieces.push_back(worn(11020101, 100));
    const Fighter before = playerFighter(shipped(), plain);
    // The title and suit cases work out their gains from 120, so they mean nothing if this
    // differs.
    ASSERT_EQ(before.atk, 120);
    for (const Case& c : cases) {
        Player player = plain;
        c.grow(player);
        const Fighter after = playerFighter(shipped(), player);
        EXPECT_EQ(after.atk - before.atk, c.gain.atk) << c.what;
        EXPECT_EQ(after.def - before.def, c.gain.def) << c.what;
        EXPECT_EQ(after.life - before.life, c.gain.life) << c.what;
        // The last three are compared as they stand and not as differences, which needs a plain
        // hero who has none of them.
        EXPECT_EQ(after.block, c.gain.block) << c.what;
        EXPECT_EQ(after.critical, c.gain.critical) << c.what;
        EXPECT_EQ(after.criticalHurt, c.gain.criticalHurt) << c.what;
    }
}

TEST(Combat, ABossOnTheLastStageOfAMapIsRaisedAsItsCardShows) {
    const Json& p = shipped().find("Boss", "BL", 30)["p"];
    const int up = shipped().row("Global", "dungeon")["bossup"].asInt();
    const Fighter plain = foeFighter(shipped(), FoeKind::Boss, 30);
    const Fighter raised = foeFighter(shipped(), FoeKind::Boss, 30, true);
    EXPECT_EQ(plain.atk, p[0].asInt());
    // Adding 99 before the division rounds the raise up: life 1050 raised by 15 percent gains
    // 15849 / 100 = 158, not 157.
    EXPECT_EQ(raised.life, p[2].asInt() + (p[2].asInt() * up + 99) / 100);
}

TEST(Combat, ABlowIsCriticalOrBlockedByTheFightersOwnChances) {
    const Fighter attacker{.atk = 100, .def = 50, .life = 1000, .atkPercent = 20, .critical = 100, .criticalHurt = 7};
    const Fighter defender{.atk = 60, .def = 100, .life = 1000, .defPercent = 10, .block = 100, .blockDefence = 5};
    // 100² / (100 + 100) is 50; 20 percent attack less 10 percent defence raises it by a tenth.
    EXPECT_DOUBLE_EQ(plainBlow(attacker, defender), 55);
    Random random(3);
    Blow blow;
    while (!blow.hit) blow = strike(attacker, defender, 1000, random);
    // 55 × 1.5 + 7, halved by the block, less 5; the counter is a third of 60² / 110.
    EXPECT_TRUE(blow.critical && blow.block);
    EXPECT_EQ(blow.damage, 40);
    EXPECT_EQ(blow.counter, 11);
    // Without this reset `hit` is still true and the loop below would not strike again. 89 life is
    // just under the unblocked 89.5, which rounds to 90.
    blow = {};
    while (!blow.hit) blow = strike(attacker, defender, 89, random);
    EXPECT_FALSE(blow.block) << "a killing blow is never blocked";
    EXPECT_EQ(blow.damage, 90) << "and may exceed the life left";
}

Unit unitOf(Random& random, int pos, int type) {
    const Fighter f{.atk = random.between(10, 400),
                    .def = random.between(0, 400),
                    .life = random.between(50, 2000),
                    .atkPercent = random.between(0, 20),
                    .defPercent = random.between(0, 20),
                    .block = random.between(0, 60),
                    .critical = random.between(0, 60),
                    .criticalHurt = random.between(0, 50),
                    .blockDefence = random.between(0, 50)};
    // `life` may start anywhere from 1 to the full value, so wounded units are covered as well.
    return {.fighter = f, .life = random.between(1, f.life), .pos = pos, .type = type};
}

TEST(Combat, EveryFightKeepsTheRulesOfTheRecord) {
    Random random(11);
    int wins = 0, undecided = 0;
    for (int i = 0; i < 600; ++i) {
        const Unit hero = unitOf(random, 0, 1);
        std::vector<Unit> enemies;
        const int count = i % 2 == 0 ? 1 : random.between(1, 3);
        // A lone enemy stands at 1, two at 0 and 2. Three are listed as 2, 0, 1, so the list order
        // and the position order differ.
        for (int pos : count == 1 ? std::vector{1} : count == 2 ? std::vector{0, 2} : std::vector{2, 0, 1})
            enemies.push_back(unitOf(random, pos, random.between(1, 2)));
        // A tower monster is always whole.
        const FightForm form = count == 1 && i % 4 == 0 ? FightForm::Monster : FightForm::Side;
        if (form == FightForm::Monster) enemies[0].life = enemies[0].fighter.life;
        const FightRecord record = fight(hero, enemies, random);
        const Json reply = form == FightForm::Monster ? monsterForm(record, hero, enemies[0])
                                                      : sideForm(record, hero, enemies, count == 1 && i % 3 == 0);
        EXPECT_THAT(checkFightRecord(reply, form), testing::IsEmpty()) << reply.dump();
        wins += record.win;
        undecided += !record.win && record.heroLife > 0;
    }
    // Both counts guard the sample: if the random heroes hardly won, or hardly lasted to the end,
    // the rules would go untested for such fights.
    EXPECT_GT(wins, 100);
    EXPECT_GT(undecided, 5) << "some fights last all ten rounds, and are lost";
}

TEST(Combat, TheCheckFindsABrokenRecord) {
    Random random(5);
    const Unit hero{.fighter = {.atk = 100, .def = 40, .life = 500}, .life = 500, .pos = 0};
    const std::vector<Unit> enemies{{.fighter = {.atk = 90, .def = 30, .life = 300, .block = 50}, .life = 300}};
    Json good = sideForm(fight(hero, enemies, random), hero, enemies);
    ASSERT_THAT(checkFightRecord(good, FightForm::Side), testing::IsEmpty());

    const auto broken = [&](void (*breakIt)(Json&)) {
        // Each fault is put into a fresh copy, so none can hide behind another.
        Json reply = good;
        breakIt(reply);
        return checkFightRecord(reply, FightForm::Side);
    };
    EXPECT_THAT(broken([](Json& r) { r["win"] = 1 - r["win"].asInt(); }), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken([](Json& r) { r["lifeCur"] = r["lifeCur"].asInt() + 1; }), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken([](Json& r) { r["round"].push(Json::array()); }), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken([](Json& r) {
                    Json::Array rounds = r["round"].elements();
                    rounds.back().push(Json::array({0, 0, 1, 1, 0, 0, 0, 5}));
                    r["round"] = rounds;
                }),
                testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken([](Json& r) {
                    Json::Array units = r["enemys"].elements();
                    units[0]["pos"] = 0;
                    r["enemys"] = units;
                }),
                testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken([](Json& r) {
                    // A single entry cannot lead to the result and the lives that the rest of the
                    // reply still states.
                    r["round"] = Json::array({Json::array({Json::array({0, 0, 1, 0, 0, 0, 0, 3})})});
                }),
                testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace server
