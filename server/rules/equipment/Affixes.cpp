// The affixes of a piece: refining one, a level, ten or up to its cap; locking one; and recasting the unlocked ones.
// A recast is an offer that waits until it is saved, and a lock that changes in the meantime withdraws it.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/equipment/Work.h"

namespace server {
namespace {

constexpr int kTenLevels = 10;
/// In a hundred recast affixes, so many are rare, and a fine recast multiplies that by Global.xml's "purple".
constexpr int kRarePercent = 2;

struct RecastOffer {
    static constexpr auto kKey = "recastOffer";
    int index = 0; ///< 0 while nothing is on offer
    std::vector<PieceAffix> affixes;

    void fields(Archive& a) { a("index", index)("affixes", affixes); }
};

int openLevel(const Context& c, std::string_view work) {
    return c.tables.row("Global", "open")[work].asInt();
}

Json coinReply(const Context& c, const Piece& piece) {
    return pieceReply(c, piece, {{"coin", c.player.coin}});
}

/// Raises the affix by up to `levels`; `exactly` refuses fewer.
Json refine(Context& c, int levels, bool exactly) {
    requireLevel(c, openLevel(c, "refine"));
    Piece& piece = c.player.piece(c.params.integer("index"));
    PieceAffix& affix = affixAt(piece, c.params.integer("ext"));
    require(isRefinable(affix.type), Error::NotAllowed);
    const int cap = (piece.evolveLevel + 1) * kRefineRank;
    require(affix.refineLevel < cap, Error::AtMaximum);
    const int target = std::min(cap, affix.refineLevel + levels);
    require(!exactly || target - affix.refineLevel == levels, Error::AtMaximum);

    Int coins = 0;
    for (int level = affix.refineLevel; level < target; ++level) coins += refineCoins(c, piece, level);
    pay(c, Currency::Coins, std::min<Int>(coins, std::numeric_limits<int>::max()));
    c.report(Deed::Refine, target - affix.refineLevel, piece.slot());
    affix.refineLevel = target;
    return coinReply(c, piece);
}

Json lockAffix(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    PieceAffix& affix = affixAt(piece, c.params.integer("ext"));
    affix.locked = c.params.oneOf("state", {0, 1}) == 1;
    c.player.state<RecastOffer>() = {};
    return {{"equipage", pieceJson(piece)}};
}

PieceAffix recastAffix(Context& c, const Piece& piece, bool fine) {
    PieceAffix affix = rollAffix(c.random, piece);
    if (fine) affix.value = std::max(affix.value, rollAffix(c.random, piece).value);
    const int rarePercent = kRarePercent * (fine ? std::max(1, c.tables.row("Global", "recast")["purple"].asInt()) : 1);
    affix.flag = c.random.chance(rarePercent);
    return affix;
}

Json recast(Context& c, bool fine) {
    requireLevel(c, openLevel(c, "recast"));
    Piece& piece = c.player.piece(c.params.integer("index"));
    const auto locked = std::ranges::count(piece.affixes, true, &PieceAffix::locked);
    require(locked < std::ssize(piece.affixes), Error::NotAllowed);
    pay(c, fine ? Currency::Gems : Currency::Coins, recastPrice(c, piece, fine));

    Piece offered = piece;
    for (PieceAffix& affix : offered.affixes)
        if (!affix.locked) affix = recastAffix(c, piece, fine);
    c.player.state<RecastOffer>() = {piece.index, offered.affixes};
    c.report(Deed::Recast, 1, piece.slot());
    return {{fine ? "money" : "coin", fine ? c.player.money : c.player.coin}, {"resetEquipExt", pieceJson(offered)}};
}

Json saveRecast(Context& c) {
    RecastOffer& offer = c.player.state<RecastOffer>();
    require(offer.index != 0, Error::NotFound);
    Piece& piece = c.player.piece(offer.index);
    require(piece.affixes.size() == offer.affixes.size(), Error::NotFound);
    piece.affixes = offer.affixes;
    offer = {};
    return pieceReply(c, piece);
}

const Feature feature([](Rules& rules) {
    rules.command("IntensifyEquipageExt", [](Context& c) { return refine(c, 1, true); });
    rules.command("Refine10", [](Context& c) { return refine(c, kTenLevels, true); });
    rules.command("RefineAll", [](Context& c) { return refine(c, std::numeric_limits<int>::max() / 2, false); });
    rules.command("LockEquipageExt", lockAffix);
    rules.command("ResetEquipageExt", [](Context& c) { return recast(c, false); });
    rules.command("ResetEquipageExtByMoney", [](Context& c) { return recast(c, true); });
    rules.command("ResetEquipageExtSave", saveRecast);
});

} // namespace
} // namespace server
