// Mop-ups: a cleared stage played through 1 or 10 times at once. Every run costs a mop-up, the stage's energy and the
// chosen box, pays the stage's experience, coins and technology, a boss's drop and the box, and may sell the pieces
// of the chosen colours at once.
#include "server/rules/stages/CleanOut.h"

#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/dungeon/Run.h"
#include "server/rules/player/Sync.h"
#include "server/rules/purchase/PopUps.h"

namespace server {
namespace {

enum class BoxKind { Free = 0, Coins = 1, Gems = 2 };
// This array and the next are indexed by BoxKind, so their order must follow the enum. The first
// price entry is not looked up, as boxPrice answers 0 for a free box beforehand.
constexpr const char* kBoxSources[]{"copperBox", "silverBox", "goldBox"};
constexpr const char* kBoxPrices[]{"", "coin", "money"}; // the "openbox" rows of Dungeon.xml
constexpr int kWhite = 1, kYellow = 2;                   // the qualities that "sellBlue" and "sellYellow" name

struct MopUps {
    static constexpr auto kKey = "mopUps";
    int used = 0;

    void fields(Archive& a) { a("used", used); }
};

// The day's whole allowance, from the VIP level and from purchases; cleanOut takes off what is
// used.
int allowance(Context& c) {
    return vipAllowances(c)["clearoutTimes"].asInt() + boughtMopUps(c);
}

/// v[0] × the boss's level + v[1].
int boxPrice(const Context& c, int stage, BoxKind kind) {
    if (kind == BoxKind::Free) return 0;
    const Json& v = c.tables.find("Dungeon", "openbox", kBoxPrices[static_cast<int>(kind)], "type")["v"];
    // With v = [10, 50] and a boss of level 30, the box costs 30 × 10 + 50 = 350.
    return stageRow(c, stage)["detail"][0][1].asInt() * v[0].asInt() + v[1].asInt();
}

/// One run: what it pays, as a line of "awardList".
Json runOnce(Context& c, int stage, BoxKind box, bool sellWhite, bool sellYellow) {
    const Json& row = stageRow(c, stage);
    // The energy cost belongs to the node, found by whole division: stage 305 is in node 3.
    pay(c, Currency::Energy, c.tables.find("Dungeon", "node", stage / 100)["energy"].asInt());
    if (box == BoxKind::Coins) pay(c, Currency::Coins, boxPrice(c, stage, box));
    if (box == BoxKind::Gems) pay(c, Currency::Gems, boxPrice(c, stage, box));

    const DungeonRun run{.stage = stage};
    // Both draws add to `won`, so the boss's drop and the box are granted together. What lands in
    // `ignored` is neither granted nor reported.
    HeldLoot won, ignored;
    drawLoot(c, run, "boss", won, ignored);
    drawLoot(c, run, kBoxSources[static_cast<int>(box)], won, ignored, true);

    // Gathers the stage's coins and those from sold pieces: 100 from the row and a piece sold for
    // 30 are granted and reported as 130.
    int coin = row["coin"].asInt();
    Json pieces = Json::array();
    for (Piece& piece : won.pieces) {
        // A sold piece is never granted, so it stays out of the bag and out of "equipageList".
        const bool sold = (sellWhite && piece.quality() == kWhite) || (sellYellow && piece.quality() == kYellow);
        if (sold)
            coin += sellCoins(c.tables, piece);
        else
            pieces.push(pieceJson(grantPiece(c, std::move(piece))));
    }
    Json items = Json::object();
    for (const auto& [id, count] : won.items) {
        grantItem(c, id, count);
        items[std::to_string(id)] = count;
    }
    grantExp(c, row["exp"].asInt());
    grant(c, Currency::Coins, coin);
    grant(c, Currency::TechPoints, row["technology"].asInt());
    // Reported for each run, so ten at once count as ten clearings.
    c.report(Deed::ClearStage, 1, stage);
    return {{"exp", row["exp"].asInt()},
            {"coin", coin},
            {"money", 0},
            {"tech", row["technology"].asInt()},
            {"equipageList", std::move(pieces)},
            {"itemList", std::move(items)}};
}

Json cleanOut(Context& c) {
    const int stage = c.params.integer("stage");
    const int times = c.params.oneOf("times", {1, 10});
    // The range 0 to 2 keeps the cast, and the arrays that it indexes, within bounds.
    const auto box = static_cast<BoxKind>(c.params.integer("boxType", 0, 2));
    const bool sellWhite = c.params.integer("sellBlue", 0, 1) == 1;
    const bool sellYellow = c.params.integer("sellYellow", 0, 1) == 1;
    requireLevel(c, c.tables.row("Global", "clearout")["level"].asInt());
    stageRow(c, stage);
    // `dungeonMax` itself does not count as cleared: at 305, stage 304 may be run and 305 may not.
    require(stage < c.player.dungeonMax, Error::NotOpen); // cleared
    // A reference into the player's record, so the addition after the runs is what counts them.
    int& used = c.player.today<MopUps>().used;
    // All or nothing: with 25 of 30 used, a request for 10 is refused, while single runs still
    // pass.
    require(used + times <= allowance(c), Error::LimitReached);
    requireBagNotOverfull(c);

    Json awards = Json::array();
    for (int i = 0; i < times; ++i) awards.push(runOnce(c, stage, box, sellWhite, sellYellow));
    used += times;

    // Built after `used` has risen and the loot is in, so the remainder, the pieces and the bag
    // are current.
    Json reply = playerInfo(c, {{"clearoutTimes", allowance(c) - used},
                                {"clearoutRefreshTime", c.now.untilTomorrow()},
                                {"equipageList", piecesJson(c.player.pieces)},
                                {"propList", bagJson(c.player)}});
    reply["awardList"] = std::move(awards);
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("DungeonCleanOutByTimes", cleanOut);
    rules.playerData +=
        [](Context& c, Json& data) { data["player"]["info"]["clearoutRefreshTime"] = c.now.untilTomorrow(); };
});

} // namespace

// Lets other code read the count while MopUps stays private to this file.
int usedMopUps(Context& c) {
    return c.player.today<MopUps>().used;
}

} // namespace server
