// What the work on a piece shares: its template, its prices by the formulas that the client shows (step for step in
// the same precision), and the reply that carries the piece back with the player's new battle values.
#pragma once

#include "server/player/Context.h"

namespace server {

constexpr int kMostEnhance = 10;
constexpr int kRefineRank = 10; ///< levels a rank; each evolution opens one more

/// The Equipage.xml row; refuses an unknown template.
const Json& templateOf(const Context& c, const Piece& piece);
/// The affix at `ext`, refused when there is none.
PieceAffix& affixAt(Piece& piece, int ext);

int enhanceGems(const Context& c, const Piece& piece);
/// Coins for one refine level from `level`.
int refineCoins(const Context& c, const Piece& piece, int level);
/// Coins or gems for a recast, with the piece's locks.
int recastPrice(const Context& c, const Piece& piece, bool inGems);
/// The most evolutions of the piece's quality; 0 where it cannot evolve.
int evolveCap(const Piece& piece);
bool isRefinable(int affixType);

/// {"equipage": the piece} and the nine battle values, with `more` merged in.
Json pieceReply(const Context& c, const Piece& piece, const Json& more = {});

} // namespace server
