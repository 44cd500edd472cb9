// What the work on a piece costs, by the formulas that the client shows, step for step in the same precision.
#pragma once

#include "server/player/Piece.h"

namespace server {

class TableFiles;

/// Coins for the next enhancement level of a piece below level 10.
int enhanceCoins(const TableFiles& tables, const Piece& piece);
/// The chance in percent that it succeeds; `vipBonus` is the VIP level's `intensify` perk, 0 without VIP.
int enhanceChance(const TableFiles& tables, const Piece& piece, int vipBonus = 0);

/// Coins that a piece sells for: its worth and part of what its enhancement and evolution cost.
int sellCoins(const TableFiles& tables, const Piece& piece);

/// Coins for raising a slot's proficiency from `level`, in whole hundreds.
int proficiencyCoins(const TableFiles& tables, int level);

} // namespace server
