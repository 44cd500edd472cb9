// Wearing a piece, locking it against selling, and breaking one down into ore of its tier.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/equipment/Work.h"

namespace server {
namespace {

// The ore ids run from 1101 to 1106, as resolveEquipage adds a tier drawn into 1 to 6; a piece
// above tier 6 still gives the ore of tier 6.
constexpr int kFirstOre = 1100, kOreTiers = 6;

Json loadEquipage(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    requireLevel(c, templateOf(c, piece)["l"].asInt());
    require(!piece.worn, Error::AlreadyDone);
    // Frees the slot first, so that no two worn pieces share it. Run after the flag below is set,
    // the loop would take the new piece off again.
    for (Piece& other : c.player.pieces)
        if (other.worn && other.slot() == piece.slot()) other.worn = false;
    piece.worn = true;
    regenerate(c); // the energy bonus of what is worn may have changed
    Json reply = battleJson(c.tables, c.player);
    reply.merge({{"loadIndex", piece.index},
                 {"energyCur", c.player.energy.points},
                 {"energyTime", c.now.until(c.player.energy.nextAt)}});
    return reply;
}

Json protectEquipage(Context& c) {
    // This is the lock of the whole piece, which resolveEquipage checks, apart from the locks on
    // single affixes that a recast respects.
    c.player.piece(c.params.integer("index")).locked = c.params.oneOf("type", {0, 1}) == 1;
    return {};
}

Json resolveEquipage(Context& c) {
    const int index = c.params.integer("index");
    const Piece piece = c.player.piece(index);
    require(piece.quality() >= 3 && piece.quality() <= 5, Error::NotAllowed);
    require(!piece.locked, Error::PieceLocked);
    require(!piece.worn && std::ranges::all_of(piece.gems, [](int gem) { return gem == 0; }), Error::PieceInUse);
    const int ore = kFirstOre + std::clamp(piece.tier(), 1, kOreTiers);
    // The halving drops an odd enhancement level: a piece of quality 4, evolved once and enhanced
    // to 7, gives 2 * 3 + 1 + 3 = 10 ore.
    const int count = 2 * (piece.quality() - 1) + piece.evolveLevel + piece.enhanceLevel / 2;
    c.player.removePiece(index);
    grantItem(c, ore, count);
    return {{"player", {{"info", {{"propList", bagJson(c.player)}}}}}, {"prop", Json::array({ore, count})}};
}

const Feature feature([](Rules& rules) {
    rules.command("LoadEquipage", loadEquipage);
    rules.command("ProtectEquipage", protectEquipage);
    rules.command("ResolveEquipage", resolveEquipage);
});

} // namespace
} // namespace server
