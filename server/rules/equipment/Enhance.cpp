// Enhancement: a level more for coins at the piece's chance, or for gems for certain. A failure costs the coins and
// keeps the level. The lesson's free step is only for a character that has enhanced nothing yet.
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/rules/equipment/Work.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kEnhanceLesson = 7; // the lesson whose step is free

constexpr int kHundred = 100;

Piece& enhanceable(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    templateOf(c, piece);
    require(piece.enhanceLevel < kMostEnhance, Error::AtMaximum);
    return piece;
}

Json intensify(Context& c) {
    c.params.oneOf("protect", {0, 1}); // failures never lower the level, so there is nothing to protect
    Piece& piece = enhanceable(c);
    const int chance = enhanceChance(c.tables, piece, vipPerk(c, "intensify"));
    pay(c, Currency::Coins, enhanceCoins(c.tables, piece));
    const bool succeeded = c.random.between(1, kHundred) <= chance;
    if (succeeded) ++piece.enhanceLevel;
    c.report(Deed::Enhance, 1, piece.slot());
    return pieceReply(c, piece, {{"coin", c.player.coin}, {"result", int{succeeded}}});
}

Json intensifyForGems(Context& c, bool free) {
    Piece& piece = enhanceable(c);
    if (free)
        require(c.player.mayTakeGuidedStep(kEnhanceLesson), Error::NotAllowed);
    else
        pay(c, Currency::Gems, enhanceGems(c, piece));
    ++piece.enhanceLevel;
    c.report(Deed::Enhance, 1, piece.slot());
    return pieceReply(c, piece, {{"money", c.player.money}});
}

const Feature feature([](Rules& rules) {
    rules.command("IntensifyEquipage", intensify);
    rules.command("IntensifyEquipageByMoney", [](Context& c) { return intensifyForGems(c, false); });
    rules.command("IntensifyEquipageByMoneyByGuide", [](Context& c) { return intensifyForGems(c, true); });
});

} // namespace
} // namespace server
