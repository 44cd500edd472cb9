/*
 * Holds the steps that the commands of a tower run share, all working on the one DungeonRun kept
 * in the player's state. openRun lets a command through only while a stage is set; useTile then
 * checks a tile against the road and marks it, so that it counts once. Draws from fights gather in
 * held, while boxes lists what was already granted. clearStage pays out held, moves progress on
 * and resets the run, which closes it to further commands.
 */
#include "server/rules/dungeon/Run.h"

#include "server/player/Economy.h"
#include "server/player/Wire.h"
#include "server/rules/Campaign.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace server {
namespace {

constexpr int kTileKeyRow = 100;
constexpr int kStagesPerMap = 10;
constexpr int kLastMap = 24;
constexpr int kEndOfTheTower = 2501;

// A gem tile's param is one of these, and so is the index into the stage's "gem" values.
enum GemKind { AttackGem = 0, DefenceGem = 1 };

int tileKey(int x, int y) {
    // Tile (3, 12) becomes 1203. Keys stay distinct only while x is from 0 to 99.
    return y * kTileKeyRow + x;
}

/// The object at a tile, or null.
const Json& objectAt(const Json& road, int x, int y) {
    for (const Json& object : road["obj"].elements())
        if (object[0].asInt() == x && object[1].asInt() == y) return object;
    // Static, because the function returns a reference that must outlive the call.
    static const Json none;
    return none;
}

/// "YYYY-MM-DD HH:MM" in the server's zone; 0 when it is not one.
Int parseMoment(const std::string& text) {
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
                    &parts.tm_min) != 5)
        return 0;
    // std::tm counts years from 1900 and months from 0, so 2024-03 is held as 124 and 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the parts as UTC, so the zone's offset is taken off: with an offset of eight
    // hours, 08:00 becomes 00:00 UTC.
    return static_cast<Int>(timegm(&parts)) - kTimeOffset;
}

} // namespace

DungeonRun& openRun(Context& c) {
    DungeonRun& run = c.player.state<DungeonRun>();
    require(run.stage != 0, Error::NoRun);
    return run;
}

const Json& stageRow(const Context& c, int stage) {
    const Json& row = c.tables.find("Stage", "stage", stage);
    require(!row.isNull(), Error::NotFound);
    return row;
}

const Json& roadRow(const Context& c, int road) {
    const Json& row = c.tables.find("StageMap", "stagemap", road);
    require(!row.isNull(), Error::NotFound);
    return row;
}

int useTile(Context& c, DungeonRun& run, int x, int y, TileKind kind) {
    const Json& object = objectAt(roadRow(c, run.road), x, y);
    require(!object.isNull() && object[2].asInt() == static_cast<int>(kind), Error::NotFound);
    // A tile named twice in one command is refused too, since the first use is already in the
    // list.
    require(std::ranges::count(run.used, tileKey(x, y)) == 0, Error::AlreadyDone);
    run.used.push_back(tileKey(x, y));
    return object[3].asInt();
}

void releaseTile(DungeonRun& run, int x, int y) {
    std::erase(run.used, tileKey(x, y));
}

void applyPickUps(Context& c, DungeonRun& run) {
    const Json& stage = stageRow(c, run.stage);
    for (const auto& [x, y] : c.params.pairs("atkPos")) {
        // Both kinds of gem share one tile kind, so the param must also match; a defence gem
        // listed under "atkPos" is refused.
        require(useTile(c, run, x, y, TileKind::Gem) == AttackGem, Error::NotFound);
        run.gemAtk += stage["gem"][AttackGem].asInt();
    }
    for (const auto& [x, y] : c.params.pairs("defPos")) {
        require(useTile(c, run, x, y, TileKind::Gem) == DefenceGem, Error::NotFound);
        run.gemDef += stage["gem"][DefenceGem].asInt();
    }
    // Gems raise attack and defence but not life, so one reading of full life serves all the
    // potions. At 90 of 100, a potion of 30 gives 100.
    const int fullLife = runFighter(c, run).life;
    for (const auto& [x, y] : c.params.pairs("lifePos")) {
        useTile(c, run, x, y, TileKind::Potion);
        run.life = std::min(fullLife, run.life + stage["hp"].asInt());
    }
}

int runAtk(const DungeonRun& run) {
    return run.helperAtk + run.gemAtk;
}

int runDef(const DungeonRun& run) {
    return run.helperDef + run.gemDef;
}

Fighter runFighter(const Context& c, const DungeonRun& run) {
    Fighter hero = playerFighter(c.tables, c.player);
    hero.atk += runAtk(run);
    hero.def += runDef(run);
    return hero;
}

void drawLoot(Context& c, const DungeonRun& run, std::string_view source, HeldLoot& into, HeldLoot& drawn,
              bool always) {
    const Json& odds = c.tables.find("Drops", "source", source, "name");
    const Json& items = c.tables.find("Drops", "stage", run.stage)["items"];
    const int roll = c.random.between(1, 100);
    const int pieceChance = odds["piece"].asInt();
    // One roll decides. With piece 30 and item 50, 1 to 30 gives a piece, 31 to 80 an item and 81
    // to 100 nothing, or a piece when always is set. If the stage lists no items, 31 to 80 is
    // treated like 81 to 100.
    if (roll > pieceChance && roll <= pieceChance + odds["item"].asInt() && items.size() > 0) {
        std::vector<int> weights;
        for (const Json& entry : items.elements()) weights.push_back(entry[1].asInt());
        const int id = items[weightedPick(c.random, weights)][0].asInt();
        const int count = campaignFactor(c, Campaign::Items, run.stage);
        into.items[id] += count;
        drawn.items[id] += count;
    } else if (roll <= pieceChance || always) {
        // The pick is an index from 0, while qualities count from 1.
        const int quality = 1 + weightedPick(c.random, odds["quality"].asInts());
        const int level = stageRow(c, run.stage)["detail"][0][1].asInt();
        const int slot = c.random.between(0, kSlotCount - 1);
        Piece piece = rollPiece(c.tables, c.random, pickTemplate(c.tables, c.random, quality, slot, level));
        into.pieces.push_back(piece);
        drawn.pieces.push_back(std::move(piece));
    }
}

Json lootJson(const HeldLoot& loot, std::string_view itemsKey) {
    Json json{{"equipageInfoList", piecesJson(loot.pieces)}};
    json[itemsKey] = itemsJson(loot.items);
    return json;
}

Json runTotals(const DungeonRun& run, std::string_view itemsKey) {
    // A copy, so that adding the boxes does not put them into held, which would grant them again
    // at the finish.
    HeldLoot all = run.held;
    all.money += run.boxes.money;
    all.coin += run.boxes.coin;
    all.pieces.insert(all.pieces.end(), run.boxes.pieces.begin(), run.boxes.pieces.end());
    for (const auto& [id, count] : run.boxes.items) all.items[id] += count;
    return lootJson(all, itemsKey).merge({{"exp", all.exp}, {"coin", all.coin}, {"money", all.money}});
}

int nextStage(int stage) {
    if (stage % 100 < kStagesPerMap) return stage + 1;
    // After a map's tenth stage comes the first of the next map: 110 leads to 201, and 2410 to
    // 2501.
    return std::min((stage / 100 + 1) * 100 + 1, kEndOfTheTower);
}

Json clearStage(Context& c, DungeonRun& run) {
    const Json& stage = stageRow(c, run.stage);
    HeldLoot& held = run.held;
    grantExp(c, held.exp);
    grant(c, Currency::Coins, held.coin);
    grant(c, Currency::TechPoints,
          Int{stage["technology"].asInt()} * campaignFactor(c, Campaign::TechPoints, run.stage));
    const Json& helperPoints = c.tables.row("Global", "friend")["helper"];
    if (run.helper != 0) grant(c, Currency::WishPoints, helperPoints[run.friendHelper ? 1 : 0][0].asInt());

    // The first clear of the newest stage gives the stage's prize and opens the next one.
    if (run.stage == c.player.dungeonMax && run.stage / 100 <= kLastMap) {
        const int prize = c.tables.find("Drops", "stage", run.stage)["prize"].asInt();
        // The prize joins held before the grants below, so it reaches the bag and the award like
        // any other piece.
        if (prize > 0) held.pieces.push_back(rollPiece(c.tables, c.random, prize));
        c.player.dungeonMax = nextStage(run.stage);
    }
    // The reply shows the pieces as they are in the bag, under their new indexes.
    for (Piece& piece : held.pieces) piece = grantPiece(c, piece);
    for (const auto& [id, count] : held.items) grantItem(c, id, count);
    c.report(Deed::ClearStage, 1, run.stage);

    // The totals are taken after the pieces have their bag indexes and before the reset wipes the
    // run.
    Json award = runTotals(run, "propList");
    // Stage 0 marks the run as closed, so a second finish is refused by openRun and cannot pay
    // again.
    run = DungeonRun{};
    return award;
}

bool eventRunning(const Context& c, int id) {
    for (const char* file : {"Event", "EventForAll"}) {
        if (c.tables.locate(file).empty()) continue;
        for (const Json& event : c.tables.rows(file, "")) {
            // The search goes on past a row that is disabled or out of its dates, since a later
            // row or the other table may hold the same id.
            if (event["id"].asInt() != id || event["enable"].asInt() != 1) continue;
            if (event["forever"].asInt() == 1) return true;
            const Int start = parseMoment(event["start"].asText()), end = parseMoment(event["end"].asText());
            // The end names a minute, and that whole minute still counts. A start that cannot be
            // read is 0 and so counts as past, but so does such an end, which leaves the event
            // closed.
            if (start <= c.now.seconds && c.now.seconds <= end + kMinute) return true;
        }
    }
    return false;
}

Int eventEnd(const Context& c, int id) {
    for (const char* file : {"Event", "EventForAll"}) {
        if (c.tables.locate(file).empty()) continue;
        // The first row with the id decides, whether or not it is enabled.
        for (const Json& event : c.tables.rows(file, ""))
            if (event["id"].asInt() == id) return parseMoment(event["end"].asText());
    }
    return 0;
}

} // namespace server
