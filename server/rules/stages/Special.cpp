// Special stages: tower runs of their own, open on some weekdays from a level, a few times a day. Their fights pay
// nothing; the finish pays the stage's experience, coins or items. A run counts when it is finished or given up.
#include "server/combat/Fight.h"
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/dungeon/Run.h"

#include <algorithm>

namespace server {
namespace {

// A special run lives in one stored record. Starting checks the weekday, level, daily count and
// energy and fills the record, fights by position change its tiles, gems and life, and finishing
// or giving up empties it. A fight first books the gems and potions picked up, then takes the
// foe's tile, and the hero's remaining life carries over to the next fight. A defeat marks the run
// lost, which bars fights and the finish until life is bought with gems. The finish also needs the
// boss beaten. The day's count rises when a run closes, not when it starts.
enum class SpecialKind { Exp = 1, Coins = 2, Items = 3 }; // id / 1000
constexpr int kItemDraws = 3;
constexpr int kSunday = 7, kSundayToo = 0;

// The id doubles as the open flag, so resetting the record to its defaults is enough to close a
// run.
struct SpecialRun {
    static constexpr auto kKey = "specialRun";
    int id = 0;     ///< 0: no run is open.
    DungeonRun run; ///< Its tiles, life and gems; `run.stage` is the special id.

    void fields(Archive& a) { a("id", id)("run", run); }
};

struct SpecialDay {
    static constexpr auto kKey = "specialDay";
    std::map<int, int> runs; ///< By special id.

    void fields(Archive& a) { a("runs", runs); }
};

const Json& specialRow(const Context& c, int id) {
    const Json& row = c.tables.find("Special", "special", id);
    require(!row.isNull(), Error::NotFound);
    return row;
}

bool openToday(const Context& c, const Json& row) {
    const int today = c.now.weekday();
    // On a Sunday today is 7, and a listed 7 or 0 matches; on day 3 a listed 0 matches nothing. An
    // empty list keeps the stage shut.
    for (const Json& day : row["week"].elements())
        if (day.asInt() == today || (today == kSunday && day.asInt() == kSundayToo)) return true;
    return false;
}

SpecialRun& openSpecial(Context& c) {
    SpecialRun& special = c.player.state<SpecialRun>();
    require(special.id != 0, Error::NoRun);
    return special;
}

Json timesJson(Context& c) {
    Json times = Json::object();
    for (const auto& [id, runs] : c.player.today<SpecialDay>().runs) times[std::to_string(id)] = runs;
    return times;
}

/// Counts the run and closes it.
void endRun(Context& c, SpecialRun& special) {
    // Counted before the reset, which puts the id back to 0. The count goes to the day on which
    // the run ends, even if it was started the day before.
    ++c.player.today<SpecialDay>().runs[special.id];
    special = SpecialRun{};
}

Json specialStart(Context& c) {
    const int id = c.params.integer("id");
    const Json& row = specialRow(c, id);
    require(openToday(c, row), Error::NotOpen);
    requireLevel(c, row["level"].asInt());
    // Reading with [] enters a 0 for an id not yet run today, so timesJson may list stages with a
    // count of 0.
    require(c.player.today<SpecialDay>().runs[id] < row["times"].asInt(), Error::NoSpecialRun);
    const int road = c.tables.find("Drops", "special", id)["road"].asInt();
    roadRow(c, road);
    // Taken after the weekday, level and count checks, so a start that they refuse costs no
    // energy.
    pay(c, Currency::Energy, row["energy"].asInt());

    SpecialRun& special = c.player.state<SpecialRun>();
    special = SpecialRun{.id = id, .run = DungeonRun{.stage = id, .road = road}};
    special.run.life = runFighter(c, special.run).life;
    Json reply = playerInfo(c);
    reply["player"]["special"] = {{"id", id}, {"map", road}};
    return reply;
}

void applySpecialPickUps(Context& c, SpecialRun& special) {
    const Json& row = specialRow(c, special.id);
    DungeonRun& run = special.run;
    for (const auto& [x, y] : c.params.pairs("atkPos")) {
        useTile(c, run, x, y, TileKind::Gem);
        run.gemAtk += row["gem"][0].asInt();
    }
    for (const auto& [x, y] : c.params.pairs("defPos")) {
        useTile(c, run, x, y, TileKind::Gem);
        run.gemDef += row["gem"][1].asInt();
    }
    // Worked out after the gems, since runFighter is handed the run that they have just changed.
    const int fullLife = runFighter(c, run).life;
    for (const auto& [x, y] : c.params.pairs("lifePos")) {
        useTile(c, run, x, y, TileKind::Potion);
        // Healing stops at full life: with 950 of 1000 left, a potion of 200 gives 1000, not 1150.
        run.life = std::min(fullLife, run.life + row["hp"].asInt());
    }
}

Json fightByPos(Context& c, TileKind kind) {
    SpecialRun& special = openSpecial(c);
    DungeonRun& run = special.run;
    require(!run.lost, Error::NotAllowed);
    applySpecialPickUps(c, special);
    const int x = c.params.integer("x"), y = c.params.integer("y");
    // For a monster the tile's value is an index into the stage's detail rows; the boss uses row 0
    // whatever its tile returns.
    const int param = useTile(c, run, x, y, kind);
    const Json& detail = specialRow(c, special.id)["detail"];
    const bool boss = kind == TileKind::Boss;
    const int foeIndex = boss ? 0 : param;
    require(foeIndex >= 0 && foeIndex < std::ssize(detail.elements()), Error::NotFound);
    const Fighter foe = foeFighter(c.tables, boss ? FoeKind::Boss : FoeKind::Monster, detail[foeIndex][1].asInt());
    // The hero enters with the life left from earlier fights, not with the fighter's full life.
    const Unit hero{.fighter = runFighter(c, run), .life = run.life, .pos = 0, .type = 1};
    const Unit enemy{.fighter = foe, .life = foe.life, .pos = 1, .type = boss ? 2 : 1};
    const FightRecord record = fight(hero, {enemy}, c.random);
    run.life = record.heroLife;
    Json reply = boss ? sideForm(record, hero, {enemy}, true) : monsterForm(record, hero, enemy);
    const HeldLoot nothing;
    if (record.win) {
        reply["award"] = {{"exp", 0}, {"coin", 0}, {"drop", lootJson(nothing, "propInfoList")}};
        if (boss) run.bossBeaten = true;
        // A beaten boss is reported as a killed monster too, with the special id as the subject.
        c.report(Deed::KillMonster, 1, special.id);
    } else {
        // The foe's tile was taken before the fight; giving it back lets the same foe be fought
        // again once life has been bought.
        releaseTile(run, x, y);
        run.lost = true;
        Json totals = runTotals(run, "propList");
        totals["propInfoList"] = totals["propList"];
        reply["dungeon"] = std::move(totals);
    }
    return reply;
}

// Only a lost run can be revived. Used tiles and collected gems stay as they were, so the run goes
// on from the point of defeat.
Json specialBuyLife(Context& c) {
    SpecialRun& special = openSpecial(c);
    require(special.run.lost, Error::NotAllowed);
    pay(c, Currency::Gems, c.tables.row("Global", "special")["reborn"].asInt());
    special.run.lost = false;
    special.run.life = runFighter(c, special.run).life;
    return {{"lifeCur", special.run.life}, {"money", c.player.money}};
}

Json specialGiveUp(Context& c) {
    SpecialRun& special = openSpecial(c);
    // Copied first, because endRun resets the record that the reference points to.
    const int id = special.id;
    endRun(c, special);
    return playerInfo(c).merge({{"specialID", id}, {"specialTimes", c.player.today<SpecialDay>().runs[id]}});
}

Json specialFinish(Context& c) {
    SpecialRun& special = openSpecial(c);
    // Both flags are needed: beating the boss does not close the run, so a later fight could still
    // lose it.
    require(special.run.bossBeaten && !special.run.lost, Error::NotAllowed);
    const Json& row = specialRow(c, special.id);
    // Integer division picks the kind: 2003 / 1000 is 2, so that stage pays coins. An id outside
    // 1000 to 3999 matches no kind and pays nothing.
    const auto kind = static_cast<SpecialKind>(special.id / 1000);
    std::map<int, int> items;
    if (kind == SpecialKind::Exp) grantExp(c, row["exp"].asInt());
    if (kind == SpecialKind::Coins) grant(c, Currency::Coins, row["coins"].asInt());
    if (kind == SpecialKind::Items) {
        const Json& pool = c.tables.find("Drops", "special", special.id)["items"];
        std::vector<int> weights;
        // Kept in the order of the pool, so that the index picked by weight also finds the item.
        for (const Json& entry : pool.elements()) weights.push_back(entry[1].asInt());
        // An item stays in the pool after it is drawn. Draws of 5, 5 and 8 become two of item 5
        // and one of item 8, granted in two calls.
        for (int i = 0; i < kItemDraws && !weights.empty(); ++i)
            ++items[pool[weightedPick(c.random, weights)][0].asInt()];
        for (const auto& [id, count] : items) grantItem(c, id, count);
    }
    c.report(Deed::ClearSpecial, 1, special.id);
    const Json reward{{"exp", kind == SpecialKind::Exp ? row["exp"].asInt() : 0},
                      {"coin", kind == SpecialKind::Coins ? row["coins"].asInt() : 0},
                      {"itemList", itemsJson(items)}};
    // Closed after the last use of its id and before the reply is built, so that the times sent
    // include this run.
    endRun(c, special);
    Json reply = playerInfo(c, {{"propList", bagJson(c.player)}});
    reply["reward"] = reward;
    reply["player"]["special"] = {{"specialTimes", timesJson(c)}};
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("SpecialStart", specialStart);
    rules.command("SpecialFightMonsterByPos", [](Context& c) { return fightByPos(c, TileKind::Monster); });
    rules.command("SpecialFightBossByPos", [](Context& c) { return fightByPos(c, TileKind::Boss); });
    rules.command("SpecialBuyLife", specialBuyLife);
    rules.command("SpecialGiveUp", specialGiveUp);
    rules.command("SpecialFinish", specialFinish);
    rules.playerData += [](Context& c, Json& data) { data["player"]["special"]["times"] = timesJson(c); };
});

} // namespace
} // namespace server
