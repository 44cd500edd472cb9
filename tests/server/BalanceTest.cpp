// Plays the whole game on the shipped tables: a hero who clears each stage once, in order, with only what the
// stages before gave him, and spends his coins and technology points as he goes.
#include "server/base/Random.h"
#include "server/combat/Fight.h"
#include "server/rules/player/Expected.h"
#include "server/world/TableFiles.h"
#include "tests/server/ServerTest.h"

#include <iostream>
#include <sstream>

namespace server {
namespace {

enum ObjectType { BossTile = 0, MonsterTile = 1, PotionTile = 3, GemTile = 4 };
constexpr int kStagesPerMap = 10;

const TableFiles& shipped() {
    static const TableFiles tables(programFolder() / "../assets");
    return tables;
}

struct Clear {
    bool won = false;
    int lifeLeft = 0;
    int fullLife = 0;
    std::string lostTo;
};

/// Picks up every gem, takes a potion whenever its whole worth is missing, fights the monsters and then the boss.
Clear play(const Player& player, const Json& stage, const Json& road, Random& random) {
    Fighter hero = playerFighter(shipped(), player);
    int potions = 0;
    std::vector<int> monsters;
    for (const Json& object : road["obj"].elements()) {
        const int type = object[2].asInt(), value = object[3].asInt();
        if (type == GemTile) (value == 0 ? hero.atk : hero.def) += stage["gem"][value].asInt();
        if (type == PotionTile) ++potions;
        if (type == MonsterTile) monsters.push_back(value);
    }
    const int hp = stage["hp"].asInt();
    int life = hero.life;
    const auto drink = [&](bool all) {
        while (potions > 0 && (all ? life < hero.life : life + hp <= hero.life)) {
            --potions;
            life = std::min(hero.life, life + hp);
        }
    };
    const auto meet = [&](const Fighter& foe, int type) {
        const FightRecord record = fight({.fighter = hero, .life = life, .pos = 0}, {{foe, foe.life, 1, type}}, random);
        life = record.heroLife;
        return record.win;
    };
    const Json& detail = stage["detail"];
    for (const int value : monsters) {
        drink(false);
        const int level = detail[value][1].asInt();
        if (!meet(foeFighter(shipped(), FoeKind::Monster, level), 1))
            return {.fullLife = hero.life,
                    .lostTo = fmt::format("monster {} of level {}", detail[value][0].asInt(), level)};
    }
    drink(true);
    const int bossLevel = detail[0][1].asInt();
    const bool last = stage["id"].asInt() % 100 == kStagesPerMap;
    if (!meet(foeFighter(shipped(), FoeKind::Boss, bossLevel, last), 2))
        return {.fullLife = hero.life, .lostTo = fmt::format("boss {} of level {}", detail[0][0].asInt(), bossLevel)};
    return {.won = true, .lifeLeft = life, .fullLife = hero.life};
}

/// Elite and special stages are extras: each map's end tries those not yet won, and reports when they fell.
struct Extras {
    std::map<int, int> eliteWonOnMap, specialWonOnMap;

    void tryAll(const ExpectedHero& hero, int map, Random& random) {
        const Fighter self = playerFighter(shipped(), hero.player);
        for (const Json& elite : shipped().rows("Elite", "elite")) {
            const int id = elite["id"].asInt();
            if (eliteWonOnMap.contains(id) || id / 100 > map) continue;
            const Fighter boss = foeFighter(shipped(), FoeKind::Boss, elite["boss"][1].asInt());
            if (fight({.fighter = self, .life = self.life, .pos = 0}, {{boss, boss.life, 1, 2}}, random).win)
                eliteWonOnMap[id] = map;
        }
        for (const Json& special : shipped().rows("Special", "special")) {
            const int id = special["id"].asInt();
            if (specialWonOnMap.contains(id) || special["level"].asInt() > hero.player.level) continue;
            const Json& road = shipped().find("StageMap", "stagemap", shipped().find("Drops", "special", id)["road"]);
            if (play(hero.player, special, road, random).won) specialWonOnMap[id] = map;
        }
    }
};

/// Plays the game once; `report` prints the hero's values and the extras.
void playTheGame(std::uint64_t seed, bool report) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::ostringstream out;
    ExpectedHero hero(shipped());
    Extras extras;
    Random random(seed);
    double tightest = 1;
    int tightestStage = 0;
    Int mapEarned = 0, mapSpent = 0;
    for (const Json& stage : shipped().rows("Stage", "stage")) {
        const int id = stage["id"].asInt();
        const Json& drops = shipped().find("Drops", "stage", id);
        const Json& road = shipped().find("StageMap", "stagemap", drops["road"]);
        ASSERT_FALSE(road.isNull()) << "stage " << id << " has no road";

        const Clear clear = play(hero.player, stage, road, random);
        const Fighter f = playerFighter(shipped(), hero.player);
        ASSERT_TRUE(clear.won) << "stage " << id << " is lost to the " << clear.lostTo << " by a hero of level "
                               << hero.player.level << " with " << f.atk << " attack, " << f.def << " defence, "
                               << f.life << " life";
        const double share = double(clear.lifeLeft) / clear.fullLife;
        if (share < tightest) tightest = share, tightestStage = id;

        const Int before = hero.spent;
        hero.clear(stage);
        mapEarned += stage["coin"].asInt();
        mapSpent += hero.spent - before;

        if (id % 100 == kStagesPerMap) {
            out << fmt::format(
                "map {:2}: level {:2}, {:5} attack, {:5} defence, {:6} life; enhanced {:.1f}, proficiency {:4.1f}; "
                "coins earned {:7}, spent {:7}; life left at the boss {:.0f}%\n",
                id / 100, hero.player.level, f.atk, f.def, f.life, hero.averageEnhancement(), hero.averageProficiency(),
                mapEarned, mapSpent, 100 * share);
            // Prices keep pace: each map's coins buy enhancements, and never all that there is to buy.
            EXPECT_GT(mapSpent, mapEarned / 2) << "map " << id / 100 << ": coins pile up unspent";
            EXPECT_LT(hero.averageProficiency(), hero.player.level - 1)
                << "map " << id / 100 << ": nothing is left to buy";
            mapEarned = mapSpent = 0;
            extras.tryAll(hero, id / 100, random);
        }
    }
    out << fmt::format("tightest: stage {} with {:.0f}% of life left; {} coins earned, {} spent, {} "
                       "technology points spent\n",
                       tightestStage, 100 * tightest, hero.earned, hero.spent, hero.technologySpent);
    EXPECT_GE(hero.player.level, 60) << "the last stages are played at a high level";

    // An elite falls within a few maps of its own; a special stage soon after its level is reached.
    for (const Json& elite : shipped().rows("Elite", "elite")) {
        const int id = elite["id"].asInt();
        ASSERT_TRUE(extras.eliteWonOnMap.contains(id)) << "elite " << id << " is never won";
        out << fmt::format("elite {} won after map {}\n", id, extras.eliteWonOnMap[id]);
        EXPECT_LE(extras.eliteWonOnMap[id], id / 100 + 3) << "elite " << id;
    }
    for (const Json& special : shipped().rows("Special", "special")) {
        const int id = special["id"].asInt();
        ASSERT_TRUE(extras.specialWonOnMap.contains(id)) << "special stage " << id << " is never won";
        out << fmt::format("special {} (level {}) won after map {}\n", id, special["level"].asInt(),
                           extras.specialWonOnMap[id]);
    }
    if (report) std::cout << out.str();
}

// The fights are dice: the game must hold for more than one throw of them.
TEST(Balance, EachStageIsWonWithWhatTheStagesBeforeGaveAndPricesKeepPace) {
    for (const std::uint64_t seed : {2024, 7, 21}) playTheGame(seed, seed == 2024);
}

} // namespace
} // namespace server
