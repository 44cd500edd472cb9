// Buying life, reviving, and ending a run: by beating the boss, or by paying to keep what a lost run has won.
#include "server/rules/dungeon/Run.h"

#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kLifeBoughtShare = 5; ///< A purchase adds a fifth of full life.

const Json& lifeOffer(const Context& c) {
    return c.tables.row("Supplement", "buydungeonlife");
}

/// Charges the next life purchase of the run, within the allowance, and adds its life.
void buyRunLife(Context& c, DungeonRun& run, int fullLife) {
    require(run.life < fullLife, Error::LifeFull);
    require(run.buyLifeTimes < lifeOffer(c)["times"].asInt() + vipPerk(c, "dungeonbuylife"), Error::LimitReached);
    pay(c, Currency::Gems, priceAt(lifeOffer(c)["money"], run.buyLifeTimes));
    ++run.buyLifeTimes;
    run.life = std::min(fullLife, run.life + fullLife / kLifeBoughtShare);
}

Json dungeonBuyLifeByPos(Context& c) {
    DungeonRun& run = openRun(c);
    require(!run.lost, Error::NotAllowed);
    applyPickUps(c, run);
    buyRunLife(c, run, runFighter(c, run).life);
    return {{"lifeCur", run.life},
            {"money", c.player.money},
            {"atk", runAtk(run)},
            {"def", runDef(run)},
            {"buyLifeTimes", run.buyLifeTimes}};
}

// The first lesson plays its run without the server, which then knows only the player's full life.
Json dungeonBuyLifeByGuide(Context& c) {
    DungeonRun& run = c.player.state<DungeonRun>();
    if (run.stage != 0) {
        require(!run.lost, Error::NotAllowed);
        buyRunLife(c, run, runFighter(c, run).life);
        return {{"lifeCur", run.life}, {"money", c.player.money}, {"buyLifeTimes", run.buyLifeTimes}};
    }
    pay(c, Currency::Gems, priceAt(lifeOffer(c)["money"], 0));
    return {{"lifeCur", playerFighter(c.tables, c.player).life}, {"money", c.player.money}, {"buyLifeTimes", 1}};
}

/// A lost run that waits for a revival or for its rewards to be bought.
DungeonRun& lostRun(Context& c) {
    DungeonRun& run = openRun(c);
    require(run.lost, Error::NotAllowed);
    return run;
}

Json buyLife(Context& c) {
    DungeonRun& run = lostRun(c);
    pay(c, Currency::Gems, c.tables.row("Global", "dungeon")["reborn"].asInt());
    run.lost = false;
    run.life = runFighter(c, run).life;
    return {{"lifeCur", run.life}, {"money", c.player.money}};
}

Json afterRun(Context& c, Json award) {
    Json reply = playerInfo(c, {{"dungeonMax", c.player.dungeonMax},
                                {"equipageList", piecesJson(c.player.pieces)},
                                {"propList", bagJson(c.player)}});
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    if (!award.isNull()) reply["award"] = std::move(award);
    return reply;
}

Json dungeonFinishByMoney(Context& c) {
    DungeonRun& run = lostRun(c);
    pay(c, Currency::Gems, c.tables.row("Global", "dungeon")["payget"].asInt());
    clearStage(c, run);
    return afterRun(c, {});
}

Json dungeonFinish(Context& c) {
    DungeonRun& run = openRun(c);
    require(run.bossBeaten && !run.lost, Error::NotAllowed);
    return afterRun(c, clearStage(c, run));
}

const Feature feature([](Rules& rules) {
    rules.command("DungeonBuyLifeByPos", dungeonBuyLifeByPos);
    rules.command("DungeonBuyLifeByGuide", dungeonBuyLifeByGuide);
    rules.command("BuyLife", buyLife);
    rules.command("DungeonFinishByMoney", dungeonFinishByMoney);
    rules.command("DungeonFinish", dungeonFinish);
});

} // namespace
} // namespace server
