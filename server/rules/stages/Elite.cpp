// Elite stages: one boss fight a stage, each won once a day, whose marks gems may clear a few times a day. Winning
// the newest one opens the next.
#include "server/combat/Fight.h"
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <algorithm>

namespace server {
namespace {

// Lasting progress, held by `state`; the marks and the resets are in EliteDay, held by `today`, so
// a new day does not close a stage.
struct EliteProgress {
    static constexpr auto kKey = "elite";
    int newest = 0; ///< The highest elite stage open; 0 before the first is known.

    void fields(Archive& a) { a("newest", newest); }
};

struct EliteDay {
    static constexpr auto kKey = "eliteDay";
    std::vector<int> won; ///< Since the last clearing.
    int resets = 0;

    void fields(Archive& a) { a("won", won)("resets", resets); }
};

const Json::Array& eliteRows(const Context& c) {
    return c.tables.rows("Elite", "elite");
}

const Json& property(const Context& c) {
    return c.tables.row("Elite", "property");
}

// Fills in the first row's id when none is set yet, and writes it to the player's record through
// the reference. With an empty table it stays 0.
int newestElite(Context& c) {
    int& newest = c.player.state<EliteProgress>().newest;
    if (newest == 0 && !eliteRows(c).empty()) newest = eliteRows(c).front()["id"].asInt();
    return newest;
}

/// The elite stage after `id`, or `id` itself at the end.
int eliteAfter(const Context& c, int id) {
    // Takes the first larger id, so the rows must be in rising order. With ids 5, 10 and 15, 5
    // gives 10 and 15 gives 15.
    for (const Json& row : eliteRows(c))
        if (row["id"].asInt() > id) return row["id"].asInt();
    return id;
}

Json eliteMembers(Context& c) {
    const EliteDay& day = c.player.today<EliteDay>();
    return {{"eliteMax", newestElite(c)},
            {"eliteRefreshTime", c.now.untilTomorrow()},
            {"eliteResetTime", Json::array({c.now.dayStart(), day.resets})}};
}

Json wonJson(Context& c) {
    return {{"stage", c.player.today<EliteDay>().won}};
}

Json eliteFightBoss(Context& c) {
    const int id = c.params.integer("id");
    const Json& row = c.tables.find("Elite", "elite", id);
    require(!row.isNull(), Error::NotFound);
    requireLevel(c, property(c)["level"].asInt());
    // Two limits hold at once: the elite stage must have been opened by earlier wins, and the
    // ordinary stages must have been reached that far.
    require(id <= newestElite(c) && id <= c.player.dungeonMax, Error::NotOpen);
    EliteDay& day = c.player.today<EliteDay>();
    require(std::ranges::count(day.won, id) == 0, Error::AlreadyDone);
    // Paid after every check but before the fight, so a loss costs energy too.
    pay(c, Currency::Energy, row["energy"].asInt());

    const Fighter hero = playerFighter(c.tables, c.player);
    const Fighter boss = foeFighter(c.tables, FoeKind::Boss, row["boss"][1].asInt(), true);
    // Both sides enter the fight with full life.
    const Unit heroUnit{.fighter = hero, .life = hero.life, .pos = 0, .type = 1};
    const Unit bossUnit{.fighter = boss, .life = boss.life, .pos = 1, .type = 2};
    const FightRecord record = fight(heroUnit, {bossUnit}, c.random);
    Json reply = sideForm(record, heroUnit, {bossUnit});

    if (record.win) {
        // Only a win leaves a mark; after a loss the stage may be tried again the same day.
        day.won.push_back(id);
        // Winning an older stage moves nothing. With ids 5, 10 and 15 and 10 the newest, a win at
        // 5 keeps 10 and a win at 10 opens 15. At the last stage eliteAfter returns the same id.
        if (id == newestElite(c)) c.player.state<EliteProgress>().newest = eliteAfter(c, id);
        grantExp(c, row["exp"].asInt());
        grant(c, Currency::Coins, row["coin"].asInt());
        Json pieces = Json::array();
        // The drop's first value is the template, its third the evolve level. A template of 0
        // means that the stage drops no piece, and the list stays empty.
        if (const int templateId = row["drop1"][0][0].asInt(); templateId > 0) {
            Piece piece = rollPiece(c.tables, c.random, templateId);
            piece.evolveLevel = row["drop1"][0][2].asInt();
            pieces.push(pieceJson(grantPiece(c, std::move(piece))));
        }
        std::map<int, int> items;
        if (const int item = row["itemid"].asInt(); item > 0) {
            grantItem(c, item, 1);
            items[item] = 1;
        }
        // Present only after a win.
        reply["award"] = {{"drop",
                           {{"exp", row["exp"].asInt()},
                            {"coin", row["coin"].asInt()},
                            {"equipageInfoList", std::move(pieces)},
                            {"propInfoList", itemsJson(items)}}}};
        c.report(Deed::ClearElite, 1, id);
    }
    // Added after the rewards, so that the reply shows the new balances and the newly opened
    // stage.
    reply.merge(playerInfo(c));
    reply.merge(eliteMembers(c));
    reply["elite"] = wonJson(c);
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    return reply;
}

Json resetEliteTimes(Context& c) {
    EliteDay& day = c.player.today<EliteDay>();
    // The table's number and the VIP perk add up: with 1 and 2, three resets pass and the fourth
    // is refused.
    require(day.resets < property(c)["times"].asInt() + vipPerk(c, "elite"), Error::NoEliteReset);
    // The price goes by the resets already made, so it is taken before the count rises; the first
    // reset of the day is priced at 0.
    pay(c, Currency::Gems, priceAt(property(c)["money"], day.resets));
    ++day.resets;
    // Clears the marks of all stages at once; `newest` is left as it is.
    day.won.clear();
    Json reply = eliteMembers(c);
    reply["money"] = c.player.money;
    reply["elite"] = wonJson(c);
    return reply;
}

// A veteran has reached the elite stage of every map that he has passed.
void stockVeteran(Context& c) {
    // Each match overwrites the one before, so with rows in rising order the highest id below
    // `dungeonMax` stays: of 5, 10 and 15 at a `dungeonMax` of 12, that is 10. With no match,
    // newestElite later supplies the first row.
    for (const Json& row : eliteRows(c))
        if (row["id"].asInt() < c.player.dungeonMax) c.player.state<EliteProgress>().newest = row["id"].asInt();
}

const Feature feature([](Rules& rules) {
    rules.stock(Preset::Veteran, stockVeteran);
    rules.command("EliteFightBoss", eliteFightBoss);
    rules.command("ResetEliteTimes", resetEliteTimes);
    // Puts the same members into the player's data as the two commands answer with, so the client
    // reads one form everywhere.
    rules.playerData += [](Context& c, Json& data) {
        data["player"]["info"].merge(eliteMembers(c));
        data["player"]["elite"] = wonJson(c);
    };
});

} // namespace
} // namespace server
