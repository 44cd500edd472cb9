// A tower run as the server keeps it: the stage and its road, the tiles used, the hero's life and bonuses, and what
// the fights have won, held until the run is finished.
#pragma once

#include "server/combat/Fight.h"
#include "server/player/Context.h"

namespace server {

/// The kinds of a road's objects: [x, y, type, param].
enum class TileKind { Boss = 0, Monster = 1, Box = 2, Potion = 3, Gem = 4, Key = 5, Door = 6, Chance = 7 };

struct HeldLoot {
    int exp = 0;
    int coin = 0;
    int money = 0;
    std::vector<Piece> pieces;
    std::map<int, int> items;

    void fields(Archive& a) { a("exp", exp)("coin", coin)("money", money)("pieces", pieces)("items", items); }
};

struct DungeonRun {
    static constexpr auto kKey = "dungeonRun";
    int stage = 0; ///< 0: no run is open.
    int road = 0;
    int helper = 0;
    bool friendHelper = false;
    int helperAtk = 0;
    int helperDef = 0;
    int gemAtk = 0;
    int gemDef = 0;
    int life = 0;
    int buyLifeTimes = 0;
    bool lost = false;
    bool bossBeaten = false;
    bool chanceUsed = false;
    std::vector<int> used; ///< Tiles, as y × 100 + x.
    HeldLoot held;         ///< Won by fights, granted at the finish.
    HeldLoot boxes;        ///< Granted at once, listed again at the finish.

    void fields(Archive& a) {
        a("stage", stage)("road", road)("helper", helper)("friendHelper", friendHelper)("helperAtk", helperAtk);
        a("helperDef", helperDef)("gemAtk", gemAtk)("gemDef", gemDef)("life", life)("buyLifeTimes", buyLifeTimes);
        a("lost", lost)("bossBeaten", bossBeaten)("chanceUsed", chanceUsed)("used", used)("held", held);
        a("boxes", boxes);
    }
};

/// The open run; refuses with `Error::NoRun` when there is none.
DungeonRun& openRun(Context& c);
const Json& stageRow(const Context& c, int stage);
const Json& roadRow(const Context& c, int road);

/// The unused object of that kind on the tile; refuses otherwise. Returns its param.
int useTile(Context& c, DungeonRun& run, int x, int y, TileKind kind);
/// Makes a used tile unused again.
void releaseTile(DungeonRun& run, int x, int y);
/// Applies the gems and potions picked up, named by "atkPos", "defPos" and "lifePos".
void applyPickUps(Context& c, DungeonRun& run);

/// The player's values with the helper's and the gems' bonuses.
Fighter runFighter(const Context& c, const DungeonRun& run);
/// The run's total attack and defence bonuses.
int runAtk(const DungeonRun& run);
int runDef(const DungeonRun& run);

/// One draw from a source of Drops.xml on the run's stage: a piece, an item or, when `always` is false, nothing.
/// Pieces are rolled but not yet in the bag.
void drawLoot(Context& c, const DungeonRun& run, std::string_view source, HeldLoot& into, HeldLoot& drawn,
              bool always = false);
/// {"equipageInfoList": [P], `itemsKey`: [[id, n]]}.
Json lootJson(const HeldLoot& loot, std::string_view itemsKey);
/// What the run has won so far, fights and boxes: {"exp", "coin", "money", "equipageInfoList", `itemsKey`}.
Json runTotals(const DungeonRun& run, std::string_view itemsKey);

/// Grants the held rewards of a cleared stage, moves progress on, closes the run. Returns the award.
Json clearStage(Context& c, DungeonRun& run);
/// The stage after `stage` in the order of progress.
int nextStage(int stage);

/// Whether an event of Event.xml or EventForAll.xml runs now.
bool eventRunning(const Context& c, int id);
/// When that event ends, in the server's seconds; 0 when no table dates it.
Int eventEnd(const Context& c, int id);
constexpr int kShrineEvent = 27;

} // namespace server
