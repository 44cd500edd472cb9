// The bag's equipment: selling pieces together, and buying more room.
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/bag/Pieces.h"

#include <algorithm>

namespace server {
namespace {

Json sellEquipage(Context& c) {
    // A repeated index is refused here; otherwise one piece would be priced twice in the sum
    // below.
    const std::vector<int> indexes = distinctIndexes(c.params.integers("index"));
    Int coins = 0;
    // Every piece is checked and priced before the first is removed, so one locked, worn or gemmed
    // piece refuses the whole sale.
    for (const int index : indexes) {
        const Piece& piece = c.player.piece(index);
        requireFree(piece);
        coins += sellCoins(c.tables, piece);
    }
    for (const int index : indexes) c.player.removePiece(index);
    grant(c, Currency::Coins, coins);
    return balances(c, {{"sellIndexArray", indexes}});
}

Json buyEquipageListMax(Context& c) {
    const Json& offer = c.tables.row("Supplement", "buyequipagemax");
    const int base = c.tables.row("Global", "init")["equipagemax"].asInt();
    const int step = offer["add"].asInt();
    const std::vector<int> prices = offer["money"].asInts();
    // A positive step keeps the division below defined, and a size of at least the base keeps the
    // price index from going negative.
    require(step > 0 && c.player.bagSize >= base, Error::NotAllowed);
    // Purchases are not counted anywhere but derived from the size: with base 50, step 10 and size
    // 70, two were bought, so prices[2] is due.
    const int bought = (c.player.bagSize - base) / step;
    require(bought < std::ssize(prices), Error::AtMaximum);
    pay(c, Currency::Gems, prices[bought]);
    c.player.bagSize += step;
    return balances(c, {{"equipageListMax", c.player.bagSize}});
}

const Feature feature([](Rules& rules) {
    rules.command("SellEquipage", sellEquipage);
    rules.command("BuyEquipageListMax", buyEquipageListMax);
});

} // namespace
} // namespace server
