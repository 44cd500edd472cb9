// Setting a gem into a hole of a piece, replacing one, and taking one out. A gem that leaves a hole goes back to the
// bag, for its unload price.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/gem/Gems.h"

namespace server {
namespace {

int& holeOf(Context& c, Piece& piece) {
    const int hole = c.params.integer("hole", 0, static_cast<int>(piece.gems.size()) - 1);
    return piece.gems[hole];
}

/// A piece takes one gem of a kind; the same kind may be swapped in its own hole for another level.
bool fits(const Piece& piece, int hole, int gem) {
    for (int other = 0; other < std::ssize(piece.gems); ++other) {
        const int there = piece.gems[other];
        if (other != hole && there != 0 && gemKind(there) == gemKind(gem)) return false;
    }
    const int current = piece.gems[hole];
    return current == 0 || gemKind(current) != gemKind(gem) || gemLevel(current) != gemLevel(gem);
}

Json inlayReply(Context& c, const Piece& piece) {
    return Json{{"coin", c.player.coin},
                {"money", c.player.money},
                {"propList", bagJson(c.player)},
                {"equipage", pieceJson(piece)}}
        .merge(battleJson(c.tables, c.player));
}

/// Pays for the gem in the hole and puts it back into the bag.
void takeOut(Context& c, int& hole) {
    pay(c, Currency::Coins, unloadCoins(c, hole));
    grantItem(c, hole, 1);
    hole = 0;
}

Json mountGem(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    int& hole = holeOf(c, piece);
    const int gem = c.params.integer("gem");
    require(isGem(gem), Error::NotFound);
    require(c.player.itemCount(gem) >= 1, Error::Materials);
    require(fits(piece, static_cast<int>(&hole - piece.gems.data()), gem), Error::NotAllowed);
    payItem(c, gem, 1);
    if (hole != 0) takeOut(c, hole);
    hole = gem;
    return inlayReply(c, piece);
}

Json unmountGem(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    int& hole = holeOf(c, piece);
    require(hole != 0, Error::NotFound);
    takeOut(c, hole);
    return inlayReply(c, piece);
}

const Feature feature([](Rules& rules) {
    rules.command("MountGem", mountGem);
    rules.command("UnmountGem", unmountGem);
});

} // namespace

// As the client prices it: nothing past the end of the list.
int unloadCoins(const Context& c, int gem) {
    return entryAt(c.tables.row("Global", "gem")["unload"], gemLevel(gem) - 1);
}

} // namespace server
