// The fights of a run, by the foe's tile. The pick-ups named with a fight apply before it, even when it is lost; a
// win holds its share of the stage's experience and coins and its drops until the finish.
#include "server/rules/dungeon/Run.h"

#include "server/player/Rules.h"
#include "server/rules/Campaign.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kBossStage = 10;

struct Share {
    int exp = 0;
    int coin = 0;
};

/// Each monster of the road wins an equal share of the stage's experience and coins, the boss the rest.
Share shareOf(const Context& c, const DungeonRun& run, TileKind kind) {
    const Json& stage = stageRow(c, run.stage);
    const auto& objects = roadRow(c, run.road)["obj"].elements();
    const int monsters = static_cast<int>(std::ranges::count_if(
        objects, [](const Json& object) { return object[2].asInt() == static_cast<int>(TileKind::Monster); }));
    const auto part = [&](int total) {
        return kind == TileKind::Monster ? total / (monsters + 1) : total - monsters * (total / (monsters + 1));
    };
    return {part(stage["exp"].asInt()), part(stage["coin"].asInt())};
}

Json fightByPos(Context& c, TileKind kind) {
    DungeonRun& run = openRun(c);
    require(!run.lost, Error::NotAllowed);
    applyPickUps(c, run);
    const int x = c.params.integer("x"), y = c.params.integer("y");
    const int param = useTile(c, run, x, y, kind);

    const Json& detail = stageRow(c, run.stage)["detail"];
    const bool boss = kind == TileKind::Boss;
    const int foeIndex = boss ? 0 : param;
    require(foeIndex >= 0 && foeIndex < std::ssize(detail.elements()), Error::NotFound);
    const Fighter foe = foeFighter(c.tables, boss ? FoeKind::Boss : FoeKind::Monster, detail[foeIndex][1].asInt(),
                                   run.stage % 100 == kBossStage);
    const Unit hero{.fighter = runFighter(c, run), .life = run.life, .pos = 0, .type = 1};
    const Unit enemy{.fighter = foe, .life = foe.life, .pos = 1, .type = boss ? 2 : 1};
    const FightRecord record = fight(hero, {enemy}, c.random);
    run.life = record.heroLife;
    Json reply = boss ? sideForm(record, hero, {enemy}) : monsterForm(record, hero, enemy);

    if (record.win) {
        const Share share = shareOf(c, run, kind);
        const int exp = share.exp * campaignFactor(c, Campaign::Experience, run.stage);
        run.held.exp += exp;
        run.held.coin += share.coin;
        HeldLoot drawn;
        drawLoot(c, run, boss ? "boss" : "monster", run.held, drawn);
        reply["award"] = {{"exp", exp}, {"coin", share.coin}, {"drop", lootJson(drawn, "propInfoList")}};
        if (boss) run.bossBeaten = true;
        c.report(Deed::KillMonster, 1, run.stage);
    } else {
        // The foe stays, whole again for the fight after a revival.
        releaseTile(run, x, y);
        run.lost = true;
        Json totals = runTotals(run, "propList");
        totals["propInfoList"] = totals["propList"];
        reply["dungeon"] = std::move(totals);
    }
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("DungeonFightMonsterByPos", [](Context& c) { return fightByPos(c, TileKind::Monster); });
    rules.command("DungeonFightBossByPos", [](Context& c) { return fightByPos(c, TileKind::Boss); });
});

} // namespace
} // namespace server
