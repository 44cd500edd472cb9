// Boxes and the shrine of a run: both pay out at once, and never nothing.
#include "server/rules/dungeon/Run.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

enum class BoxKind { Copper = 0, Silver = 1, Gold = 2 };
enum class Offering { Copper = 1, Gold = 2 };
// Indexed by BoxKind, so the order must follow the enum's values.
constexpr const char* kBoxSources[]{"copperBox", "silverBox", "goldBox"};
constexpr int kGoldOfferingCoinTimes = 2;

/// v[0] × the boss's level + v[1], from Dungeon.xml's "openbox".
int boxPrice(const Context& c, const DungeonRun& run, std::string_view type) {
    const Json& v = c.tables.find("Dungeon", "openbox", type, "type")["v"];
    // The first row of "detail" is the boss, its second value the level. With level 30 and v of
    // [2, 5] the price is 30 × 2 + 5 = 65.
    return stageRow(c, run.stage)["detail"][0][1].asInt() * v[0].asInt() + v[1].asInt();
}

/// Puts what was drawn into the bag, the pieces under their new indexes, and keeps it for the run's list.
void grantDrawn(Context& c, DungeonRun& run, HeldLoot& drawn) {
    for (Piece& piece : drawn.pieces) {
        // The change is made in the caller's loot, so the reply built from it shows the pieces as
        // granted.
        piece = grantPiece(c, piece);
        run.boxes.pieces.push_back(piece);
    }
    for (const auto& [id, count] : drawn.items) {
        grantItem(c, id, count);
        // This is a record for the totals only: clearStage grants what is in held and never what
        // is in boxes, so nothing is paid twice.
        run.boxes.items[id] += count;
    }
}

Json dungeonOpenBox(Context& c) {
    DungeonRun& run = openRun(c);
    require(!run.lost, Error::NotAllowed);
    const auto kind = static_cast<BoxKind>(c.params.integer("type", 0, 2));
    useTile(c, run, c.params.integer("x"), c.params.integer("y"), TileKind::Box);
    // A copper box matches neither line and costs nothing.
    if (kind == BoxKind::Silver) pay(c, Currency::Coins, boxPrice(c, run, "coin"));
    if (kind == BoxKind::Gold) pay(c, Currency::Gems, boxPrice(c, run, "money"));

    // drawLoot adds its result to both of its targets. One is enough here, and passing drawn twice
    // would double an item's count.
    HeldLoot drawn, ignored;
    drawLoot(c, run, kBoxSources[static_cast<int>(kind)], drawn, ignored, true);
    grantDrawn(c, run, drawn);
    c.report(Deed::OpenBox);
    // The coins and gems shown are 0, as drawLoot adds only pieces and items.
    return {{"award", lootJson(drawn, "propInfoList").merge({{"coinInfo", drawn.coin}, {"moneyInfo", drawn.money}})},
            {"info", {{"coin", c.player.coin}, {"money", c.player.money}}}};
}

Json dungeonUseChance(Context& c) {
    DungeonRun& run = openRun(c);
    require(!run.lost, Error::NotAllowed);
    const auto offering = static_cast<Offering>(c.params.integer("type", 1, 2));
    require(eventRunning(c, kShrineEvent), Error::NotOpen);
    require(!run.chanceUsed, Error::AlreadyDone);
    // One offering is allowed per run; the flag falls back to false when a start or a clear
    // replaces the run.
    run.chanceUsed = true;

    const int stageCoins = stageRow(c, run.stage)["coin"].asInt();
    HeldLoot drawn, ignored;
    drawn.coin = stageCoins;
    // With 500 coins on the stage, copper gives 500 and draws nothing; gold costs gems and gives
    // 1000 and a draw from the silver box's odds.
    if (offering == Offering::Gold) {
        pay(c, Currency::Gems, c.tables.row("Global", "dungeon")["chance"][1].asInt());
        drawn.coin = stageCoins * kGoldOfferingCoinTimes;
        drawLoot(c, run, "silverBox", drawn, ignored, true);
    }
    // grantDrawn handles pieces and items only, so the coins are granted here and added to the
    // run's record separately.
    grant(c, Currency::Coins, drawn.coin);
    grantDrawn(c, run, drawn);
    run.boxes.coin += drawn.coin;
    return playerInfo(c).merge({{"reward",
                                 {{"coin", drawn.coin},
                                  {"money", 0},
                                  {"exp", 0},
                                  {"freeDraw", 0},
                                  {"pvpCoin", 0},
                                  {"equipageList", piecesJson(drawn.pieces)},
                                  {"propList", itemsJson(drawn.items)}}}});
}

const Feature feature([](Rules& rules) {
    rules.command("DungeonOpenBox", dungeonOpenBox);
    rules.command("DungeonUseChance", dungeonUseChance);
});

} // namespace
} // namespace server
